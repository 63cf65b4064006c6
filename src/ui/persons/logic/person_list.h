#pragma once
// The person search list: one row per person that passes the search, 22 columns, the search
// itself and the comparison that sorts the rows by a column.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/editor_state.h"
#include "model/game_state.h"

namespace kaldur::persons {

inline constexpr int kPersonColumnCount = 22;

// How a column compares two rows.
enum class ColumnSort {
  PersonNumber,  // the row's person number
  Text,          // the cells' GBK bytes, a-z counted as A-Z; a prefix comes first
  CellNumber,    // the cells read as integers
  StoredReverse, // the persons' stored values, in the reverse sense of the others
};

struct PersonColumn {
  const char* Caption;
  ColumnSort Sort;
  bool FirstClickAscending;  // the flag a first click sets: true only for 编号 and 姓名; the
                             // reverse-sense columns thus list their smallest stored value first
  int Width;  // 0: the list's default
};
const std::array<PersonColumn, kPersonColumnCount>& PersonColumns();

// Texts the rows take from other lists: the hidden plain-name list `ComboBox_Name` (833
// entries, entry 832 "无") and the rows of the corps list `ListBox_Group`.
struct PersonListSources {
  std::span<const std::string> PlainNames;
  std::span<const std::string> CorpsRows;
};

struct PersonRow {
  int Person = 0;
  std::array<std::string, kPersonColumnCount> Cells;   // UTF-8; cell 0 is the number
  std::array<int64_t, kPersonColumnCount> Numbers{};   // number columns and stored values
};

PersonRow MakePersonRow(const GameState& state, const PersonListSources& sources, int person);

// The rows of every person whose `SearchMatch` flag is set, in person order.
std::vector<PersonRow> BuildPersonRows(const GameState& state, const EditorState& editor,
                                       const PersonListSources& sources);

// Compares row a with row b for a sort column and direction: negative puts a first.
int ComparePersonRows(const PersonRow& a, const PersonRow& b, SortKey key);
// Byte by byte with the letters a-z counted as A-Z; a text that starts the other comes first.
int CompareFoldedBytes(std::string_view a, std::string_view b);

// The rows' order for a sort column and direction, as indexes into `rows`; the GBK forms of a
// text column's cells are made once for the sort. Rows that compare equal keep their order.
std::vector<int> SortedRowOrder(const std::vector<PersonRow>& rows, SortKey key);

// A click on a column header: the sort column flips its direction; another column becomes
// the sort column with its first-click direction.
SortKey ClickedSort(SortKey current, int column);

// The search boxes: a part of a name and five exact abilities (统, 武, 智, 政, 魅).
struct PersonSearch {
  std::string NamePart;
  std::array<std::string, 5> Abilities;
};
inline constexpr std::array<const char*, 5> kSearchAbilityControls{
    "Edit_STongshuai", "Edit_SWuli", "Edit_SZhili", "Edit_SZhengzhi", "Edit_SMeili"};

// Sets `SearchMatch`; the message of a box that holds no integer, in which case nothing changes.
std::optional<std::string> RunPersonSearch(const GameState& state, std::span<const std::string> plainNames,
                                           const PersonSearch& search, EditorState& editor);

}  // namespace kaldur::persons
