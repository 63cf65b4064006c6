#pragma once
// A game archive opened for reading. Archives are outside input: only a regular file is opened
// (a FIFO or a device never blocks the editor), and a read answers false instead of reaching
// past the file's end.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace kaldur::portraits {

class ArchiveFile {
 public:
  ArchiveFile() = default;
  ~ArchiveFile();
  ArchiveFile(ArchiveFile&& other) noexcept;
  ArchiveFile& operator=(ArchiveFile&& other) noexcept;
  ArchiveFile(const ArchiveFile&) = delete;
  ArchiveFile& operator=(const ArchiveFile&) = delete;

  // Opens `path` when it is a readable regular file; otherwise the handle stays empty.
  static ArchiveFile Open(const std::filesystem::path& path);

  // Why `path` does not open as an archive: the system's reason, or what kind of entry it is.
  static std::string WhyNotOpen(const std::filesystem::path& path);

  bool IsOpen() const { return fd_ >= 0; }
  std::uint64_t Size() const { return size_; }  // as it was when opened

  // Fills `out` from byte `offset`; false when the handle is empty or the bytes are not all
  // there (past the end when opened, or the file has shrunk since).
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;

  // A little-endian signed 32-bit number at `offset`.
  bool ReadInt32At(std::uint64_t offset, std::int32_t& value) const;

  void Close();

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace kaldur::portraits
