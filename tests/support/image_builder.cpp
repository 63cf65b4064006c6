/*
 * Makes byte vectors of a given size, sets values at chosen offsets and puts the result on disk in
 * a private folder. Multi-byte values are stored and read lowest byte first, and the accessors go
 * through at(), so an offset past the end throws std::out_of_range. The free functions compare two
 * byte vectors and make a huge file cheaply.
 */
#include "image_builder.h"

#ifdef _WIN32
#include <windows.h>
#include <winioctl.h>
#endif

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "model/own_files.h"

namespace kaldur::test {

Image Image::SaveA() { return OfSize(279248); }
Image Image::SaveB() { return OfSize(281389); }
Image Image::Scenario() { return OfSize(71095); }

Image Image::OfSize(std::size_t size, uint8_t fill) {
  return Image{std::vector<uint8_t>(size, fill)};
}

Image Image::Random(std::size_t size, uint32_t seed) {
  Image image = OfSize(size);
  // The same seed gives the same bytes, as the unsigned arithmetic wraps modulo 2^32. Bits 16 to
  // 23 are taken because the low bits of such a generator repeat quickly. Seed 1 becomes
  // 1103527590, whose byte is 198.
  for (auto& b : image.Bytes) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<uint8_t>(seed >> 16);
  }
  return image;
}

Image& Image::U8(std::size_t at, uint8_t v) {
  Bytes.at(at) = v;
  return *this;
}

// 0x1234 at offset 10 stores 0x34 at 10 and 0x12 at 11.
Image& Image::U16(std::size_t at, uint16_t v) {
  Bytes.at(at) = static_cast<uint8_t>(v);
  Bytes.at(at + 1) = static_cast<uint8_t>(v >> 8);
  return *this;
}

Image& Image::U32(std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) Bytes.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
  return *this;
}

Image& Image::Put(std::size_t at, const std::vector<uint8_t>& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) Bytes.at(at + i) = bytes[i];
  return *this;
}

uint16_t Image::At16(std::size_t at) const {
  return static_cast<uint16_t>(Bytes.at(at) | Bytes.at(at + 1) << 8);
}

uint32_t Image::At32(std::size_t at) const {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | Bytes.at(at + i);
  return v;
}

TempFolder::TempFolder() {
  std::string error;
  const auto folder = MakePrivateFolder("kaldur-test-", &error);
  if (!folder) throw std::runtime_error("no temporary folder: " + error);
  path_ = *folder;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Entries can't be removed from a folder that a test left without write permission. The
  // error_code overloads keep filesystem errors from throwing out of the destructor.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::Write(const std::string& name, const Image& image) const {
  auto file = path_ / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(image.Bytes.data()),
            static_cast<std::streamsize>(image.Bytes.size()));
  return file;
}

std::vector<uint8_t> TempFolder::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::size_t> DifferingOffsets(const std::vector<uint8_t>& a,
                                          const std::vector<uint8_t>& b) {
  std::vector<std::size_t> out;
  // Only the common length is compared: {1, 2} against {1, 2, 3} gives an empty list.
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) out.push_back(i);
  return out;
}

void MakeSparseFile(const std::filesystem::path& file, std::uintmax_t size) {
#ifdef _WIN32
  // The runtime's resize stops at 2 GiB, and NTFS makes a file sparse only when asked.
  const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot make " + file.string());
  DWORD unused = 0;
  ::DeviceIoControl(handle, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &unused, nullptr);
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(size);
  // SetEndOfFile acts at the file pointer, so the pointer moves first. The result is kept so that
  // the handle is closed before a failure throws.
  const bool sized = ::SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(handle);
  ::CloseHandle(handle);
  if (!sized) throw std::runtime_error("cannot size " + file.string());
#else
  { std::ofstream(file).close(); }
  // resize_file needs an existing file, hence the empty one made just above.
  std::filesystem::resize_file(file, size);
#endif
}

}  // namespace kaldur::test
