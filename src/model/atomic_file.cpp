#include "model/atomic_file.h"


#include <algorithm>
#include <cerrno>
#include <cstring>

#include "model/file_system.h"
#include "model/platform_files.h"

namespace kaldur {

namespace fs = std::filesystem;

namespace {

// The last call's failure in the user's words where the system's would mislead.
std::string LastError() {
  switch (errno) {
    case EISDIR:
      return "这是一个文件夹";
    case ENXIO:  // a device's name (NUL, CON on Windows)
      return "这不是一个普通文件";
    case EBUSY:  // on Windows: another program (the game) holds the file open
      return "文件正被其他程序使用（游戏是否正在运行？）";
    default:
      return std::strerror(errno);
  }
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = Files().Write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The file a path finally names, so that a symbolic link keeps pointing at the game file.
fs::path ResolvedTarget(const fs::path& target) {
  std::error_code ec;
  if (fs::is_symlink(target, ec)) {
    auto resolved = fs::canonical(target, ec);
    if (!ec) return resolved;
  }
  return target;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const fs::path& path, std::string* error,
                                                  std::uintmax_t limit, std::uintmax_t* size) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer.
  const int fd = Files().Open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    *error = LastError();
    return std::nullopt;
  }
  struct stat st {};
  std::optional<std::vector<uint8_t>> bytes;
  if (Files().Fstat(fd, &st) != 0) {
    *error = LastError();
  } else if (S_ISDIR(st.st_mode)) {
    *error = "这是一个文件夹";
  } else if (!S_ISREG(st.st_mode)) {
    *error = "这不是一个普通文件";
  } else {
    const auto whole = static_cast<std::uintmax_t>(st.st_size);
    if (size) *size = whole;
    bytes.emplace(static_cast<std::size_t>(std::min(whole, limit)));
    std::size_t done = 0;
    while (done < bytes->size()) {
      const ssize_t n = Files().Read(fd, bytes->data() + done, bytes->size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (done < bytes->size()) {
      *error = "读取失败";
      bytes.reset();
    }
  }
  Files().Close(fd);
  return bytes;
}

bool IsWritableFile(const fs::path& path, std::string* error) {
  struct stat st {};
  if (Files().Stat(path, &st) != 0) {
    *error = LastError();
    return false;
  }
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
      Files().Access(path, W_OK) != 0) {
    *error = "文件是只读的";
    return false;
  }
  return true;
}

namespace {

// The hidden temporary files of `target`'s saves: ".<name>." and six characters, in the
// platform's own characters (a Chinese name stays whole on Windows).
fs::path::string_type TemporaryPrefix(const fs::path& target) {
  fs::path prefix(".");
  prefix += target.filename();
  prefix += ".";
  return prefix.native();
}

void SyncFolder(const fs::path& folder) {
  const int dir = Files().Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    Files().Fsync(dir);
    Files().Close(dir);
  }
}

enum class Owner { Keep, Ignore };

// Writes `bytes` into a new temporary file beside `target` and flushes it to disk, with the mode
// and the owner and group of `model`. Its path, or nothing when writing failed or, with
// Owner::Keep, the owner, group or mode could not be kept (`notKept` then tells which); with
// Owner::Ignore what cannot be kept stays as a new file has it: the user's, and mode 0600.
std::optional<fs::path> WriteTemporary(const fs::path& target, std::span<const uint8_t> bytes,
                                       const struct stat* model, Owner owner, std::string* error,
                                       bool* notKept = nullptr) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  fs::path pattern = folder / fs::path(TemporaryPrefix(target) + fs::path("XXXXXX").native());
  const int fd = Files().Mkostemp(pattern, O_CLOEXEC);
  if (fd < 0) {
    *error = LastError();
    return std::nullopt;
  }
  bool ok = WriteAll(fd, bytes);
  if (ok && model) {
    // The mode goes on after the owner: chown may clear set-id bits.
    const bool sameOwner = model->st_uid == ::geteuid() && model->st_gid == ::getegid();
    const bool ownerKept = sameOwner || Files().Fchown(fd, model->st_uid, model->st_gid) == 0;
    const bool modeKept = Files().Fchmod(fd, model->st_mode & 07777) == 0;
    if ((!ownerKept || !modeKept) && owner == Owner::Keep) {
      if (notKept) *notKept = true;
      Files().Close(fd);
      Files().Unlink(pattern);
      *error = "无法保留文件的所有者或权限";
      return std::nullopt;
    }
  }
  ok = ok && Files().Fsync(fd) == 0;
  if (!ok) *error = LastError();
  if (Files().Close(fd) != 0 && ok) {
    *error = LastError();
    ok = false;
  }
  if (!ok) {
    Files().Unlink(pattern);
    return std::nullopt;
  }
  return pattern;
}

bool RenameInto(const fs::path& temporary, const fs::path& target, std::string* error) {
  if (Files().Rename(temporary, target) != 0) {
    *error = LastError();
    Files().Unlink(temporary);
    return false;
  }
  SyncFolder(target.has_parent_path() ? target.parent_path() : fs::path("."));
  return true;
}

// Overwrites the file's bytes where it is: the same inode keeps its owner, group and links.
bool WriteInPlace(const fs::path& target, std::span<const uint8_t> bytes, std::string* error) {
  const int fd = Files().Open(target, O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    *error = LastError();
    return false;
  }
  struct stat st {};
  bool ok = Files().Fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!ok) *error = "这不是一个普通文件";
  ok = ok && WriteAll(fd, bytes) && Files().Ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
       Files().Fsync(fd) == 0;
  if (!ok && error->empty()) *error = LastError();
  if (Files().Close(fd) != 0 && ok) {
    *error = LastError();
    ok = false;
  }
  return ok;
}

