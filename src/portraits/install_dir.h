#pragma once
// Where the game is installed, and the two portrait archives below that folder.
//
// The install folder comes from the first of: the game's registry entry, the editor's settings
// file (one line, the folder), the folder of the file the editor was started on or its parent
// when one of them holds the archives. Only then does the user choose it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kaldur::portraits {

inline constexpr const char* kSettingsFileName = "kalduredit.ini";
// The game's registry key below HKEY_CURRENT_USER and the value naming its folder.
inline constexpr const char* kInstallKey = "Software\\Brannic\\Kaldur TC\\Install";
inline constexpr const char* kInstallValue = "InstallInfo";
// The settings file keeps one line of at most this many characters.
inline constexpr std::size_t kSettingsLineLimit = 254;

struct ArchivePaths {
  std::filesystem::path Main;   // grp/grpfaces.kaldur
  std::filesystem::path Extra;  // grp/GrpAFace.kaldur
};

// The archives below install folder `dir`. Each part of the path is matched without regard to
// case when only another spelling exists ("GRP/GrpFaces.kaldur" on a case-sensitive disk).
ArchivePaths ArchivePathsOf(const std::filesystem::path& dir);

// Whether `dir` holds the main archive as a regular file.
bool HoldsArchives(const std::filesystem::path& dir);

// The folder the settings file names: its first line without the line break and without a UTF-8
// byte-order mark before it, at most 254 characters (bytes of UTF-8, cut at a character's start).
// "" when it is missing or unreadable.
std::string ReadSettingsFile(const std::filesystem::path& file);

// Replaces the settings file's content by `dir`, without a line break; false when it cannot be
// written. A link there is replaced, not written through; a FIFO, a device or a folder there
// makes it fail at once.
bool WriteSettingsFile(const std::filesystem::path& file, std::string_view dir);

// The game's folder from the registry entry of a Wine prefix (its user.reg), mapped into the
// prefix's drives; nothing when the entry is missing or names no folder of the prefix.
std::optional<std::filesystem::path> WineInstallDir(const std::filesystem::path& prefix);

enum class InstallSource { Registry, SettingsFile, BesideFile };

struct InstallSources {
  std::optional<std::filesystem::path> Registry;  // the registry entry's folder, if any
  std::filesystem::path SettingsFile;
  std::filesystem::path StartFile;  // the file the editor opens first; empty when none
};

struct FoundInstallDir {
  std::filesystem::path Dir;
  InstallSource Source;
};

// The install folder from the sources in their order; nothing when none of them gives one. A
// settings file naming a folder without the archives gives none: that folder goes to
// `unusableSettingsDir`, and the folder beside the start file is tried.
std::optional<FoundInstallDir> FindInstallDir(
    const InstallSources& sources, std::optional<std::filesystem::path>* unusableSettingsDir = nullptr);

// The folder of `file` or its parent when it holds the archives.
std::optional<std::filesystem::path> InstallDirBeside(const std::filesystem::path& file);

// Where the install-folder chooser opens when it has no folder to show: the drive_c of the Wine
// prefix ($WINEPREFIX, else ~/.wine, the prefix the registry entry is read from) when it has one,
// else the home folder ($HOME); empty when neither is known.
std::filesystem::path ChooserStartFolder();

}  // namespace kaldur::portraits
