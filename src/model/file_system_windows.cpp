// The file layer's system calls on Windows: the C runtime's wide-character calls on binary file
// descriptors, and the Windows calls where the runtime has none (an atomic replace, a flush).
// Names Windows keeps for devices (NUL, CON, COM1...) are refused before anything opens them,
// so no read or write ever waits on a console or a port.

#include <share.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <random>
#include <string>

#include "model/file_system.h"

namespace kaldur {

namespace {

// Sets errno from a Windows error; -1 for the caller to return.
int FailWith(DWORD windowsError) {
  switch (windowsError) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      errno = ENOENT;
      break;
    case ERROR_ACCESS_DENIED:
      errno = EACCES;
      break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      errno = EBUSY;  // another program (the game) holds the file open
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      errno = ENOSPC;
      break;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      errno = EEXIST;
      break;
    default:
      errno = EIO;
  }
  return -1;
}

int FailWithLastError() { return FailWith(::GetLastError()); }

// Opens through the C runtime, which reports a file another program holds open as EACCES, like a
// read-only one: the Windows error it keeps beside errno tells the two apart.
int OpenWithRuntime(const wchar_t* name, int runtimeFlags) {
  int fd = -1;
  _doserrno = 0;
  // Shared for reading, writing and deleting: the game may read a save while the editor does.
  const errno_t error = ::_wsopen_s(&fd, name, runtimeFlags, _SH_DENYNO, _S_IREAD | _S_IWRITE);
  if (error == 0) return fd;
  const unsigned long windowsError = _doserrno;
  if (windowsError == ERROR_SHARING_VIOLATION || windowsError == ERROR_LOCK_VIOLATION)
    return FailWith(windowsError);
  errno = error;
  return -1;
}

// Whether the last part of `path` is a name Windows gives a device, with or without extension.
bool IsDeviceName(const std::filesystem::path& path) {
  std::wstring stem = path.filename().wstring();
  stem = stem.substr(0, stem.find(L'.'));
  while (!stem.empty() && (stem.back() == L' ' || stem.back() == L':')) stem.pop_back();
  for (wchar_t& c : stem) c = static_cast<wchar_t>(::towupper(c));
  static const wchar_t* const kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  for (const wchar_t* device : kDevices)
    if (stem == device) return true;
  return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) &&
         stem[3] >= L'0' && stem[3] <= L'9';
}

int ToRuntimeFlags(int flags) {
  int runtime = _O_BINARY | _O_NOINHERIT;
  if ((flags & O_ACCMODE) == O_WRONLY) runtime |= _O_WRONLY;
  if ((flags & O_ACCMODE) == O_RDWR) runtime |= _O_RDWR;
  if (flags & O_CREAT) runtime |= _O_CREAT;
  if (flags & O_EXCL) runtime |= _O_EXCL;
  if (flags & O_TRUNC) runtime |= _O_TRUNC;
  return runtime;
}

class WindowsFileSystem final : public FileSystem {
 public:
  int Open(const std::filesystem::path& path, int flags) override {
    if (IsDeviceName(path)) {
      errno = ENXIO;
      return -1;
    }
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      errno = EISDIR;  // folders are never opened as files (nor flushed: NTFS needs no folder sync)
      return -1;
    }
    if (flags & O_DIRECTORY) {
      errno = ENOTDIR;
      return -1;
    }
    return OpenWithRuntime(path.c_str(), ToRuntimeFlags(flags));
  }
  int Close(int fd) override { return ::_close(fd); }
  ssize_t Read(int fd, void* buffer, std::size_t count) override {
    return ::_read(fd, buffer, static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX)));
  }
  ssize_t Write(int fd, const void* buffer, std::size_t count) override {
    return ::_write(fd, buffer, static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX)));
  }
  ssize_t ReadAt(int fd, void* buffer, std::size_t count, std::uint64_t offset) override {
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) {
      errno = EBADF;
      return -1;
    }
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    if (!::ReadFile(handle, buffer, static_cast<DWORD>(std::min<std::size_t>(count, INT_MAX)), &got,
                    &at))
      return ::GetLastError() == ERROR_HANDLE_EOF ? 0 : FailWithLastError();
    return static_cast<ssize_t>(got);
  }
  int Fstat(int fd, struct stat* st) override { return ::_fstat64(fd, st); }
  int Stat(const std::filesystem::path& path, struct stat* st) override {
    if (IsDeviceName(path)) {
      *st = {};
      st->st_mode = _S_IFCHR;
      return 0;
    }
    return ::_wstat64(path.c_str(), st);
  }
  // Windows links are rare and followed by every program: the file layer sees the file.
  int Lstat(const std::filesystem::path& path, struct stat* st) override { return Stat(path, st); }
  int Access(const std::filesystem::path& path, int mode) override {
    return ::_waccess(path.c_str(), mode & 06);
  }
  int Mkostemp(std::filesystem::path& pattern, int) override {
    std::wstring name = pattern.wstring();
    if (name.size() < 6 || name.compare(name.size() - 6, 6, L"XXXXXX") != 0) {
      errno = EINVAL;
      return -1;
    }
    static const wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
      for (std::size_t i = name.size() - 6; i < name.size(); ++i)
        name[i] = kLetters[random() % (sizeof kLetters / sizeof *kLetters - 1)];
      const int fd =
          OpenWithRuntime(name.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT);
      if (fd >= 0) {
        pattern = name;
        return fd;
      }
      if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
  }
  // A new file has the user's permissions; read-only files are refused before a save.
  int Fchmod(int, mode_t) override { return 0; }
  int Fchown(int, uid_t, gid_t) override { return 0; }
  int Fsync(int fd) override {
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) {
      errno = EBADF;
      return -1;
    }
    return ::FlushFileBuffers(handle) ? 0 : FailWithLastError();
  }
  int Ftruncate(int fd, off_t length) override {
    const errno_t error = ::_chsize_s(fd, length);
    if (error != 0) {
      errno = error;
      return -1;
    }
    return 0;
  }
  // The new content replaces the file in one step, written through to the disk. A file another
  // program holds open cannot be replaced, and Windows says so as it says "access denied": a
  // target that is not read-only is taken to be in use.
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return 0;
    const DWORD error = ::GetLastError();
    const DWORD target = ::GetFileAttributesW(to.c_str());
    if (error == ERROR_ACCESS_DENIED && target != INVALID_FILE_ATTRIBUTES &&
        !(target & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
      return FailWith(ERROR_SHARING_VIOLATION);
    return FailWith(error);
  }
  int Unlink(const std::filesystem::path& path) override {
    return ::DeleteFileW(path.c_str()) ? 0 : FailWithLastError();
  }
};

}  // namespace

FileSystem& SystemFiles() {
  static WindowsFileSystem system;
  return system;
}

}  // namespace kaldur