// A new file named `target` with `bytes`, and the mode (and, where it can, the owner) of the file
// `permissionsFrom` names.
bool WriteNewFileAs(const fs::path& target, std::span<const uint8_t> bytes,
                    const fs::path& permissionsFrom, std::string* error) {
  struct stat model {};
  const bool hasModel = Files().Stat(permissionsFrom, &model) == 0;
  const auto temporary =
      WriteTemporary(target, bytes, hasModel ? &model : nullptr, Owner::Ignore, error);
  return temporary && RenameInto(*temporary, target, error);
}

}  // namespace

bool ReplaceFileAtomically(const fs::path& targetPath, std::span<const uint8_t> bytes,
                           const fs::path& permissionsFrom, std::string* error) {
  return WriteNewFileAs(ResolvedTarget(targetPath), bytes, permissionsFrom, error);
}

bool ReplaceNameAtomically(const fs::path& target, std::span<const uint8_t> bytes,
                           const fs::path& permissionsFrom, std::string* error) {
  struct stat existing {};
  if (Files().Lstat(target, &existing) == 0 && S_ISDIR(existing.st_mode)) {
    *error = "这是一个文件夹";
    return false;
  }
  return WriteNewFileAs(target, bytes, permissionsFrom, error);
}

bool ReplaceNameAtomically(const fs::path& target, std::span<const uint8_t> bytes, mode_t mode,
                           std::string* error) {
  struct stat existing {};
  if (Files().Lstat(target, &existing) == 0 && S_ISDIR(existing.st_mode)) {
    *error = "这是一个文件夹";
    return false;
  }
  struct stat model {};
  model.st_mode = mode;
  model.st_uid = ::geteuid();
  model.st_gid = ::getegid();
  const auto temporary = WriteTemporary(target, bytes, &model, Owner::Ignore, error);
  return temporary && RenameInto(*temporary, target, error);
}

bool RewriteFile(const fs::path& targetPath, std::span<const uint8_t> bytes, std::string* error,
                 bool* inPlace) {
  const fs::path target = ResolvedTarget(targetPath);
  struct stat model {};
  if (Files().Stat(target, &model) != 0) {
    *error = LastError();
    return false;
  }
  bool notKept = false;
  std::optional<fs::path> temporary;
  if (model.st_nlink <= 1)
    temporary = WriteTemporary(target, bytes, &model, Owner::Keep, error, &notKept);
  if (temporary) {
    if (inPlace) *inPlace = false;
    return RenameInto(*temporary, target, error);
  }
  if (model.st_nlink <= 1 && !notKept) return false;  // the temporary file failed
  // A new file would split the hard links or lose the owner, group or mode: write where it is.
  error->clear();
  if (inPlace) *inPlace = true;
  return WriteInPlace(target, bytes, error);
}

void RemoveStaleTemporaries(const fs::path& target, std::chrono::seconds age) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const auto prefix = TemporaryPrefix(target);
  const auto now = fs::file_time_type::clock::now();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const auto name = it->path().filename().native();
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    struct stat st {};
    if (Files().Lstat(it->path(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<uid_t>(st.st_uid) != static_cast<uid_t>(::geteuid()))
      continue;
    std::error_code timeError;
    const auto changed = fs::last_write_time(it->path(), timeError);
    if (timeError || now - changed < age) continue;
    Files().Unlink(it->path());
  }
}

}  // namespace kaldur
