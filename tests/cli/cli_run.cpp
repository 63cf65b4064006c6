#include "cli_run.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "image_builder.h"

namespace kaldur::test {

Run Cli(const std::string& args) {
  TempFolder scratch;
  const auto errFile = scratch.Path() / "stderr";
  const std::string command = std::string(KALDUR_CLI) + " " + args + " 2>" + errFile.string();
  Run run{};
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 65536> buffer;
  while (const auto n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    run.out.append(buffer.data(), n);
  run.status = WEXITSTATUS(::pclose(pipe));
  const auto err = TempFolder::Read(errFile);
  run.err.assign(err.begin(), err.end());
  return run;
}

}  // namespace kaldur::test
