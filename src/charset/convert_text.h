#pragma once
// The walk shared by the converters: rewrite a double-byte text in place, one character at a
// time, with the answers of a lookup.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kaldur {

// Length of the text in a buffer of `capacity` bytes: up to its NUL, or the whole buffer.
inline std::size_t TextLength(const char* text, std::size_t capacity) {
  const void* nul = std::memchr(text, 0, capacity);
  return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : capacity;
}

// `answer(code)` gives the counterpart of a two-byte code (first byte low), 0 when there is none.
template <class AnswerFn>
char* ConvertText(char* text, std::size_t capacity, AnswerFn answer) {
  auto* bytes = reinterpret_cast<unsigned char*>(text);
  std::size_t length = TextLength(text, capacity);
  // A lead byte in the last place has no second byte and stays as it is.
  for (std::size_t pos = 0; pos + 1 < length;) {
    if (bytes[pos] < 0x80) {
      ++pos;
      continue;
    }
    const uint16_t found = answer(static_cast<uint16_t>(bytes[pos] | bytes[pos + 1] << 8));
    if (found == 0) {
      pos += 2;
      continue;
    }
    bytes[pos] = static_cast<unsigned char>(found & 0xFF);
    const auto second = static_cast<unsigned char>(found >> 8);
    if (second != 0) {
      bytes[pos + 1] = second;
      pos += 2;
      continue;
    }
    // A single-byte answer: close up the text behind it.
    std::memmove(bytes + pos + 1, bytes + pos + 2, length - pos - 2);
    bytes[--length] = 0;
    pos += 1;
  }
  return text;
}

}  // namespace kaldur
