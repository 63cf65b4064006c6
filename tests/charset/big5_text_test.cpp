// Big5 codes to and from Unicode, as code page 950 converts them.

#include "charset/big5_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <iterator>

namespace kaldur {
namespace {

// The code of the bytes `lead` `trail` (first byte in the low byte).
constexpr uint16_t Code(uint8_t lead, uint8_t trail) {
  return static_cast<uint16_t>(lead | trail << 8);
}

struct Choice {
  char32_t CodePoint;
  uint16_t Written, Other;
};

// The code points two codes decode to, with the code Windows writes and the other one.
constexpr Choice kChoices[] = {
    {U'\u2550', Code(0xF9, 0xF9), Code(0xA2, 0xA4)},  // ═
    {U'\u255E', Code(0xF9, 0xE9), Code(0xA2, 0xA5)},  // ╞
    {U'\u2561', Code(0xF9, 0xEB), Code(0xA2, 0xA7)},  // ╡
    {U'\u256A', Code(0xF9, 0xEA), Code(0xA2, 0xA6)},  // ╪
    {U'\u256D', Code(0xA2, 0x7E), Code(0xF9, 0xFA)},  // ╭
    {U'\u256E', Code(0xA2, 0xA1), Code(0xF9, 0xFB)},  // ╮
    {U'\u256F', Code(0xA2, 0xA3), Code(0xF9, 0xFD)},  // ╯
    {U'\u2570', Code(0xA2, 0xA2), Code(0xF9, 0xFC)},  // ╰
    {U'十', Code(0xA4, 0x51), Code(0xA2, 0xCC)},      // U+5341
    {U'卅', Code(0xA4, 0xCA), Code(0xA2, 0xCE)},      // U+5345
};

TEST(Big5Text, KnownCodes) {
  struct Case {
    uint16_t Code;
    char32_t CodePoint;
  };
  const Case cases[] = {
      {Code(0xB6, 0xB3), U'雲'},
      {Code(0xBB, 0xAF), U'趙'},
      {Code(0xB3, 0xC7), U'傑'},
      {Code(0xB6, 0xC7), U'傳'},
      {Code(0xA8, 0xC3), U'並'},
      {Code(0xBA, 0xDE), U'管'},
      {Code(0xA4, 0xAD), U'五'},
      {Code(0xBC, 0x42), U'劉'},
      {Code(0xB3, 0xC6), U'備'},
      {Code(0xA4, 0x61), U'兀'},
      {Code(0xC9, 0x4A), U'\uFA0C'},  // the other 兀, decoded to its compatibility ideograph
      {Code(0xA1, 0x40), U'\u3000'},  // ideographic space, first of the standard area
      {Code(0xA1, 0x45), U'\u2027'},
      {Code(0xA1, 0x50), U'\u00B7'},
      {Code(0xA3, 0xBF), U'\u02CB'},  // last symbol before the unassigned cells
      {Code(0xA3, 0xE1), U'\u20AC'},  // the euro sign, amid them
      {Code(0xC6, 0x7E), U'\u7C72'},
      {Code(0xF9, 0xD5), U'\u9F98'},
      {Code(0xF9, 0xD6), U'\u7881'},  // the extension at the end of row F9
      {Code(0xF9, 0xFE), U'\u2593'},
      // The user-defined areas, each running on from the one before.
      {Code(0xFA, 0x40), U'\uE000'},
      {Code(0xFE, 0xFE), U'\uE310'},
      {Code(0x8E, 0x40), U'\uE311'},
      {Code(0xA0, 0xFE), U'\uEEB7'},
      {Code(0x81, 0x40), U'\uEEB8'},
      {Code(0x8D, 0xFE), U'\uF6B0'},
      {Code(0xC6, 0xA1), U'\uF6B1'},
      {Code(0xC8, 0xFE), U'\uF848'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.Code);
    EXPECT_EQ(Big5CodeToUnicode(c.Code), c.CodePoint);
    EXPECT_EQ(UnicodeToBig5Code(c.CodePoint), c.Code);
  }
}

TEST(Big5Text, CodesThatDecodeToNothing) {
  const uint16_t codes[] = {
      0x0000,           0x0041,           Code(0x41, 0x42),  // single bytes
      Code(0x80, 0x40), Code(0xFF, 0x40), Code(0x40, 0xA4),  // no lead byte
      Code(0xA4, 0x3F), Code(0xA4, 0x7F), Code(0xA4, 0x80), Code(0xA4, 0xA0),
      Code(0xA4, 0xFF), Code(0xA4, 0x00),                                      // no trail byte
      Code(0xA3, 0xC0), Code(0xA3, 0xE0), Code(0xA3, 0xE2), Code(0xA3, 0xFE),  // unassigned
  };
  for (const uint16_t code : codes) EXPECT_EQ(Big5CodeToUnicode(code), 0) << std::hex << code;
}

TEST(Big5Text, CharactersWithoutACode) {
  const char32_t characters[] = {
      U'\0',
      U'A',
      U'~',
      U'\u0080',  // the single byte 80
      U'\uF8F8',  // the single byte FF
      U'简',      // simplified only
      U'\u00A2',  // written as A2 46 only as a best fit: that code decodes to U+FFE0
      U'\u2022',  // best fit A1 45, which decodes to U+2027
      U'\uFFFD',
      U'\uF849',      // the private-use code point after the user-defined areas
      U'\U000296F2',  // an ideograph beyond the Basic Multilingual Plane, low bits those of 雲
      U'\U00020000',
      U'\U0010FFFF',
      char32_t{0x110000},
      char32_t{0xFFFFFFFF},
  };
  for (const char32_t c : characters) {
    EXPECT_EQ(UnicodeToBig5Code(c), 0) << "U+" << std::hex << static_cast<uint32_t>(c);
  }
}

TEST(Big5Text, SharedCodePointsTakeTheCodeWindowsWrites) {
  for (const Choice& choice : kChoices) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<uint32_t>(choice.CodePoint));
    EXPECT_EQ(Big5CodeToUnicode(choice.Written), choice.CodePoint);
    EXPECT_EQ(Big5CodeToUnicode(choice.Other), choice.CodePoint);
    EXPECT_EQ(UnicodeToBig5Code(choice.CodePoint), choice.Written);
  }
}

TEST(Big5Text, EveryDecodedCodeGoesBack) {
  int decoded = 0;
  for (int code = 0; code <= 0xFFFF; ++code) {
    const char32_t c = Big5CodeToUnicode(static_cast<uint16_t>(code));
    if (c == 0) continue;
    ++decoded;
    uint16_t expected = static_cast<uint16_t>(code);
    for (const Choice& choice : kChoices) {
      if (choice.Other == code) expected = choice.Written;
    }
    ASSERT_EQ(UnicodeToBig5Code(c), expected) << std::hex << code;
  }
  // 126 lead bytes 81..FE with 157 trail bytes each, less the 62 unassigned cells A3 C0..A3 FE.
  EXPECT_EQ(decoded, 126 * 157 - 62);
}

TEST(Big5Text, EveryCodeWrittenDecodesToItsCharacter) {
  int written = 0;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    const uint16_t code = UnicodeToBig5Code(c);
    if (code == 0) continue;
    ++written;
    ASSERT_EQ(Big5CodeToUnicode(code), c) << "U+" << std::hex << static_cast<uint32_t>(c);
  }
  EXPECT_EQ(written, 126 * 157 - 62 - static_cast<int>(std::size(kChoices)));
}

}  // namespace
}  // namespace kaldur
