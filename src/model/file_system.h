#pragma once
// The system calls the file functions (atomic_file.h) make, behind one interface, so that a test
// can run a save against calls that fail where a full disk or a broken one would make them fail.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "model/platform_files.h"

namespace kaldur {

// Each call behaves as the POSIX call of its name: -1 and errno on failure. Paths are the
// platform's own (wide on Windows), so any file name reaches the system as the user wrote it.
class FileSystem {
 public:
  FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;
  virtual ~FileSystem() = default;

  virtual int Open(const std::filesystem::path& path, int flags) = 0;
  virtual int Close(int fd) = 0;
  virtual ssize_t Read(int fd, void* buffer, std::size_t count) = 0;
  virtual ssize_t Write(int fd, const void* buffer, std::size_t count) = 0;
  // pread: reads from byte `offset` without moving the descriptor's position.
  virtual ssize_t ReadAt(int fd, void* buffer, std::size_t count, std::uint64_t offset) = 0;
  virtual int Fstat(int fd, struct stat* st) = 0;
  virtual int Stat(const std::filesystem::path& path, struct stat* st) = 0;
  virtual int Lstat(const std::filesystem::path& path, struct stat* st) = 0;
  virtual int Access(const std::filesystem::path& path, int mode) = 0;
  // Creates and opens a new file from `pattern`, its last six characters "XXXXXX" replaced in
  // `pattern` by the name's.
  virtual int Mkostemp(std::filesystem::path& pattern, int flags) = 0;
  virtual int Fchmod(int fd, mode_t mode) = 0;
  virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Ftruncate(int fd, off_t length) = 0;
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual int Unlink(const std::filesystem::path& path) = 0;
};

// The system's own calls.
FileSystem& SystemFiles();

// The calls the file functions make: the system's own unless another is installed.
FileSystem& Files();

// Installs `files` for the file functions while the object lives (for tests: they run one at a
// time, and nothing saves on another thread meanwhile).
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(FileSystem& files);
  ~ScopedFileSystem();
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

 private:
  FileSystem* previous_;
};

}  // namespace kaldur
