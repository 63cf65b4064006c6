#include "portraits/install_dir.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <system_error>

#include "model/atomic_file.h"
#include "model/own_files.h"
#include "portraits/wine_registry.h"
#include "model/native_path.h"

namespace kaldur::portraits {

namespace fs = std::filesystem;

namespace {

constexpr const char* kArchiveFolder = "grp";
constexpr const char* kMainArchive = "grpfaces.kaldur";
constexpr const char* kExtraArchive = "GrpAFace.kaldur";

// user.reg is a few hundred kilobytes; a file far larger is not Wine's and is not used.
constexpr std::uintmax_t kUserRegLimit = 64u << 20;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// At most the first `limit` bytes of a regular file (a FIFO named like it is never waited on),
// and in `size` the whole file's size; empty when there is no such file or it cannot be read.
std::string ReadStart(const fs::path& path, std::uintmax_t limit, std::uintmax_t* size = nullptr) {
  std::string error;
  const auto bytes = ReadFileBytes(path, &error, limit, size);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace

ArchivePaths ArchivePathsOf(const fs::path& dir) {
  const fs::path folder = EntryIgnoringCase(dir, kArchiveFolder);
  return {EntryIgnoringCase(folder, kMainArchive), EntryIgnoringCase(folder, kExtraArchive)};
}

bool HoldsArchives(const fs::path& dir) {
  std::error_code error;
  return fs::is_regular_file(ArchivePathsOf(dir).Main, error);
}

std::string ReadSettingsFile(const fs::path& file) {
  // The line limit, its line break and one byte to tell where a longer line's cut falls.
  std::string line = ReadStart(file, kSettingsLineLimit + 2 + kUtf8Bom.size());
  if (line.starts_with(kUtf8Bom)) line.erase(0, kUtf8Bom.size());  // as Notepad saves it
  line.resize(std::min(line.find('\n'), line.size()));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kSettingsLineLimit) {
    std::size_t cut = kSettingsLineLimit;
    while (cut > 0 && IsContinuationByte(line[cut])) --cut;
    line.resize(cut);
  }
  return line;
}

bool WriteSettingsFile(const fs::path& file, std::string_view dir) {
  std::string error;
  return WriteOwnFile(file, dir, &error);
}

std::optional<fs::path> WineInstallDir(const fs::path& prefix) {
  const fs::path userReg = prefix / "user.reg";
  const OwnFileRead read = ReadOwnFile(userReg, kUserRegLimit);
  if (!read.Ok()) return std::nullopt;
  const auto value = ReadUserRegString(read.Text, kInstallKey, kInstallValue);
  if (!value || value->empty()) return std::nullopt;
  return PrefixPath(prefix, *value);
}

std::optional<fs::path> InstallDirBeside(const fs::path& file) {
  if (file.empty()) return std::nullopt;
  std::error_code error;
  fs::path folder = fs::absolute(file, error).parent_path();
  if (error) return std::nullopt;
  for (int level = 0; level < 2 && !folder.empty(); ++level, folder = folder.parent_path()) {
    if (HoldsArchives(folder)) return folder;
    if (folder == folder.root_path()) break;
  }
  return std::nullopt;
}

fs::path ChooserStartFolder() {
  std::error_code error;
  // Without $HOME the prefix would be a relative ".wine", which names nothing the user means.
  if (const fs::path prefix = WinePrefix();
      prefix.is_absolute() && fs::is_directory(prefix / "drive_c", error))
    return prefix / "drive_c";
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return {};
  return home;
}

std::optional<FoundInstallDir> FindInstallDir(const InstallSources& sources,
                                              std::optional<fs::path>* unusableSettingsDir) {
  if (sources.Registry) return FoundInstallDir{*sources.Registry, InstallSource::Registry};
  if (std::string line = ReadSettingsFile(sources.SettingsFile); !line.empty()) {
    // A NUL would end the path where the system reads it: the folder opened would not be the
    // one the line names.
    if (line.find('\0') == std::string::npos && HoldsArchives(PathFromUtf8(line)))
      return FoundInstallDir{PathFromUtf8(line), InstallSource::SettingsFile};
    if (unusableSettingsDir) *unusableSettingsDir = PathFromUtf8(line);
  }
  if (auto beside = InstallDirBeside(sources.StartFile))
    return FoundInstallDir{*beside, InstallSource::BesideFile};
  return std::nullopt;
}

}  // namespace kaldur::portraits
