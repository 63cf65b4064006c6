#pragma once
// Runs kaldur-cli as a separate process, as a user does from the shell.

#include <string>

namespace kaldur::test {

struct Run {
  int status;
  std::string out;
  std::string err;
};

// kaldur-cli with `args` (split by the shell); its exit status, stdout and stderr.
Run Cli(const std::string& args);

}  // namespace kaldur::test
