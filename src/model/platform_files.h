#pragma once
// The POSIX names the file layer is written in, for the platforms that lack some of them. On
// Windows (MinGW-w64) `struct stat` is the 64-bit `_stat64` (built with _FILE_OFFSET_BITS=64),
// file descriptors are the C runtime's, and what has no meaning there is a no-op flag or answer:
// no close-on-exec, non-blocking or no-follow opens, no owners (every file is the user's).

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include <io.h>

namespace kaldur {
using uid_t = int;
using gid_t = int;
}  // namespace kaldur
inline int geteuid() { return 0; }
inline int getegid() { return 0; }

#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
#ifndef O_NOCTTY
#define O_NOCTTY 0
#endif
#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif
#ifndef O_DIRECTORY
#define O_DIRECTORY 0x10000000  // never passed to the C runtime: the Windows calls refuse it
#endif
#ifndef W_OK
#define W_OK 2
#endif
#ifndef S_ISLNK
#define S_ISLNK(m) false
#endif
#ifndef S_ISSOCK
#define S_ISSOCK(m) false
#endif
#ifndef S_ISBLK
#define S_ISBLK(m) false
#endif
#ifndef S_ISFIFO
#define S_ISFIFO(m) (((m) & S_IFMT) == _S_IFIFO)
#endif
#else
#include <unistd.h>
#endif
