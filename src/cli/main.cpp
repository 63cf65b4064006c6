// kaldur-cli: inspect and change save and scenario files from the shell.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "model/native_path.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h, whose types it uses
#include <shellapi.h>
#endif

namespace {

int Run(int argc, char** argv) {
  CLI::App app{
      "kaldur-cli: inspect and change Kaldur save (Save???.kaldur) and scenario (Sce???.kaldur) "
      "files, and read the game's portraits"};
  app.require_subcommand(1);
  // "/games/Save001.kaldur" is a path, never a Windows-style option.
  app.allow_windows_style_options(false);
  int status = 0;

  std::string file;
  auto* info =
      app.add_subcommand("info", "Print kind, variant, size, player person and current date");
  info->add_option("FILE", file, "save or scenario file")->required();
  info->callback([&] { status = kaldur::cli::Info(file); });

  auto* dump = app.add_subcommand("dump", "Print the whole game state read from FILE as JSON");
  dump->add_option("FILE", file, "save or scenario file")->required();
  dump->callback([&] { status = kaldur::cli::Dump(file); });

  std::vector<std::string> assignments;
  auto* set = app.add_subcommand(
      "set",
      "Change fields and save FILE (a .bak copy is made first). A value is accepted only where "
      "the file keeps it: a field the file holds and is written back (never a save's start "
      "date), a scenario's field army only for its leader and only for the first five, a name's "
      "last byte only as 0. Any refusal names the assignment and why, and nothing is saved.");
  set->add_option("FILE", file, "save or scenario file")->required();
  set->add_option(
         "ASSIGNMENT", assignments,
         "PATH=VALUE, e.g. Person[17].War=95 Force[3].Relation[5]=200 PlayerState.Gold=1000")
      ->required();
  set->callback([&] { status = kaldur::cli::Set(file, assignments); });

  auto* check = app.add_subcommand(
      "check", "Read and write FILE into a temporary copy and compare the bytes");
  check->add_option("FILE", file, "save or scenario file (never changed)")->required();
  check->callback([&] { status = kaldur::cli::Check(file); });

  std::string dir;
  std::string output;
  int face = 0;
  auto* portrait =
      app.add_subcommand("portrait", "Write the portrait of face number FACE as a PNG file");
  portrait->add_option("DIR", dir, "the game's install folder (holding grp/)")->required();
  portrait->add_option("FACE", face, "face number: 0-1593 or from 2000 on")->required();
  portrait->add_option("-o,--output", output, "the PNG file to write")->required();
  portrait->callback([&] { status = kaldur::cli::Portrait(dir, face, output); });

  kaldur::cli::AddCharsetCommands(app, status);

  CLI11_PARSE(app, argc, argv);
  return status;
}

#ifdef _WIN32
// The arguments as the user typed them, as UTF-8: Windows hands a program's `argv` in the
// ANSI code page, which has no room for most Chinese file names. The console shows UTF-8.
std::vector<std::string> Utf8Arguments() {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(kaldur::Utf8FromPath(wide[i]));
  ::LocalFree(wide);
  ::SetConsoleOutputCP(CP_UTF8);
  // The same bytes as on Linux, whether the output goes to a console, a pipe or a file.
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  return arguments;
}
#endif

}  // namespace

// Anything a command did not expect (memory or a file system error) ends the program with its
// message, not with an abort.
int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
  try {
#ifdef _WIN32
    std::vector<std::string> arguments = Utf8Arguments();
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return Run(static_cast<int>(arguments.size()), pointers.data());
#else
    return Run(argc, argv);
#endif
  } catch (const std::exception& e) {
    std::cerr << "kaldur-cli: " << e.what() << '\n';
    return 2;
  }
}
