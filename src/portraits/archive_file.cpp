/*
 * Holds one archive's file descriptor together with the size it had when opened, and hands out
 * bounded reads from it. Open gives back either a handle on a regular file or an empty one, and
 * later reads check their range against that remembered size before touching the descriptor.
 * Moving passes the descriptor on, so one handle at a time is left to close it.
 */
#include "portraits/archive_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "model/file_system.h"

namespace kaldur::portraits {

ArchiveFile::~ArchiveFile() { Close(); }

ArchiveFile::ArchiveFile(ArchiveFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(std::exchange(other.size_, 0)) {}

ArchiveFile& ArchiveFile::operator=(ArchiveFile&& other) noexcept {
  // Without this test a self-move would close the descriptor it is meant to keep.
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

ArchiveFile ArchiveFile::Open(const std::filesystem::path& path) {
  ArchiveFile file;
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = Files().Open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return file;
  struct stat status {};
  // The check runs on the open descriptor, not on the path, so the entry tested is the one read
  // later even if the name is replaced.
  if (Files().Fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    Files().Close(fd);
    return file;
  }
  file.fd_ = fd;
  file.size_ = static_cast<std::uint64_t>(status.st_size);
  return file;
}

std::string ArchiveFile::WhyNotOpen(const std::filesystem::path& path) {
  const int fd = Files().Open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == EISDIR) return "a folder, not a file";
    if (errno == ENXIO) return "a device, not a file";
    return std::strerror(errno);
  }
  struct stat status {};
  const int statResult = Files().Fstat(fd, &status);
  // Saved before Close, which may change errno.
  const int statError = errno;
  Files().Close(fd);
  if (statResult != 0) return std::strerror(statError);
  if (S_ISDIR(status.st_mode)) return "a folder, not a file";
  if (S_ISFIFO(status.st_mode)) return "a FIFO, not a file";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device, not a file";
  if (!S_ISREG(status.st_mode)) return "not a regular file";
  return "it opens now";  // it changed since
}

bool ArchiveFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
  // Subtracting only once offset <= size_ is known avoids an unsigned wrap: at size 100, offset 98
  // leaves 2, so 4 bytes are refused.
  if (fd_ < 0 || offset > size_ || out.size() > size_ - offset) return false;
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t got = Files().ReadAt(fd_, out.data() + done, out.size() - done, offset + done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;  // an error, or the file ended early
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool ArchiveFile::ReadInt32At(std::uint64_t offset, std::int32_t& value) const {
  std::uint8_t bytes[4];
  if (!ReadAt(offset, bytes)) return false;
  // Bytes 10 27 00 00 give 0x2710, that is 10000; a failed read leaves value untouched.
  value = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
      static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
  return true;
}

void ArchiveFile::Close() {
  if (fd_ >= 0) Files().Close(fd_);
  fd_ = -1;
  size_ = 0;
}

}  // namespace kaldur::portraits
