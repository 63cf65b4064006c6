#include "model/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace kaldur {

namespace {

class SystemFileSystem final : public FileSystem {
 public:
  int Open(const char* path, int flags) override { return ::open(path, flags); }
  int Close(int fd) override { return ::close(fd); }
  ssize_t Read(int fd, void* buffer, std::size_t count) override {
    return ::read(fd, buffer, count);
  }
  ssize_t Write(int fd, const void* buffer, std::size_t count) override {
    return ::write(fd, buffer, count);
  }
  int Fstat(int fd, struct stat* st) override { return ::fstat(fd, st); }
  int Stat(const char* path, struct stat* st) override { return ::stat(path, st); }
  int Lstat(const char* path, struct stat* st) override { return ::lstat(path, st); }
  int Access(const char* path, int mode) override { return ::access(path, mode); }
  int Mkostemp(char* pattern, int flags) override { return ::mkostemp(pattern, flags); }
  int Fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
  int Fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
  int Fsync(int fd) override { return ::fsync(fd); }
  int Ftruncate(int fd, off_t length) override { return ::ftruncate(fd, length); }
  int Rename(const char* from, const char* to) override { return ::rename(from, to); }
  int Unlink(const char* path) override { return ::unlink(path); }
};

FileSystem* installed = nullptr;

}  // namespace

FileSystem& SystemFiles() {
  static SystemFileSystem system;
  return system;
}

FileSystem& Files() { return installed ? *installed : SystemFiles(); }

ScopedFileSystem::ScopedFileSystem(FileSystem& files) : previous_(installed) { installed = &files; }

ScopedFileSystem::~ScopedFileSystem() { installed = previous_; }

}  // namespace kaldur
