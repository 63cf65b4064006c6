#pragma once
// Report lists: rows of cells under a table of columns, sorted by a header click. Each column
// says how it compares two rows and which direction a first click on it sorts; a click on the
// sort column flips its direction. Rows that compare equal keep their order, and a rebuilt list
// is back in record order. Each list keeps its own sort state.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kaldur::kit {

// Every report list starts on column 0 with the ascending flag off; loading a file keeps it.
struct SortKey {
  int Column = 0;
  bool Ascending = false;
};

// How a column compares two rows.
enum class ColumnSort {
  RecordNumber,   // the rows' record numbers
  Text,           // the cells' GBK bytes, a-z counted as A-Z; a prefix comes first
  Number,         // the rows' numbers for the column
  StoredReverse,  // the records' stored values, in the reverse sense of the others
};

struct ReportColumn {
  const char* Caption;
  ColumnSort Sort;
  bool FirstClickAscending;  // the flag a first click sets
  int Width;                 // 0: the list's default
};
using ReportColumns = std::span<const ReportColumn>;

struct ReportRow {
  int Record = 0;
  std::vector<std::string> Cells;  // UTF-8, one per column
  std::vector<int64_t> Numbers;    // one per column: the number or stored value it sorts by
};
// A row of `columns` empty cells for `record`.
ReportRow EmptyRow(ReportColumns columns, int record);
// Sets a number column: the number and its decimal text.
void SetNumber(ReportRow& row, int column, int64_t value);

// Byte by byte with the letters a-z counted as A-Z; a text that starts the other comes first.
int CompareFoldedBytes(std::string_view a, std::string_view b);

// The rows' order for a sort column and direction, as indexes into `rows`; the GBK forms of a
// text column's cells are made once for the sort.
std::vector<int> SortedRowOrder(ReportColumns columns, const std::vector<ReportRow>& rows,
                                SortKey key);

// A click on a column header: the sort column flips its direction; another column becomes the
// sort column with its first-click direction.
SortKey ClickedSort(ReportColumns columns, SortKey current, int column);

// Whether the rows now run in ascending order of what the column shows (a reverse-sense column
// lists its smallest stored value first when the flag is off).
bool ShowsAscending(ReportColumns columns, SortKey key);

}  // namespace kaldur::kit
