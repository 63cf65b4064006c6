#pragma once
// A file in memory that the code under test opens by its /proc path, as it opens a real file.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

class MemoryFile {
 public:
  explicit MemoryFile(const char* name) : fd_(::memfd_create(name, MFD_CLOEXEC)) {
    if (fd_ < 0) __builtin_trap();
  }
  ~MemoryFile() { ::close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // Replaces the content by `size` bytes from `data`, then zeros up to `length` when longer.
  void Write(const std::uint8_t* data, std::size_t size, std::uint64_t length) const {
    if (::ftruncate(fd_, 0) != 0) __builtin_trap();
    for (std::size_t done = 0; done < size;) {
      const ssize_t wrote = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (wrote <= 0) __builtin_trap();
      done += static_cast<std::size_t>(wrote);
    }
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) __builtin_trap();
  }
  void Write(const std::uint8_t* data, std::size_t size) const { Write(data, size, size); }

  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};
