#pragma once
// Whole-file reads and crash-safe whole-file replacement.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kaldur {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  std::string* error);

// Whether the user may change the file (its permission bits are honoured even for root).
bool IsWritableFile(const std::filesystem::path& path, std::string* error);

// Writes `bytes` to a temporary file beside `target`, flushes it to disk and renames it over
// `target`, so that `target` holds either its old or its new content, never a part. The new
// file takes the permissions of `permissionsFrom` (a symbolic link is followed to its file).
bool ReplaceFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                           const std::filesystem::path& permissionsFrom, std::string* error);

}  // namespace kaldur
