// Arbitrary bytes through the text converters: the character table's three conversions, in place
// and on a copy; stored names to UTF-8 and typed UTF-8 back to stored names; GBK to Unicode and
// back (the same bytes read as UTF-16 for the way back too).
//
// In place, a text never grows, stays terminated within its buffer and leaves the bytes past its
// end alone; the copy gives the same text. Every UTF-8 result is well formed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "charset/char_table.h"
#include "charset/gbk_text.h"
#include "charset/name_text.h"

namespace {

using namespace kaldur;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

std::size_t TextLength(const char* text, std::size_t capacity) {
  const void* nul = std::memchr(text, 0, capacity);
  return nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : capacity;
}

// Well-formed UTF-8: shortest forms, no surrogates, nothing past U+10FFFF; and no NUL.
bool IsUtf8WithoutNul(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead == 0) return false;
    const int length = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    if (length == 0 || text.size() - at < static_cast<std::size_t>(length)) return false;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      c = c << 6 | (next & 0x3F);
    }
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
      return false;
    at += static_cast<std::size_t>(length);
  }
  return true;
}

using InPlace = char* (*)(char*, std::size_t);
using Copying = std::string (*)(std::string_view);

void CheckConverter(std::string_view input, InPlace inPlace, Copying copying) {
  const std::size_t capacity = input.size();
  // Exactly the input's size, so that a write past the buffer is caught.
  const auto buffer = std::make_unique<char[]>(std::max<std::size_t>(capacity, 1));
  std::memcpy(buffer.get(), input.data(), capacity);
  const std::size_t before = TextLength(buffer.get(), capacity);
  Check(inPlace(buffer.get(), capacity) == buffer.get());
  const std::size_t after = TextLength(buffer.get(), capacity);
  Check(after <= before);
  Check(std::memcmp(buffer.get() + before, input.data() + before, capacity - before) == 0);
  if (after < before) Check(std::memchr(buffer.get() + after, 0, before - after) != nullptr);
  Check(copying(input) == std::string_view(buffer.get(), after));
}

// The bytes as UTF-16 (little-endian), a lone surrogate kept as it is.
std::u32string FromUtf16(std::string_view bytes) {
  std::u32string text;
  auto unit = [&](std::size_t at) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[at]) |
                                 static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    char32_t c = unit(at);
    if (c >= 0xD800 && c <= 0xDBFF && at + 3 < bytes.size()) {
      const char32_t low = unit(at + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        at += 2;
      }
    }
    text += c;
  }
  return text;
}

// A text that UnicodeToGbk takes comes back from its GBK bytes unchanged; one that it refuses
// names exactly the characters it has no code for.
void CheckToGbk(std::u32string_view text) {
  std::u32string unmapped;
  const std::optional<std::string> gbk = UnicodeToGbk(text, &unmapped);
  if (gbk) {
    Check(unmapped.empty());
    Check(gbk->find('\0') == std::string::npos && GbkToUnicode(*gbk) == text);
    return;
  }
  Check(!unmapped.empty());
  for (std::size_t i = 0; i < unmapped.size(); ++i) {
    Check(text.find(unmapped[i]) != std::u32string_view::npos);
    Check(unmapped.find(unmapped[i]) == i);
    Check(!UnicodeToGbk(std::u32string_view(&unmapped[i], 1)));
  }
}

void CheckTyped(std::string_view utf8) {
  const TypedName typed = Utf8NameToBig5(utf8);
  if (typed.Fault == TypedName::Problem::None) {
    Check(typed.Character.empty() && typed.Big5.find('\0') == std::string::npos);
  } else {
    Check(typed.Big5.empty() && !typed.Character.empty());
    Check(IsUtf8WithoutNul(typed.Character) || typed.Character == std::string_view("\0", 1));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = LoadCharTable();
  Check(loaded);
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  CheckConverter(input, Big5ToGbk, Big5ToGbk);
  CheckConverter(input, GbkToBig5, GbkToBig5);
  CheckConverter(input, JisToBig5, JisToBig5);

  const std::string shown = Big5NameToUtf8(input);
  Check(IsUtf8WithoutNul(shown));
  CheckTyped(shown);
  CheckTyped(input);

  const std::u32string decoded = GbkToUnicode(input);
  Check(decoded.size() <= input.find('\0') && decoded.find(U'\0') == std::u32string::npos);
  CheckToGbk(decoded);
  CheckToGbk(FromUtf16(input));
  return 0;
}
