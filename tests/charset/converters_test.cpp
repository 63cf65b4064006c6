// Rewriting texts in place: Big5ToGbk, GbkToBig5, JisToBig5.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charset/char_table.h"
#include "charset/name_text.h"

namespace kaldur {
namespace {

using Converter = char* (*)(char*, std::size_t);
using Bytes = std::vector<uint8_t>;

struct Case {
  const char* What;
  Converter Convert;
  Bytes Buffer;  // the whole buffer handed over; its size is the capacity
  Bytes Expected;
};

const Case kCases[] = {
    {"ASCII only",
     GbkToBig5,
     {'L', 'i', 'u', ' ', 'B', 'e', 'i', 0},
     {'L', 'i', 'u', ' ', 'B', 'e', 'i', 0}},
    {"empty text", Big5ToGbk, {0, 0xBC, 0xBE}, {0, 0xBC, 0xBE}},
    {"a character GBK lacks becomes ??", Big5ToGbk, {0xCA, 0xEF, 0}, {'?', '?', 0}},
    {"GBK 抚 to Big5 撫", GbkToBig5, {0xB8, 0xA7, 0}, {0xBC, 0xBE, 0}},
    {"Big5 撫 to GBK 抚", Big5ToGbk, {0xBC, 0xBE, 0}, {0xB8, 0xA7, 0}},
    {"Shift-JIS 択呉 to Big5 擇吳",
     JisToBig5,
     {0x91, 0xF0, 0x8C, 0xE0, 0},
     {0xBE, 0xDC, 0xA7, 0x64, 0}},
    {"a code in no row keeps its bytes and the walk goes on",
     GbkToBig5,
     {0x84, 0xA2, 0xB8, 0xA7, 0},
     {0x84, 0xA2, 0xBC, 0xBE, 0}},
    {"neighbours of a converted pair are untouched",
     GbkToBig5,
     {'A', 0xB8, 0xA7, 'B', 0},
     {'A', 0xBC, 0xBE, 'B', 0}},
    {"bytes after the terminator are untouched",
     GbkToBig5,
     {0xB8, 0xA7, 0, 0xB8, 0xA7},
     {0xBC, 0xBE, 0, 0xB8, 0xA7}},
    // Single-byte answers: the byte is written and the rest of the text closes up.
    {"single-byte answer closes up",
     GbkToBig5,
     {0xA8, 0xA4, 0xB8, 0xA7, 'x', 0},
     {'A', 0xBC, 0xBE, 'x', 0, 0}},
    {"single-byte answers one after another",
     GbkToBig5,
     {0xA8, 0xA4, 0xA8, 0xA4, 0},
     {'A', 'A', 0, 0, 0}},
    {"single-byte answer in a full buffer ends terminated",
     GbkToBig5,
     {'a', 'b', 'c', 0xA8, 0xA4},
     {'a', 'b', 'c', 'A', 0}},
    // A lead byte with no second byte before the end of the text stays, and so does its terminator
    // (Shift-JIS 80 followed by the terminator would match the row of U+0080).
    {"last lead byte before the terminator", JisToBig5, {0x80, 0, 0x77}, {0x80, 0, 0x77}},
    {"last lead byte after a converted pair",
     JisToBig5,
     {0x91, 0xF0, 0x80, 0},
     {0xBE, 0xDC, 0x80, 0}},
    // A 5-byte name field without a NUL is read as its 5 bytes and nothing beyond.
    {"full name field", GbkToBig5, {0xB8, 0xA7, 0xB8, 0xA7, 0xB8}, {0xBC, 0xBE, 0xBC, 0xBE, 0xB8}},
    {"full name field ending in a pair",
     Big5ToGbk,
     {'a', 0xBC, 0xBE, 0xBC, 0xBE},
     {'a', 0xB8, 0xA7, 0xB8, 0xA7}},
};

TEST(Converters, RewriteTextsInPlaceWithinTheirBuffer) {
  ASSERT_TRUE(LoadCharTable());
  constexpr uint8_t kGuard = 0xEE;  // behind the buffer; must never change
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.What);
    Bytes storage = c.Buffer;
    storage.insert(storage.end(), 4, kGuard);
    char* text = reinterpret_cast<char*>(storage.data());
    EXPECT_EQ(c.Convert(text, c.Buffer.size()), text);
    EXPECT_EQ(Bytes(storage.begin(), storage.begin() + c.Buffer.size()), c.Expected);
    EXPECT_EQ(Bytes(storage.begin() + c.Buffer.size(), storage.end()), Bytes(4, kGuard));
  }
}

