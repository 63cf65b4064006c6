#pragma once
// The system calls the file functions (atomic_file.h) make, behind one interface, so that a test
// can run a save against calls that fail where a full disk or a broken one would make them fail.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace kaldur {

// Each call behaves as the POSIX call of its name: -1 and errno on failure.
class FileSystem {
 public:
  FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;
  virtual ~FileSystem() = default;

  virtual int Open(const char* path, int flags) = 0;
  virtual int Close(int fd) = 0;
  virtual ssize_t Read(int fd, void* buffer, std::size_t count) = 0;
  virtual ssize_t Write(int fd, const void* buffer, std::size_t count) = 0;
  virtual int Fstat(int fd, struct stat* st) = 0;
  virtual int Stat(const char* path, struct stat* st) = 0;
  virtual int Lstat(const char* path, struct stat* st) = 0;
  virtual int Access(const char* path, int mode) = 0;
  // Creates and opens a new file from `pattern`, its last six characters "XXXXXX" replaced.
  virtual int Mkostemp(char* pattern, int flags) = 0;
  virtual int Fchmod(int fd, mode_t mode) = 0;
  virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Ftruncate(int fd, off_t length) = 0;
  virtual int Rename(const char* from, const char* to) = 0;
  virtual int Unlink(const char* path) = 0;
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
