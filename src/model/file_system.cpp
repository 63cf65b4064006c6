/*
 * Passes each file operation straight to the POSIX call and keeps one process-wide pointer that
 * decides which implementation callers get. Files() looks at that pointer on every call, so a
 * ScopedFileSystem takes effect at once and its destructor puts the earlier choice back. The
 * pointer has no lock, so installing must not overlap with file calls on other threads.
 */
#include "model/file_system.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kaldur {

namespace {

#ifndef _WIN32
class SystemFileSystem final : public FileSystem {
 public:
  int Open(const std::filesystem::path& path, int flags) override {
    return ::open(path.c_str(), flags);
  }
  int Close(int fd) override { return ::close(fd); }
  ssize_t Read(int fd, void* buffer, std::size_t count) override {
    return ::read(fd, buffer, count);
  }
  ssize_t Write(int fd, const void* buffer, std::size_t count) override {
    return ::write(fd, buffer, count);
  }
  ssize_t ReadAt(int fd, void* buffer, std::size_t count, std::uint64_t offset) override {
    return ::pread(fd, buffer, count, static_cast<off_t>(offset));
  }
  int Fstat(int fd, struct stat* st) override { return ::fstat(fd, st); }
  int Stat(const std::filesystem::path& path, struct stat* st) override {
    return ::stat(path.c_str(), st);
  }
  int Lstat(const std::filesystem::path& path, struct stat* st) override {
    return ::lstat(path.c_str(), st);
  }
  int Access(const std::filesystem::path& path, int mode) override {
    return ::access(path.c_str(), mode);
  }
  int Mkostemp(std::filesystem::path& pattern, int flags) override {
    // mkostemp writes the new name over the X's, so it needs a writable buffer, which a path does
    // not offer; the result is copied back into `pattern`.
    std::string name = pattern.string();
    const int fd = ::mkostemp(name.data(), flags);
    pattern = name;
    return fd;
  }
  int Fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
  int Fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
  int Fsync(int fd) override { return ::fsync(fd); }
  int Ftruncate(int fd, off_t length) override { return ::ftruncate(fd, length); }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return ::rename(from.c_str(), to.c_str());
  }
  int Unlink(const std::filesystem::path& path) override { return ::unlink(path.c_str()); }
};
#endif

FileSystem* installed = nullptr;

}  // namespace

#ifndef _WIN32
FileSystem& SystemFiles() {
  static SystemFileSystem system;
  return system;
}
#endif  // Windows: file_system_windows.cpp

FileSystem& Files() { return installed ? *installed : SystemFiles(); }

// The old pointer is saved before it is overwritten, so nested objects unwind correctly if
// destroyed in reverse order. Only the address is kept: `files` must outlive this object.
ScopedFileSystem::ScopedFileSystem(FileSystem& files) : previous_(installed) { installed = &files; }

ScopedFileSystem::~ScopedFileSystem() { installed = previous_; }

}  // namespace kaldur
