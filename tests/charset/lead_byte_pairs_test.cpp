// Byte 0x80 is the first byte of a pair wherever it stands, in every converter and decoder:
// only bytes below it stand for themselves. A 0x80 in the middle of a text takes the byte after
// it as its second byte, so the pair that follows is not converted as a character.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charset/char_table.h"
#include "charset/gbk_text.h"
#include "charset/name_text.h"

namespace kaldur {
namespace {

struct Case {
  const char* What;
  std::string (*Convert)(std::string_view);
  std::string From;
  std::string Expected;
};

// GBK 抚 = B8 A7, Big5 撫 = BC BE, Shift-JIS 択 = 91 F0 (Big5 擇 = BE DC).
const Case kConverterCases[] = {
    {"GbkToBig5: 80 B8 is a pair of no row, A7 a last lone byte", GbkToBig5, "\x80\xB8\xA7",
     "\x80\xB8\xA7"},
    {"GbkToBig5: 0x80 after a converted pair", GbkToBig5, "\xB8\xA7\x80\xB8\xA7",
     "\xBC\xBE\x80\xB8\xA7"},
    {"GbkToBig5: 0x80 after ASCII", GbkToBig5, "ab\x80\xB8\xA7", "ab\x80\xB8\xA7"},
    {"GbkToBig5: 0x7F stands alone", GbkToBig5, "\x7F\xB8\xA7", "\x7F\xBC\xBE"},
    {"Big5ToGbk: 80 BC is a pair of no row", Big5ToGbk, "\x80\xBC\xBE", "\x80\xBC\xBE"},
    {"Big5ToGbk: 0x80 after a converted pair", Big5ToGbk, "\xBC\xBE\x80\xBC\xBE",
     "\xB8\xA7\x80\xBC\xBE"},
    {"Big5ToGbk: 0x7F stands alone", Big5ToGbk, "\x7F\xBC\xBE", "\x7F\xB8\xA7"},
    {"JisToBig5: 80 91 is a pair of no row", JisToBig5, "\x80\x91\xF0", "\x80\x91\xF0"},
    {"JisToBig5: 0x80 after a converted pair", JisToBig5, "\x91\xF0\x80\x91\xF0",
     "\xBE\xDC\x80\x91\xF0"},
    {"JisToBig5: 0x7F stands alone", JisToBig5, "\x7F\x91\xF0", "\x7F\xBE\xDC"},
};

TEST(LeadBytePairs, ConvertersPairA0x80WithTheNextByte) {
  ASSERT_TRUE(LoadCharTable());
  for (const auto& c : kConverterCases) EXPECT_EQ(c.Convert(c.From), c.Expected) << c.What;
}

TEST(LeadBytePairs, InPlaceConvertersPairA0x80WithTheNextByte) {
  ASSERT_TRUE(LoadCharTable());
  using InPlace = char* (*)(char*, std::size_t);
  const struct {
    const char* What;
    InPlace Convert;
    std::vector<uint8_t> Buffer, Expected;
  } cases[] = {
      {"GbkToBig5", GbkToBig5, {'x', 0x80, 0xB8, 0xA7, 0}, {'x', 0x80, 0xB8, 0xA7, 0}},
      {"Big5ToGbk", Big5ToGbk, {'x', 0x80, 0xBC, 0xBE, 0}, {'x', 0x80, 0xBC, 0xBE, 0}},
      {"JisToBig5", JisToBig5, {'x', 0x80, 0x91, 0xF0, 0}, {'x', 0x80, 0x91, 0xF0, 0}},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> buffer = c.Buffer;
    c.Convert(reinterpret_cast<char*>(buffer.data()), buffer.size());
    EXPECT_EQ(buffer, c.Expected) << c.What;
  }
}

TEST(LeadBytePairs, DecodersPairA0x80WithTheNextByte) {
  ASSERT_TRUE(LoadCharTable());
  // GBK: 80 B8 is no character, and A7 has no second byte.
  EXPECT_EQ(GbkToUnicode("\x80\xB8\xA7"), U"\uFFFD\uFFFD");
  EXPECT_EQ(GbkToUnicode("a\x80\xB8\xA7"), U"a\uFFFD\uFFFD");
  EXPECT_EQ(GbkToUnicode("\x7F\xB8\xA7"), U"\x7F抚");
  // Big5, as stored and as shown.
  EXPECT_EQ(Big5ToUtf8("\x80\xBC\xBE"), "\uFFFD\uFFFD");
  EXPECT_EQ(Big5ToUtf8("\xBC\xBE\x80\xBC\xBE"), "撫\uFFFD\uFFFD");
  EXPECT_EQ(Big5ToUtf8("\x7F\xBC\xBE"), "\x7F撫");
  EXPECT_EQ(Big5NameToUtf8("\x80\xBC\xBE"), "\uFFFD\uFFFD");
  EXPECT_EQ(Big5NameToUtf8("\xBC\xBE\x80\xBC\xBE"), "抚\uFFFD\uFFFD");
  EXPECT_EQ(Big5NameToUtf8("\x7F\xBC\xBE"), "\x7F抚");
}

}  // namespace
}  // namespace kaldur
