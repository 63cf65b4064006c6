// The character table compiled into the program, and the index that answers its lookups.

#include "charset/char_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "charset/char_table_data.h"

namespace kaldur {
namespace {

// A code from its bytes in text order.
constexpr uint16_t Code(uint8_t first, uint8_t second = 0) {
  // The first byte goes into the low half, so Code(0xA3, 0xA4) is 0xA4A3. A single-byte code
  // leaves the high half zero: Code(0x41) is 0x0041.
  return static_cast<uint16_t>(first | second << 8);
}
constexpr uint16_t kUnknown = kNoCounterpart;

class CharTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test reads the table when
    // loading it failed.
    ASSERT_TRUE(LoadCharTable());
    table = LoadedCharTable();
  }
  // The three codes of one table row. The defaulted comparison lets RowsHolding and EXPECT_EQ
  // compare all three at once.
  struct Row {
    uint16_t Gbk, Big5, Jis;
    bool operator==(const Row&) const = default;
  };
  Row RowAt(int row) const {
    return {table->Column(CharSet::Gbk)[row], table->Column(CharSet::Big5)[row],
            table->Column(CharSet::Jis)[row]};
  }
  // Returns every matching row in ascending order, so front() is the earliest one and neighbouring
  // duplicates are all present.
  std::vector<int> RowsHolding(const Row& wanted) const {
    std::vector<int> rows;
    for (int row = 0; row < kCharTableRows; ++row) {
      if (RowAt(row) == wanted) rows.push_back(row);
    }
    return rows;
  }
  const CharTable* table = nullptr;
};

TEST_F(CharTableTest, EmbeddedTableIsAWholeTableFile) {
  // A header of 4 bytes and three columns of 20292 two-byte codes: 4 + 3 * 40584 = 121756.
  EXPECT_EQ(kEmbeddedCharTableSize, 121756u);
  EXPECT_EQ(kCharTableBytes, 121756u);
  EXPECT_EQ(std::vector<unsigned char>(kEmbeddedCharTable, kEmbeddedCharTable + 4),
            (std::vector<unsigned char>{0x44, 0x4F, 0x00, 0x00}));
  // The three columns, 20292 codes each, begin at offsets 4, 40588 and 81172.
  for (const auto& [set, offset] :
       {std::pair{CharSet::Gbk, 4}, {CharSet::Big5, 40588}, {CharSet::Jis, 81172}}) {
    const auto column = table->Column(set);
    ASSERT_EQ(column.size(), 20292u);
    // Row 1 lies one two-byte code into the column, and row 20291 lies 2 * 20291 = 40582 bytes
    // into it. Checking near both ends of each column shows a wrong column start as well as a
    // wrong byte order.
    EXPECT_EQ(column[1], Code(kEmbeddedCharTable[offset + 2], kEmbeddedCharTable[offset + 3]));
    EXPECT_EQ(column[20291],
              Code(kEmbeddedCharTable[offset + 40582], kEmbeddedCharTable[offset + 40583]));
  }
}

TEST_F(CharTableTest, FirstAndLastRows) {
  EXPECT_EQ(RowAt(0), (Row{kUnknown, Code(0x80), Code(0x80)}));  // U+0080
  EXPECT_EQ(RowAt(20291),
            (Row{Code(0xA3, 0xA4), Code(0xA2, 0x44), Code(0x81, 0x8F)}));  // U+FFE5 ￥
}

TEST_F(CharTableTest, TellingRowsArePresentInCodePointOrder) {
  struct Telling {
    const char* Character;
    Row Codes;
  };
  // In ascending code point order.
  const Telling rows[] = {
      {"U+00A5 ¥", {Code(0xA3, 0xA4), Code(0xA2, 0x44), Code(0x5C)}},
      {"U+00C0 À", {Code(0xA8, 0xA4), Code(0x41), Code(0x41)}},
      {"U+5433 吳", {Code(0xCE, 0xE2), Code(0xA7, 0x64), Code(0x8C, 0xE0)}},
      {"U+627A 扺", {kUnknown, Code(0xCA, 0xEF), kUnknown}},
      {"U+6282 抂", {kUnknown, kUnknown, Code(0x9D, 0x4F)}},
      {"U+629A 抚", {Code(0xB8, 0xA7), Code(0xBC, 0xBE), Code(0x95, 0x8F)}},
      {"U+629E 択", {Code(0xD4, 0xF1), Code(0xBE, 0xDC), Code(0x91, 0xF0)}},
      {"U+62E9 择", {Code(0xD4, 0xF1), Code(0xBE, 0xDC), Code(0x9D, 0xA2)}},
      {"U+E000", {Code(0xAA, 0xA1), kUnknown, Code(0xF0, 0x40)}},
  };
  // Row 0 belongs to U+0080, so even the first character listed here must be found after it.
  int previous = 0;
  for (const auto& telling : rows) {
    SCOPED_TRACE(telling.Character);
    // The table stores codes but no code points, so a character's row can be found only by its
    // three codes, and the code point order shows only in the row numbers.
    const auto found = RowsHolding(telling.Codes);
    ASSERT_FALSE(found.empty());
    EXPECT_GT(found.front(), previous);
    previous = found.front();
  }
  // 吳 U+5433 and 吴 U+5434 are two neighbouring rows with the same codes.
  const auto wu = RowsHolding({Code(0xCE, 0xE2), Code(0xA7, 0x64), Code(0x8C, 0xE0)});
  // At least two rows must be found before wu[1] is read. The ASSERT ends the test here if they
  // are not.
  ASSERT_GE(wu.size(), 2u);
  EXPECT_EQ(wu[1], wu[0] + 1);
}

