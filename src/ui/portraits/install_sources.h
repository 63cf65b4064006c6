#pragma once
// Where this run looks for the game: the game's registry entry (in the Wine prefix on Linux,
// the registry itself on Windows), the settings file and the file the editor starts on.

#include <QString>
#include <filesystem>

#include "portraits/install_dir.h"

namespace kaldur {

// "kalduredit.ini" beside the program when that folder is writable, else in the user's config
// folder (where the name rosters live too).
std::filesystem::path SettingsFilePath();

// The game's folder from its registry entry, if it has one.
std::optional<std::filesystem::path> RegistryInstallDir();

portraits::InstallSources DefaultInstallSources(const QString& startFile);

}  // namespace kaldur
