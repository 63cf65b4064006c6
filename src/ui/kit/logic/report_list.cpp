/*
 * Sorts report rows without moving them: the result is a list of row indexes. A header click turns
 * the current key into a new one, the key picks the column's comparison, and descending order
 * negates that comparison. Text is compared in its GBK form, numbers by the values stored beside
 * the cells.
 */
#include "ui/kit/logic/report_list.h"

#include <algorithm>
#include <numeric>

#include "ui/kit/logic/gbk_codec.h"

namespace kaldur::kit {

namespace {

// Cuts a 64-bit difference to -1, 0 or 1, as narrowing it to int could change its sign.
int Sign(int64_t v) { return (v > 0) - (v < 0); }

// The comparison in ascending sense; texts of a text column come as their GBK forms.
int CompareAscending(ColumnSort sort, const ReportRow& a, const ReportRow& b, int column,
                     std::string_view textA, std::string_view textB) {
  switch (sort) {
    case ColumnSort::RecordNumber:
      return Sign(int64_t{a.Record} - b.Record);
    case ColumnSort::Text:
      return CompareFoldedBytes(textA, textB);
    case ColumnSort::StoredReverse:
      return Sign(b.Numbers[column] - a.Numbers[column]);
    case ColumnSort::Number:
      return Sign(a.Numbers[column] - b.Numbers[column]);
  }
  return 0;
}

}  // namespace

ReportRow EmptyRow(ReportColumns columns, int record) {
  ReportRow row;
  row.Record = record;
  row.Cells.resize(columns.size());
  row.Numbers.resize(columns.size());
  return row;
}

void SetNumber(ReportRow& row, int column, int64_t value) {
  row.Numbers[column] = value;
  row.Cells[column] = std::to_string(value);
}

int CompareFoldedBytes(std::string_view a, std::string_view b) {
  const auto fold = [](char c) {
    // Unsigned, so bytes from 0x80 up sort after ASCII instead of turning negative.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : int{byte};
  };
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i)
    if (const int d = fold(a[i]) - fold(b[i]); d != 0) return d;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::vector<int> SortedRowOrder(ReportColumns columns, const std::vector<ReportRow>& rows,
                                SortKey key) {
  const int column = key.Column;
  const ColumnSort sort = columns[column].Sort;
  // Sized for every sort kind because the comparison below indexes it even when it stays empty
  // strings.
  std::vector<std::string> gbk(rows.size());
  if (sort == ColumnSort::Text)
    for (std::size_t i = 0; i < rows.size(); ++i) gbk[i] = Utf8ToGbk(rows[i].Cells[column]);
  std::vector<int> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int i, int j) {
    const int result = CompareAscending(sort, rows[i], rows[j], column, gbk[i], gbk[j]);
    // Negating, unlike reversing the finished order, leaves equal rows in their input order when
    // descending too.
    return (key.Ascending ? result : -result) < 0;
  });
  return order;
}

SortKey ClickedSort(ReportColumns columns, SortKey current, int column) {
  if (column == current.Column) return {column, !current.Ascending};
  return {column, columns[column].FirstClickAscending};
}

bool ShowsAscending(ReportColumns columns, SortKey key) {
  // With the flag off, stored values 1 and 3 compare as 1, negated to -1, so 1 comes first:
  // ascending.
  return key.Ascending != (columns[key.Column].Sort == ColumnSort::StoredReverse);
}

}  // namespace kaldur::kit
