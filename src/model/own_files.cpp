#include "model/own_files.h"


#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>

#include "model/atomic_file.h"
#include "model/file_system.h"
#include "model/platform_files.h"

namespace kaldur {

namespace fs = std::filesystem;

namespace {

// What kind of entry stands in the way of a write, in the user's words.
const char* SpecialKind(mode_t mode) {
  if (S_ISDIR(mode)) return "这是一个文件夹";
  if (S_ISFIFO(mode)) return "这是一个管道（FIFO）";
  if (S_ISSOCK(mode)) return "这是一个套接字";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "这是一个设备";
  return "这不是一个普通文件";
}

// The process's umask. Reading it means setting it, for an instant, so this runs only where no
// other thread creates files.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

}  // namespace

OwnFileRead ReadOwnFile(const fs::path& path, std::uintmax_t limit) {
  OwnFileRead read;
  struct stat st {};
  if (Files().Stat(path, &st) != 0 && errno == ENOENT) return read;  // Missing
  std::uintmax_t size = 0;
  // One byte past the limit tells a file at the limit from a larger one grown since the stat.
  const std::uintmax_t wanted = limit == UINTMAX_MAX ? limit : limit + 1;
  auto bytes = ReadFileBytes(path, &read.Error, wanted, &size);
  if (!bytes) {
    read.What = OwnFileRead::Outcome::Failed;
    return read;
  }
  if (size > limit || bytes->size() > limit) {
    read.What = OwnFileRead::Outcome::TooLarge;
    return read;
  }
  read.What = OwnFileRead::Outcome::Read;
  read.Text.assign(bytes->begin(), bytes->end());
  return read;
}

bool WriteOwnFile(const fs::path& path, std::span<const uint8_t> bytes, std::string* error) {
  struct stat existing {};
  const bool exists = Files().Lstat(path, &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
    *error = SpecialKind(existing.st_mode);
    return false;
  }
  // The permissions of the file itself, never of what a link there points at.
  const mode_t mode = exists && S_ISREG(existing.st_mode) ? existing.st_mode & 07777
                                                           : 0666 & ~CurrentUmask();
  return ReplaceNameAtomically(path, bytes, mode, error);
}

bool WriteOwnFile(const fs::path& path, std::string_view text, std::string* error) {
  return WriteOwnFile(
      path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
}

std::optional<fs::path> MakePrivateFolder(std::string_view prefix, std::string* error) {
  std::error_code ec;
  const fs::path temporary = fs::temp_directory_path(ec);
  if (ec) {
    *error = ec.message();
    return std::nullopt;
  }
#ifdef _WIN32
  // A folder in the user's own temporary folder is the user's alone.
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(prefix);
    for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    if (fs::create_directory(temporary / name, ec)) return temporary / name;
    if (ec) break;
  }
  *error = ec ? ec.message() : "no free name";
  return std::nullopt;
#else
  std::string pattern = (temporary / (std::string(prefix) + "XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) {
    *error = std::strerror(errno);
    return std::nullopt;
  }
  return fs::path(pattern);
#endif
}

}  // namespace kaldur
