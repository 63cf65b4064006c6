#pragma once
// The program's own small files, the ones it keeps or is given besides game files: the layout
// memo, the settings file, the name rosters, Wine's user.reg, and what kaldur-cli writes with -o.
// They get the care the game files get. A read takes a regular file only, never waits on a FIFO
// or a device, refuses a file past the limit its kind can reach and costs time linear in its
// size. A write makes a new file and renames it over the name, so the name holds the old content
// or the new, never a part; it replaces a symbolic link there instead of writing through it, and
// refuses a FIFO, a device, a socket or a folder there instead of waiting on it or removing it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kaldur {

struct OwnFileRead {
  enum class Outcome {
    Read,      // `Text` holds the file
    Missing,   // nothing has that name
    TooLarge,  // the file is larger than the limit; `Text` is empty
    Failed,    // not a regular file, or it cannot be read; `Error` says why
  };
  Outcome What = Outcome::Missing;
  std::string Text;
  std::string Error;  // why it was not read, in the user's words

  bool Ok() const { return What == Outcome::Read; }
};

// The whole regular file at `path` when it holds at most `limit` bytes.
OwnFileRead ReadOwnFile(const std::filesystem::path& path, std::uintmax_t limit);

// Makes `path` hold `bytes`. An existing file keeps its mode; a new one gets the mode a program
// gives new files (0666 less the umask). False, with the reason in `error`, when anything but a
// regular file or a symbolic link has the name, or the folder cannot take the new file.
bool WriteOwnFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                  std::string* error);
bool WriteOwnFile(const std::filesystem::path& path, std::string_view text, std::string* error);

// A new folder only the user can enter, in the system's temporary folder, named `prefix` and six
// random characters.
std::optional<std::filesystem::path> MakePrivateFolder(std::string_view prefix,
                                                       std::string* error);

}  // namespace kaldur
