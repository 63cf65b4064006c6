#pragma once
// The person search list: one row per person that passes the search, in 22 columns of a report
// list, and the search itself.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/editor_state.h"
#include "model/game_state.h"
#include "ui/kit/logic/bound_tables.h"
#include "ui/kit/logic/report_list.h"

namespace kaldur::persons {

inline constexpr int kPersonColumnCount = 22;

// The 22 columns: 编号 and 姓名 sort ascending on a first click, the others descending; the
// reverse-sense columns (身份, 城市, 家族) thus list their smallest stored value first.
kit::ReportColumns PersonColumns();

// Texts the rows take from other lists: the hidden plain-name list `ComboBox_Name` (833
// entries, entry 832 "无") and the rows of the corps list `ListBox_Group`.
struct PersonListSources {
  std::span<const std::string> PlainNames;
  std::span<const std::string> CorpsRows;
};

kit::ReportRow MakePersonRow(const GameState& state, const PersonListSources& sources, int person);

// The rows of every person whose `SearchMatch` flag is set, in person order.
std::vector<kit::ReportRow> BuildPersonRows(const GameState& state, const EditorState& editor,
                                            const PersonListSources& sources);

// The search boxes: a part of a name and five exact abilities (统, 武, 智, 政, 魅).
struct PersonSearch {
  std::string NamePart;
  std::array<std::string, 5> Abilities;
};
inline constexpr std::array<const char*, 5> kSearchAbilityControls{
    "Edit_STongshuai", "Edit_SWuli", "Edit_SZhili", "Edit_SZhengzhi", "Edit_SMeili"};
// Every control the search page's lists name: the ability boxes.
kit::BoundTables PersonSearchTables();

// Sets `SearchMatch`; the message of a box that holds no integer, in which case nothing changes.
std::optional<std::string> RunPersonSearch(const GameState& state,
                                           std::span<const std::string> plainNames,
                                           const PersonSearch& search, EditorState& editor);

}  // namespace kaldur::persons
