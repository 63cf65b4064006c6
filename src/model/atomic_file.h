#pragma once
// Whole-file reads and crash-safe whole-file replacement.

#include <cstdint>
#include <filesystem>
#include <optional>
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

}  // namespace kaldur
