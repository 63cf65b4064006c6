/*
 * Starts the program at KALDUR_CLI, waits for it to end, and returns its exit status with
 * everything it wrote to both output streams. Each call has its own TempFolder for the captured
 * text. On Windows both streams go to files there; elsewhere standard output comes through a pipe
 * and only standard error through a file. Those files are read after the process has ended.
 */
#include "cli_run.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <array>
#include <cstdio>
#include <filesystem>

#include "image_builder.h"
#include "model/native_path.h"

namespace kaldur::test {

namespace fs = std::filesystem;

namespace {

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

#ifdef _WIN32

namespace {

// A file the started program writes its standard output or error into.
HANDLE InheritedOutput(const fs::path& file) {
  // TRUE makes the handle inheritable; otherwise the child could not write through it.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

// Windows has no shell to split the arguments: the program gets the command line as it is, and
// splits it as Explorer's and cmd's programs do (spaces, no quoting needed by these tests).
Run Cli(const std::string& args) {
  TempFolder scratch;
  const fs::path outFile = scratch.Path() / "stdout";
  const fs::path errFile = scratch.Path() / "stderr";
  const HANDLE out = InheritedOutput(outFile);
  const HANDLE err = InheritedOutput(errFile);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput = out;
  startup.hStdError = err;
  // CreateProcessW may modify the command line, so it needs a writable buffer. The quotes keep a
  // program path with spaces in one piece.
  std::wstring command =
      L"\"" + fs::absolute(KALDUR_CLI).wstring() + L"\" " + PathFromUtf8(args).wstring();
  PROCESS_INFORMATION process{};
  Run run{-1, {}, {}};
  if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                       nullptr, &startup, &process)) {
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    run.status = static_cast<int>(code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  } else {
    // The error code is fetched before the CloseHandle calls below, which could overwrite it. The
    // status stays -1.
    run.err = "could not start kaldur-cli: error " + std::to_string(::GetLastError());
  }
  ::CloseHandle(out);
  ::CloseHandle(err);
  run.out = Text(TempFolder::Read(outFile));
  // Appended, so a start failure noted above is kept.
  run.err += Text(TempFolder::Read(errFile));
  return run;
}

#else

Run Cli(const std::string& args) {
  TempFolder scratch;
  const auto errFile = scratch.Path() / "stderr";
  // popen captures standard output alone, so the shell sends standard error to the file.
  const std::string command = std::string(KALDUR_CLI) + " " + args + " 2>" + errFile.string();
  Run run{};
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 65536> buffer;
  // Reads until the pipe is at its end, so the child cannot block on a full pipe while pclose
  // waits for it.
  while (const auto n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    run.out.append(buffer.data(), n);
  run.status = WEXITSTATUS(::pclose(pipe));
  run.err = Text(TempFolder::Read(errFile));
  return run;
}

#endif

}  // namespace kaldur::test
