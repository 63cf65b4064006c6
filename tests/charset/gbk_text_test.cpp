// GBK text to and from Unicode.

#include "charset/gbk_text.h"

#include <gtest/gtest.h>

#include <string>

#include "charset/char_table.h"
#include "charset/gbk_unicode_table.h"

namespace kaldur {
namespace {

// The first byte of the text sits in the low half of the code, so 0xA7B8 gives B8 A7. A code below
// 0x100 gives a single byte.
std::string Bytes(uint16_t code) {
  std::string bytes(1, static_cast<char>(code & 0xFF));
  if (code >> 8) bytes += static_cast<char>(code >> 8);
  return bytes;
}

TEST(GbkText, KnownCodes) {
  struct Case {
    const char* Gbk;
    char32_t Expected;
  };
  // The user-defined areas number on from one another: AA A1..AF FE holds 6 x 94 = 564 (0x234)
  // codes, so F8 A1 starts at U+E234. Its 7 x 94 = 658 codes put A1 40 at U+E4C6.
  const Case cases[] = {
      {"\xA1\xA1", U'\u3000'},  // ideographic space, first of the GB2312 region
      {"\xB8\xA7", U'抚'},     {"\xA3\xA4", U'￥'},     {"\xA8\xA4", U'à'},
      {"\xE9\x46", U'镕'},     {"\xAA\xA1", U'\uE000'},  // user-defined area AA A1..AF FE
      {"\xF8\xA1", U'\uE234'},                           // user-defined area F8 A1..FE FE
      {"\xFE\xFE", U'\uE4C5'}, {"\xA1\x40", U'\uE4C6'},  // user-defined area A1 40..A7 A0
      {"\xA7\xA0", U'\uE765'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Gbk);
    EXPECT_EQ(GbkToUnicode(c.Gbk), std::u32string(1, c.Expected));
    EXPECT_EQ(UnicodeToGbk(std::u32string(1, c.Expected)), c.Gbk);
  }
}

TEST(GbkText, EveryCodeOfTheBlocksGoesThereAndBack) {
  int codes = 0;
  for (const GbkBlock& block : kGbkBlocks) {
    for (int lead = block.FirstLead; lead <= block.LastLead; ++lead) {
      for (int trail = block.FirstTrail; trail <= block.LastTrail; ++trail) {
        // 7F is no second byte: the trails 40..A0 are 97 values but 96 codes.
        if (trail == 0x7F) continue;
        ++codes;
        // The braces make a text of these two bytes; parentheses would take the first as a repeat
        // count.
        const std::string gbk{static_cast<char>(lead), static_cast<char>(trail)};
        const auto text = GbkToUnicode(gbk);
        // Stops the test at the first bad code and keeps text[0] within bounds.
        ASSERT_EQ(text.size(), 1u) << std::hex << lead << ' ' << trail;
        ASSERT_NE(text[0], kReplacementCharacter) << std::hex << lead << ' ' << trail;
        ASSERT_EQ(UnicodeToGbk(text), gbk) << std::hex << lead << ' ' << trail;
      }
    }
  }
  // Also fails if the table is empty or loses a block, which the loops alone would pass.
  EXPECT_EQ(codes, 9509);  // 94 x 94 + 1 + 7 x 96
}

TEST(GbkText, EveryCodeOfTheCharTablesGbkColumnDecodes) {
  ASSERT_TRUE(LoadCharTable());
  for (const uint16_t code : LoadedCharTable()->Column(CharSet::Gbk)) {
    if (code == kNoCounterpart) continue;
    const auto text = GbkToUnicode(Bytes(code));
    ASSERT_EQ(text.size(), 1u) << std::hex << code;
    EXPECT_NE(text[0], kReplacementCharacter) << std::hex << code;
  }
}

TEST(GbkText, TextsWithOtherBytes) {
  struct Case {
    // A std::string, since a const char* would lose the bytes behind an embedded NUL before the
    // call.
    std::string Gbk;
    std::u32string Expected;
  };
  const Case cases[] = {
      {"Liu \xC1\xF5", U"Liu 刘"},
      {"\x84\xA2\xB8\xA7",
       U"\uFFFD抚"},                  // 劉 lies in GBK's extension area, outside the codes shown
      {"\xB8\xA7\xB8", U"抚\uFFFD"},  // lead byte without its second byte
      {std::string("\xB8\xA7\0\xB8\xA7", 5), U"抚"},
      {"", U""},
  };
  for (const auto& c : cases) EXPECT_EQ(GbkToUnicode(c.Gbk), c.Expected);
}

TEST(GbkText, TypedCharactersWithoutACodeAreListed) {
  struct Case {
    std::u32string Text;
    std::optional<std::string> Expected;
    std::u32string Unmapped;
  };
  // One character without a code leaves the whole text without a result. NUL counts as such a
  // character.
  const Case cases[] = {
      {U"刘备", "\xC1\xF5\xB1\xB8", U""},
      {U"Zhao 镕", "Zhao \xE9\x46", U""},
      {U"劉劉a備", std::nullopt, U"劉備"},  // traditional forms outside GB2312, each listed once
      {U"a\U0001F600", std::nullopt, U"\U0001F600"},
      {std::u32string(U"a\0b", 3), std::nullopt, std::u32string(1, U'\0')},
  };
  for (const auto& c : cases) {
    // Filled beforehand to show that the call replaces the list, even with an empty one on
    // success.
    std::u32string unmapped = U"left over";
    EXPECT_EQ(UnicodeToGbk(c.Text, &unmapped), c.Expected);
    EXPECT_EQ(unmapped, c.Unmapped);
  }
}

TEST(GbkText, Utf8) {
  EXPECT_EQ(ToUtf8(U"a抚\u00E0\U0001F600"), "a\xE6\x8A\x9A\xC3\xA0\xF0\x9F\x98\x80");
  // A lone surrogate has no UTF-8 form and comes out as U+FFFD. A literal cannot spell it, hence
  // the constructor.
  EXPECT_EQ(ToUtf8(std::u32string(1, 0xD800)), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace kaldur
