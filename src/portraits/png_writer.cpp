/*
 * Builds a portrait's PNG file in memory. EncodePng lays out the pixel rows, StoredZlib wraps them
 * in a zlib stream, and PutChunk frames header, image data and end marker in that order. Two
 * checksums guard the result: Adler-32 over the raw rows inside the stream, CRC-32 over each
 * chunk's type and data.
 */
#include "portraits/png_writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace kaldur::portraits {

namespace {

// The largest block a stored deflate block can hold.
constexpr std::size_t kStoredBlockLimit = 65535;

// The table is built on the first call and shared by later ones. Bits are taken lowest first,
// which is why the polynomial is in its reversed form and the register shifts right.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFU;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFU;
}

// Both sums stay below 65521, so each fits its 16-bit half of the result. A single byte 1 gives a
// = 2 and b = 2, hence 0x00020002; no bytes give 1.
std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Appends a chunk: its length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
  // The length counts the data alone, so IEND writes 0 here.
  PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  // An offset, not a pointer: the inserts below may reallocate `out`.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian32(out, Crc32(out.data() + typeAt, out.size() - typeAt));
}

// A zlib stream holding `raw` in stored deflate blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> out = {0x78, 0x01};  // deflate, 32 KiB window; no dictionary
  std::size_t at = 0;
  // Testing at the end gives empty input its one final block too. A 64 × 80 portrait has 80 × (1 +
  // 3 × 64) = 15440 raw bytes, which fit in a single block.
  do {
    const std::size_t size = std::min(kStoredBlockLimit, raw.size() - at);
    const bool last = at + size == raw.size();
    const auto length = static_cast<std::uint16_t>(size);
    const auto complement = static_cast<std::uint16_t>(~length);
    // Length and complement go low byte first, unlike the big-endian numbers elsewhere in the
    // file: 15440 is 0x3C50, written 50 3C, then AF C3.
    out.insert(out.end(),
               {static_cast<std::uint8_t>(last ? 1 : 0),  // BFINAL, BTYPE 00
                static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                static_cast<std::uint8_t>(complement), static_cast<std::uint8_t>(complement >> 8)});
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
  } while (at < raw.size());
  PutBigEndian32(out, Adler32(raw));
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Portrait& portrait) {
  // Each row: filter type 0 (none), then red, green, blue of every pixel.
  std::vector<std::uint8_t> raw;
  raw.reserve(std::size_t{kFaceHeight} * (1 + 3 * kFaceWidth));
  for (int y = 0; y < kFaceHeight; ++y) {
    raw.push_back(0);
    for (int x = 0; x < kFaceWidth; ++x) {
      const std::uint32_t rgb = portrait.ColourAt(x, y);
      raw.insert(raw.end(), {static_cast<std::uint8_t>(rgb >> 16),
                             static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)});
    }
  }
  std::vector<std::uint8_t> header;
  PutBigEndian32(header, kFaceWidth);
  PutBigEndian32(header, kFaceHeight);
  // Bit depth 8, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
  header.insert(header.end(), {8, 2, 0, 0, 0});

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace kaldur::portraits