// Common characters keep their own counterpart: no earlier row that carries their code as a
// substitute (the symbol ㈤ carries Big5 五) or as a variant (筦 carries GBK 管) answers for them.
TEST(Converters, CommonCharactersAreAnsweredByTheirOwnRow) {
  ASSERT_TRUE(LoadCharTable());
  struct Text {
    const char* What;
    std::string (*Convert)(std::string_view);
    const char* From;
    const char* Expected;
  };
  const Text cases[] = {
      {"Big5 五 to GBK 五, not ㈤", Big5ToGbk, "\xA4\xAD", "\xCE\xE5"},
      {"Big5 七 to GBK 七, not ㈦", Big5ToGbk, "\xA4\x43", "\xC6\xDF"},
      {"Big5 六 to GBK 六, not ㈥", Big5ToGbk, "\xA4\xBB", "\xC1\xF9"},
      {"Big5 九 to GBK 九, not ㈨", Big5ToGbk, "\xA4\x45", "\xBE\xC5"},
      {"Big5 濱 to GBK 滨, not 浜", Big5ToGbk, "\xC0\xD8", "\xB1\xF5"},
      {"GBK 管 to Big5 管, not 筦", GbkToBig5, "\xB9\xDC", "\xBA\xDE"},
      {"GBK 绩 to Big5 績, not 勣", GbkToBig5, "\xBC\xA8", "\xC1\x5A"},
      {"GBK 雕 to Big5 雕, not 彫", GbkToBig5, "\xB5\xF1", "\xC0\x4A"},
      {"GBK 旗 to Big5 旗, not 旂", GbkToBig5, "\xC6\xEC", "\xBA\x58"},
      {"GBK 溯 to Big5 溯, not 泝", GbkToBig5, "\xCB\xDD", "\xB7\xB9"},
      {"GBK 蓑 to Big5 蓑, not 簑", GbkToBig5, "\xCB\xF2", "\xBB\x62"},
      {"GBK 逾 to Big5 逾, not 踰", GbkToBig5, "\xD3\xE2", "\xB9\x4F"},
      {"a name typed as 管五 is saved as Big5 管五", GbkToBig5, "\xB9\xDC\xCE\xE5",
       "\xBA\xDE\xA4\xAD"},
      {"a saved Big5 管五 is shown as 管五", Big5ToGbk, "\xBA\xDE\xA4\xAD", "\xB9\xDC\xCE\xE5"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Convert(c.From), c.Expected) << c.What;
}

// A character whose own row has no counterpart, while the other set holds its form, gets that
// form in its own lookup only (the table's one-way answers); the form still converts to its own
// counterpart the other way.
TEST(Converters, CharactersWithoutACounterpartInTheirRowGetTheirFormOneWay) {
  ASSERT_TRUE(LoadCharTable());
  struct Text {
    const char* What;
    std::string (*Convert)(std::string_view);
    const char* From;
    const char* Expected;
  };
  const Text cases[] = {
      {"Big5 傑 to GBK 杰", Big5ToGbk, "\xB3\xC7", "\xBD\xDC"},
      {"Big5 並 to GBK 并", Big5ToGbk, "\xA8\xC3", "\xB2\xA2"},
      {"Big5 係 to GBK 系", Big5ToGbk, "\xAB\x59", "\xCF\xB5"},
      {"Big5 佈 to GBK 布", Big5ToGbk, "\xA7\x47", "\xB2\xBC"},
      {"Big5 範 to GBK 范", Big5ToGbk, "\xBD\x64", "\xB7\xB6"},
      {"Shift-JIS 浜 to Big5 濱", JisToBig5, "\x95\x6C", "\xC0\xD8"},
      {"GBK 着 to Big5 著", GbkToBig5, "\xD7\xC5", "\xB5\xDB"},
      {"a name of several: Big5 傑並 to GBK 杰并", Big5ToGbk, "\xB3\xC7\xA8\xC3",
       "\xBD\xDC\xB2\xA2"},
      // The other way, each form keeps its own counterpart.
      {"GBK 杰 to Big5 杰, not 傑", GbkToBig5, "\xBD\xDC", "\xAA\x4E"},
      {"GBK 并 to Big5 并, not 並", GbkToBig5, "\xB2\xA2", "\xA6\x7D"},
      {"GBK 系 to Big5 系, not 係", GbkToBig5, "\xCF\xB5", "\xA8\x74"},
      {"GBK 布 to Big5 布, not 佈", GbkToBig5, "\xB2\xBC", "\xA5\xAC"},
      {"GBK 范 to Big5 范, not 範", GbkToBig5, "\xB7\xB6", "\xAD\x53"},
      {"Big5 濱 to GBK 滨, not 浜", Big5ToGbk, "\xC0\xD8", "\xB1\xF5"},
      {"Big5 著 to GBK 著, not 着", Big5ToGbk, "\xB5\xDB", "\xD6\xF8"},
      // 浜 is a Chinese character of its own: no form of 濱 in GBK.
      {"GBK 浜 has no Big5 counterpart", GbkToBig5, "\xE4\xBA", "??"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Convert(c.From), c.Expected) << c.What;
}

// A stored name shows through the rows' answers only: 傑 stays 傑, since a 杰 typed back would be
// stored as Big5 杰. A typed name takes the one-way answers too: 着 is stored as its 著.
TEST(Converters, NamesShowTheRowsAnswersAndStoreOneWayAnswers) {
  ASSERT_TRUE(LoadCharTable());
  const struct {
    const char* Stored;
    const char* Shown;
  } shown[] = {
      {"\xB3\xC7\xA8\xC3", "傑並"},
      {"\xBC\xBE\xB3\xC7", "抚傑"},
      {"\xC0\xD8", "滨"},
  };
  for (const auto& c : shown) EXPECT_EQ(Big5NameToUtf8(c.Stored), c.Shown) << c.Shown;
  const struct {
    const char* Typed;
    const char* Stored;
  } typed[] = {
      {"杰", "\xAA\x4E"},
      {"傑", "\xB3\xC7"},
      {"着", "\xB5\xDB"},
  };
  for (const auto& c : typed) {
    const TypedName name = Utf8NameToBig5(c.Typed);
    EXPECT_EQ(name.Fault, TypedName::Problem::None) << c.Typed;
    EXPECT_EQ(name.Big5, c.Stored) << c.Typed;
  }
}

TEST(Converters, CopiesEndAtTheFirstNul) {
  ASSERT_TRUE(LoadCharTable());
  EXPECT_EQ(Big5ToGbk(std::string_view("\xBC\xBE")), "\xB8\xA7");
  EXPECT_EQ(GbkToBig5(std::string_view("\xB8\xA7\0\xB8\xA7", 5)), "\xBC\xBE");
  EXPECT_EQ(GbkToBig5(std::string_view("\xA8\xA4x")), "Ax");
  EXPECT_EQ(JisToBig5(std::string_view("")), "");
}

}  // namespace
}  // namespace kaldur
