#include "model/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kaldur {

namespace fs = std::filesystem;

namespace {

std::string LastError() { return std::strerror(errno); }

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    *error = LastError();
    return std::nullopt;
  }
  struct stat st {};
  std::optional<std::vector<uint8_t>> bytes;
  if (::fstat(fd, &st) != 0) {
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
      const ssize_t n = ::read(fd, bytes->data() + done, bytes->size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (done < bytes->size()) {
      *error = "读取失败";
      bytes.reset();
    }
  }
  ::close(fd);
  return bytes;
}

bool IsWritableFile(const fs::path& path, std::string* error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    *error = LastError();
    return false;
  }
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0) {
    *error = "文件是只读的";
    return false;
  }
  return true;
}

bool ReplaceFileAtomically(const fs::path& targetPath, std::span<const uint8_t> bytes,
                           const fs::path& permissionsFrom, std::string* error) {
  const fs::path target = ResolvedTarget(targetPath);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    *error = LastError();
    return false;
  }
  struct stat model {};
  bool ok = WriteAll(fd, bytes);
  if (ok && ::stat(permissionsFrom.c_str(), &model) == 0) {
    ::fchmod(fd, model.st_mode & 07777);
    if (::geteuid() == 0) [[maybe_unused]]
      auto ignored = ::fchown(fd, model.st_uid, model.st_gid);
  }
  ok = ok && ::fsync(fd) == 0;
  if (!ok) *error = LastError();
  if (::close(fd) != 0 && ok) {
    *error = LastError();
    ok = false;
  }
  if (ok && ::rename(pattern.c_str(), target.c_str()) != 0) {
    *error = LastError();
    ok = false;
  }
  if (!ok) {
    ::unlink(pattern.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace kaldur
