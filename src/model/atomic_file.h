#pragma once
// Whole-file reads and crash-safe whole-file replacement.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sys/types.h>
#include <span>
#include <string>
#include <vector>

namespace kaldur {

// The first `limit` bytes of the regular file at `path` (all of it without a limit), and in
// `size` its whole size. A FIFO, a device or a folder is refused without waiting on it.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  std::string* error,
                                                  std::uintmax_t limit = UINTMAX_MAX,
                                                  std::uintmax_t* size = nullptr);

// Whether the user may change the file (its permission bits are honoured even for root).
bool IsWritableFile(const std::filesystem::path& path, std::string* error);

// Writes `bytes` to a temporary file beside `target`, flushes it to disk and renames it over
// `target`, so that `target` holds either its old or its new content, never a part. The new
// file takes the permissions of `permissionsFrom` (a symbolic link is followed to its file).
bool ReplaceFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                           const std::filesystem::path& permissionsFrom, std::string* error);

// The same, but the new file takes the name `target` itself: a symbolic link or any other entry
// there is replaced, never followed. A folder there makes it fail.
bool ReplaceNameAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                           const std::filesystem::path& permissionsFrom, std::string* error);

// The same, for a file that takes the mode `mode` and the user's owner and group.
bool ReplaceNameAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                           mode_t mode, std::string* error);

// New content for the existing file `target` names (a symbolic link is followed to its file):
// a temporary file with the file's mode, owner and group renamed over it, so the file holds its
// old or its new content, never a part. Where a new file would lose something (the file has
// other hard links, or the new file cannot keep the owner, group or mode) the bytes are written
// in place instead; the caller makes sure a copy of the old content is on disk first. `inPlace`
// tells which way it went: written in place, a failure may leave the file half written.
bool RewriteFile(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                 std::string* error, bool* inPlace = nullptr);

// Removes the temporary files an interrupted save of `target` left beside it: named like its
// own (".<name>.XXXXXX"), regular, the user's, and unchanged for `age`, so another program's save
// in progress is never touched.
void RemoveStaleTemporaries(const std::filesystem::path& target,
                            std::chrono::seconds age = std::chrono::minutes(10));

}  // namespace kaldur
