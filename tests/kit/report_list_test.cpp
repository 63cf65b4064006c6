// Report lists: the text comparison, and sorting rows by a columns table with each kind of
// column, the click rule and the arrow's direction.

#include "ui/kit/logic/report_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace kaldur::kit {
namespace {

TEST(ReportList, FoldedByteComparison) {
  const struct {
    const char* A;
    const char* B;
    int Sign;
  } cases[] = {
      {"abc", "ABC", 0},
      {"abc", "ABD", -1},
      {"ab", "abc", -1},
      {"", "a", -1},
      {"a", "B", -1},
      {"[", "a", 1},                 // '[' lies after 'A' once a counts as A
      {"\xC4\xD0", "\xC5\xAE", -1},  // GBK 男 before 女
      {"\xB0\x61", "\xB0\x41", 0},   // a second byte in a-z folds too
      {"\xFE", "a", 1},
  };
  for (const auto& c : cases) {
    const int result = CompareFoldedBytes(c.A, c.B);
    EXPECT_EQ((result > 0) - (result < 0), c.Sign) << c.A << " / " << c.B;
  }
}

// A list of four records with one column of each kind; record 3 has the same number as record 1.
constexpr ReportColumn kColumns[] = {
    {"编号", ColumnSort::RecordNumber, true, 0},
    {"名", ColumnSort::Text, true, 0},
    {"数", ColumnSort::Number, false, 0},
    {"身份", ColumnSort::StoredReverse, false, 0},
};

std::vector<ReportRow> Rows() {
  const struct {
    int Record;
    const char* Name;
    int64_t Number, Stored;
  } rows[] = {{1, "b", 50, 2}, {2, "A", 90, 0}, {3, "a", 50, 3}, {4, "c", -5, 1}};
  std::vector<ReportRow> result;
  for (const auto& r : rows) {
    ReportRow row = EmptyRow(kColumns, r.Record);
    SetNumber(row, 0, r.Record);
    row.Cells[1] = r.Name;
    SetNumber(row, 2, r.Number);
    row.Numbers[3] = r.Stored;
    result.push_back(row);
  }
  return result;
}

TEST(ReportList, SortsByEachKindOfColumnAndKeepsTiesInOrder) {
  const struct {
    std::vector<int> Clicks;
    std::vector<int> Records;
    bool Arrow;  // ascending as shown
  } cases[] = {
      {{0}, {1, 2, 3, 4}, true},  // the start state is column 0, descending: a click flips it
      {{0, 0}, {4, 3, 2, 1}, false},
      {{1}, {2, 3, 1, 4}, true},  // "A" and "a" tie, in record order
      {{1, 1}, {4, 1, 2, 3}, false},
      {{2}, {2, 1, 3, 4}, false},  // the first click on a number column: largest first
      {{2, 2}, {4, 1, 3, 2}, true},
      {{3}, {2, 4, 1, 3}, true},  // reverse sense: the smallest stored value first
  };
  const std::vector<ReportRow> rows = Rows();
  for (const auto& c : cases) {
    SortKey key;
    for (const int column : c.Clicks) key = ClickedSort(kColumns, key, column);
    std::vector<int> records;
    for (const int row : SortedRowOrder(kColumns, rows, key)) records.push_back(rows[row].Record);
    EXPECT_EQ(records, c.Records) << "clicks " << ::testing::PrintToString(c.Clicks);
    EXPECT_EQ(ShowsAscending(kColumns, key), c.Arrow)
        << "clicks " << ::testing::PrintToString(c.Clicks);
  }
}

}  // namespace
}  // namespace kaldur::kit
