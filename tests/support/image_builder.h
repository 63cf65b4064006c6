#pragma once
// Builds save and scenario images byte by byte at literal offsets, and writes them to a
// temporary folder that lives as long as the builder's test.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kaldur::test {

struct Image {
  std::vector<uint8_t> Bytes;

  static Image SaveA();     // 279248 zero bytes
  static Image SaveB();     // 281389 zero bytes
  static Image Scenario();  // 71095 zero bytes: exactly the scenario layout
  static Image OfSize(std::size_t size, uint8_t fill = 0);
  static Image Random(std::size_t size, uint32_t seed);

  Image& U8(std::size_t at, uint8_t v);
  Image& U16(std::size_t at, uint16_t v);
  Image& U32(std::size_t at, uint32_t v);
  Image& Put(std::size_t at, const std::vector<uint8_t>& bytes);

  uint8_t At8(std::size_t at) const { return Bytes.at(at); }
  uint16_t At16(std::size_t at) const;
  uint32_t At32(std::size_t at) const;
};

// A fresh temporary folder, removed when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Write(const std::string& name, const Image& image) const;
  static std::vector<uint8_t> Read(const std::filesystem::path& file);

 private:
  std::filesystem::path path_;
};

// Makes `file` a file of `size` bytes that takes no room on the disk (any size, on Windows too).
void MakeSparseFile(const std::filesystem::path& file, std::uintmax_t size);

// Offsets in the file where two byte vectors differ.
std::vector<std::size_t> DifferingOffsets(const std::vector<uint8_t>& a,
                                          const std::vector<uint8_t>& b);

}  // namespace kaldur::test