TEST_F(CharTableTest, TellingLookups) {
  struct Case {
    const char* What;
    uint16_t (*Lookup)(uint16_t);
    uint16_t Code, Expected;
  };
  // Two different failures are told apart here: kUnknown means that rows hold the code but none
  // gives it a counterpart, while 0 means that no row holds the code at all.
  const Case cases[] = {
      {"Big5 扺 has no GBK form", Big5ToGbkCode, Code(0xCA, 0xEF), kUnknown},
      {"GBK 抚 to Big5 撫", GbkToBig5Code, Code(0xB8, 0xA7), Code(0xBC, 0xBE)},
      {"Big5 撫 to GBK 抚", Big5ToGbkCode, Code(0xBC, 0xBE), Code(0xB8, 0xA7)},
      {"Shift-JIS 択 to Big5 擇", JisToBig5Code, Code(0x91, 0xF0), Code(0xBE, 0xDC)},
      {"Shift-JIS 呉 to Big5 吳", JisToBig5Code, Code(0x8C, 0xE0), Code(0xA7, 0x64)},
      {"GBK 择 answered from the earlier row of 択", GbkToBig5Code, Code(0xD4, 0xF1),
       Code(0xBE, 0xDC)},
      {"GBK 劉 (outside GB2312) is in no row", GbkToBig5Code, Code(0x84, 0xA2), 0},
      {"Shift-JIS 抂 has no Big5 form", JisToBig5Code, Code(0x9D, 0x4F), kUnknown},
      {"GBK à answered from the earlier row of À", GbkToBig5Code, Code(0xA8, 0xA4), Code(0x41)},
      {"Big5 傑 to GBK 杰 by a one-way answer", Big5ToGbkCode, Code(0xB3, 0xC7), Code(0xBD, 0xDC)},
      {"GBK 杰 to its own Big5 杰", GbkToBig5Code, Code(0xBD, 0xDC), Code(0xAA, 0x4E)},
      {"Shift-JIS 浜 to Big5 濱 by a one-way answer", JisToBig5Code, Code(0x95, 0x6C),
       Code(0xC0, 0xD8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(c.Lookup(c.Code), c.Expected);
  }
  // The rows alone leave 傑 without a counterpart.
  EXPECT_EQ(RowAnswerCode(Lookup::Big5ToGbk, Code(0xB3, 0xC7)), kUnknown);
  // A code that the rows do answer gets the same result here as through Big5ToGbkCode in the cases
  // above.
  EXPECT_EQ(RowAnswerCode(Lookup::Big5ToGbk, Code(0xBC, 0xBE)), Code(0xB8, 0xA7));
}

// The one-way answers give codes that the rows hold only without a counterpart an answer, and
// change nothing else: every other answer of every lookup is the one the rows alone give.
TEST_F(CharTableTest, OneWayAnswersChangeNoAnswerTheRowsGive) {
  // The same bytes loaded without one-way answers give the baseline that the loaded table is
  // compared with.
  const auto rowsOnly = CharTable::FromBytes({kEmbeddedCharTable, kEmbeddedCharTableSize});
  ASSERT_NE(rowsOnly, nullptr);
  // With an empty list the comparison below would hold without testing a single one-way answer.
  ASSERT_FALSE(table->OneWay().empty());
  std::map<std::pair<Lookup, uint16_t>, uint16_t> oneWay;
  for (const auto& one : table->OneWay()) oneWay[{one.Of, one.Code}] = one.Answer;
  // Entries with the same lookup and code would fall together in the map, so equal sizes show that
  // each pair occurs once.
  EXPECT_EQ(oneWay.size(), table->OneWay().size());
  for (const Lookup lookup : {Lookup::Big5ToGbk, Lookup::GbkToBig5, Lookup::JisToBig5}) {
    int wrong = 0;
    // The counter is an int because a uint16_t would wrap from 0xFFFF to 0 and the loop would not
    // end.
    for (int code = 0; code <= 0xFFFF; ++code) {
      const auto c = static_cast<uint16_t>(code);
      const uint16_t rows = rowsOnly->Answer(lookup, c);
      const auto one = oneWay.find({lookup, c});
      const bool right = one == oneWay.end()
                             ? table->Answer(lookup, c) == rows
                             : rows == kUnknown && table->Answer(lookup, c) == one->second;
      // RowAnswer must equal the baseline for every code, one-way entries included. The increment
      // runs only for a wrong code, so wrong counts all of them while the messages stop after
      // five.
      if ((!right || table->RowAnswer(lookup, c) != rows) && ++wrong <= 5) {
        ADD_FAILURE() << "lookup " << static_cast<int>(lookup) << ", code " << std::hex << code
                      << ": answer " << table->Answer(lookup, c) << ", row answer "
                      << table->RowAnswer(lookup, c) << ", the rows alone " << rows;
      }
    }
    EXPECT_EQ(wrong, 0) << "lookup " << static_cast<int>(lookup);
  }
}

// The index must give, for every code, what scanning the rows gives.
TEST_F(CharTableTest, IndexAnswersEveryCodeAsTheRowScanDoes) {
  // The loaded table carries its one-way answers here, so the index and the scan must agree on
  // those as well as on the answers of the rows.
  for (const Lookup lookup : {Lookup::Big5ToGbk, Lookup::GbkToBig5, Lookup::JisToBig5}) {
    int differing = 0;
    for (int code = 0; code <= 0xFFFF; ++code) {
      const auto c = static_cast<uint16_t>(code);
      if (table->Answer(lookup, c) != table->ScanAnswer(lookup, c) && ++differing <= 5) {
        ADD_FAILURE() << "lookup " << static_cast<int>(lookup) << ", code " << std::hex << code
                      << ": index " << table->Answer(lookup, c) << ", scan "
                      << table->ScanAnswer(lookup, c);
      }
    }
    EXPECT_EQ(differing, 0) << "lookup " << static_cast<int>(lookup);
  }
}

// A table whose GBK column holds code X in three rows (answers "??", B1, B2), code Y in two rows
// that both answer "??" and code W in one row that answers "??"; every other entry is "??".
constexpr uint16_t kX = Code(0xB0, 0xA1), kY = Code(0xB0, 0xA2), kW = Code(0xB0, 0xA4);
// Builds a whole table file in memory, of the full size and with a valid header, because FromBytes
// refuses anything else.
std::vector<uint8_t> SmallTable() {
  std::vector<uint8_t> bytes(kCharTableBytes, 0x3F);
  bytes[0] = 'D', bytes[1] = 'O', bytes[2] = 0, bytes[3] = 0;
  const auto put = [&](CharSet set, int row, uint16_t code) {
    // The columns follow one another, each with kCharTableRows codes of two bytes. Row 1 of the
    // Big5 column lands at 40590, which is the column's start at 40588 plus one code.
    const std::size_t at =
        kCharTableHeaderBytes + std::size_t{2} * (static_cast<int>(set) * kCharTableRows + row);
    // The low byte comes first, so a value made by Code is written back in text order.
    bytes[at] = code & 0xFF, bytes[at + 1] = code >> 8;
  };
  put(CharSet::Gbk, 0, kX), put(CharSet::Big5, 0, kUnknown);
  put(CharSet::Gbk, 1, kX), put(CharSet::Big5, 1, Code(0xB1, 0x40));
  put(CharSet::Gbk, 2, kX), put(CharSet::Big5, 2, Code(0xB2, 0x40));
  put(CharSet::Gbk, 3, kY), put(CharSet::Big5, 3, kUnknown);
  put(CharSet::Gbk, 4, kY), put(CharSet::Big5, 4, kUnknown);
  put(CharSet::Gbk, 5, kW), put(CharSet::Big5, 5, kUnknown);
  return bytes;
}

TEST(CharTableLookup, EarliestRealAnswerWinsElseUnknownElseZero) {
  const auto table = CharTable::FromBytes(SmallTable());
  ASSERT_NE(table, nullptr);
  struct Case {
    uint16_t Code, Expected;
  };
  // Code B0 A1 is held by rows 0, 1 and 2. Row 0 has no counterpart, and row 1 comes before row 2,
  // so B1 40 wins over B2 40.
  const Case cases[] = {
      {Code(0xB0, 0xA1), Code(0xB1, 0x40)},  // the "??" of row 0 does not stop the scan
      {Code(0xB0, 0xA2), kUnknown},          // held only by rows without a counterpart
      {Code(0xB0, 0xA3), 0},                 // in no row
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table->Answer(Lookup::GbkToBig5, c.Code), c.Expected) << std::hex << c.Code;
    EXPECT_EQ(table->ScanAnswer(Lookup::GbkToBig5, c.Code), c.Expected) << std::hex << c.Code;
  }
}

TEST(CharTableLookup, OneWayAnswersAnswerOnlyCodesHeldWithoutCounterpart) {
  constexpr uint16_t kC1 = Code(0xC1, 0x40), kC2 = Code(0xC2, 0x40);
  // The entries must ascend by code. As numbers kY is 0xA2B0 and kW is 0xA4B0, so kY comes first.
  static constexpr OneWayAnswer kOneWay[] = {
      {Lookup::GbkToBig5, kY, kC1},
      {Lookup::GbkToBig5, kW, kC2},
  };
  const auto table = CharTable::FromBytes(SmallTable(), kOneWay);
  ASSERT_NE(table, nullptr);
  struct Case {
    const char* What;
    Lookup Of;
    uint16_t Code, Answer, RowAnswer;
  };
  // Code is what is looked up, Answer is the result with the one-way answers, and RowAnswer is the
  // result of the rows alone. The last two differ only for kY and kW.
  const Case cases[] = {
      {"Y, held only without counterpart, gets its one-way answer", Lookup::GbkToBig5, kY, kC1,
       kUnknown},
      {"so does W", Lookup::GbkToBig5, kW, kC2, kUnknown},
      {"X keeps the answer of its rows", Lookup::GbkToBig5, kX, Code(0xB1, 0x40), Code(0xB1, 0x40)},
      {"a code in no row stays unknown", Lookup::GbkToBig5, Code(0xB0, 0xA3), 0, 0},
      {"the answer is no key of the other way", Lookup::Big5ToGbk, kC1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(table->Answer(c.Of, c.Code), c.Answer);
    // The scan has to take the one-way answers into account too, or it could not serve as the
    // reference for the index.
    EXPECT_EQ(table->ScanAnswer(c.Of, c.Code), c.Answer);
    EXPECT_EQ(table->RowAnswer(c.Of, c.Code), c.RowAnswer);
  }
}

// One-way answers that would change an answer of the rows, or that are out of order, are refused
// with the table.
TEST(CharTableLookup, RefusesOneWayAnswersThatDoNotFitTheRows) {
  constexpr uint16_t kC1 = Code(0xC1, 0x40);
  // Each list breaks the one rule named in What. The pair of kY and kC1 is accepted by the test
  // above, which shows that the refusals come from the changed part.
  const struct {
    const char* What;
    std::vector<OneWayAnswer> OneWay;
  } refused[] = {
      {"for a code the rows answer", {{Lookup::GbkToBig5, kX, kC1}}},
      {"for a code in no row", {{Lookup::GbkToBig5, Code(0xB0, 0xA3), kC1}}},
      {"without a counterpart", {{Lookup::GbkToBig5, kY, kUnknown}}},
      {"without any answer", {{Lookup::GbkToBig5, kY, 0}}},
      {"of no lookup", {{static_cast<Lookup>(3), kY, kC1}}},
      {"out of order", {{Lookup::GbkToBig5, kW, kC1}, {Lookup::GbkToBig5, kY, kC1}}},
      {"twice for one code", {{Lookup::GbkToBig5, kY, kC1}, {Lookup::GbkToBig5, kY, kC1}}},
  };
  for (const auto& r : refused)
    EXPECT_EQ(CharTable::FromBytes(SmallTable(), r.OneWay), nullptr) << r.What;
}

TEST(CharTableLookup, RefusesDataOfAnotherSizeOrHeader) {
  // This same table is accepted by the tests above, so each refusal below is due to the one change
  // made to it.
  const auto good = SmallTable();
  auto badHeader = good;
  badHeader[0] = 'X';
  // The sizes tried are 0 bytes, one byte too few and one too many. The last entry has the right
  // size but a wrong first header byte.
  const std::vector<std::vector<uint8_t>> refused = {
      {},
      std::vector<uint8_t>(good.begin(), good.end() - 1),
      [&] {
        // A copy is extended, so good keeps its size.
        auto longer = good;
        longer.push_back(0);
        return longer;
      }(),
      badHeader,
  };
  for (const auto& bytes : refused)
    EXPECT_EQ(CharTable::FromBytes(bytes), nullptr) << bytes.size() << " bytes";
}

}  // namespace
}  // namespace kaldur
