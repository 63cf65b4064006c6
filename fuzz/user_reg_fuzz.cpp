// Arbitrary text as a Wine prefix's user.reg: the game's entry is looked up, and the Windows path
// it names (or, when there is none, the input's last line) is mapped into a prefix that holds the
// game's folder and two drives. The mapped path lies inside the prefix by its text and by its
// real path on the disk.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "portraits/install_dir.h"
#include "portraits/wine_registry.h"

namespace {

namespace fs = std::filesystem;

class Prefix {
 public:
  Prefix() {
    std::string pattern = (fs::temp_directory_path() / "kaldur-user-reg-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    fs::create_directories(path_ / "drive_c" / "Games" / "Kaldur TC" / "GRP");
    std::ofstream(path_ / "drive_c" / "Games" / "Kaldur TC" / "GRP" / "GrpFaces.kaldur") << "x";
    fs::create_directories(path_ / "drive_d" / "Kaldur");
    fs::create_directories(path_ / "dosdevices");
    fs::create_directory_symlink("../drive_c", path_ / "dosdevices" / "c:");
    fs::create_directory_symlink("../drive_d", path_ / "dosdevices" / "d:");
    real_ = fs::canonical(path_).string() + "/";
  }
  ~Prefix() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  Prefix(const Prefix&) = delete;
  Prefix& operator=(const Prefix&) = delete;

  const fs::path& Path() const { return path_; }
  // The prefix's own real path and a separator, so that a sibling named like it does not pass.
  const std::string& Real() const { return real_; }

 private:
  fs::path path_;
  std::string real_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kaldur::portraits;
  static const Prefix prefix;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::optional<std::string> install = ReadUserRegString(text, kInstallKey, kInstallValue);
  ReadUserRegString(text, "Software\\Microsoft\\Internet Explorer\\Main", "Start Page");

  std::string_view windowsPath = text.substr(text.rfind('\n') + 1);
  if (install) windowsPath = *install;
  if (const auto path = PrefixPath(prefix.Path(), windowsPath)) {
    // A path is always below the prefix's drive folders it started from.
    const std::string mapped = path->string();
    if (mapped.compare(0, prefix.Path().string().size(), prefix.Path().string()) != 0)
      __builtin_trap();
    // And it is there on the disk, not only in its text: with every link of this prefix followed
    // (its drives point into it), the path still lies inside the prefix.
    std::error_code error;
    const std::string real = fs::weakly_canonical(*path, error).string();
    if (!error && real.compare(0, prefix.Real().size(), prefix.Real()) != 0) __builtin_trap();
  }
  return 0;
}
