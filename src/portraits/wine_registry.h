#pragma once
// Where the game is installed when it runs under Wine: its registry entry lives in the text file
// user.reg of a Wine prefix, and its Windows paths lie below the prefix's drive folders.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kaldur::portraits {

// The prefix Wine uses: $WINEPREFIX, else ~/.wine.
std::filesystem::path WinePrefix();

// The string value `name` of key `key` (below HKEY_CURRENT_USER, "Software\Brannic\...") in the
// text of a user.reg file, as UTF-8. Key and value names are compared without regard to ASCII
// case. Nothing when the key or the value is missing or is not a string (REG_SZ or
// REG_EXPAND_SZ). Wine's escapes are undone: \\ \" \n \r \t, octal \0..\7, and \x with up to
// four hex digits for one UTF-16 unit.
std::optional<std::string> ReadUserRegString(std::string_view userReg, std::string_view key,
                                             std::string_view name);

// Where a Windows path ("C:\Games\Kaldur TC\") of the prefix lies: its drive through
// dosdevices/<letter>: (drive C also as drive_c), then each part of the path as it is, or
// matched without regard to case when only another spelling exists; "." is skipped and ".." steps
// back one part but never above the drive. Nothing for a path without a drive letter, longer
// than Windows allows (kMaxWindowsPath), or holding a NUL.
inline constexpr std::size_t kMaxWindowsPath = 260;
std::optional<std::filesystem::path> PrefixPath(const std::filesystem::path& prefix,
                                                std::string_view windowsPath);

// The entry of `folder` named `name`, or the one whose name differs only in ASCII case; the
// name as given when neither exists.
std::filesystem::path EntryIgnoringCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace kaldur::portraits
