// UTF-8 output at the code points where its length changes, what cannot be encoded, and the
// way back.

#include <gtest/gtest.h>

#include <string>

#include "charset/gbk_text.h"

namespace kaldur {
namespace {

TEST(Utf8Lengths, EachCodePointAtItsBoundary) {
  const struct {
    char32_t CodePoint;
    std::string Expected;
  } cases[] = {
      {0x0000, std::string(1, '\0')},
      {0x0041, "\x41"},
      {0x007F, "\x7F"},
      {0x0080, "\xC2\x80"},
      {0x00FF, "\xC3\xBF"},
      {0x07FF, "\xDF\xBF"},
      {0x0800, "\xE0\xA0\x80"},
      {0xD7FF, "\xED\x9F\xBF"},
      {0xD800, "\xEF\xBF\xBD"},  // surrogates are no characters: U+FFFD
      {0xDFFF, "\xEF\xBF\xBD"},
      {0xE000, "\xEE\x80\x80"},
      {0xFFFD, "\xEF\xBF\xBD"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0x110000, "\xEF\xBF\xBD"},  // past the last code point: U+FFFD
      {0xFFFFFFFF, "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    const std::u32string character(1, c.CodePoint);
    EXPECT_EQ(ToUtf8(character), c.Expected)
        << "U+" << std::hex << static_cast<uint32_t>(c.CodePoint);
    const bool replaced = c.Expected == "\xEF\xBF\xBD" && c.CodePoint != 0xFFFD;
    if (!replaced) {
      EXPECT_EQ(FromUtf8(c.Expected), character)
          << "back from U+" << std::hex << static_cast<uint32_t>(c.CodePoint);
    }
  }
}

TEST(Utf8Lengths, NeighboursAcrossABoundaryKeepTheirOwnLengths) {
  EXPECT_EQ(ToUtf8(U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"),
            "\x7F"
            "\xC2\x80"
            "\xDF\xBF"
            "\xE0\xA0\x80"
            "\xEF\xBF\xBF"
            "\xF0\x90\x80\x80"
            "\xF4\x8F\xBF\xBF");
}

}  // namespace
}  // namespace kaldur
