#pragma once
// The regions page: the region list, one region as a form record, and its confirm.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "ui/kit/logic/bound_tables.h"
#include "ui/kit/logic/choice_list.h"
#include "ui/kit/logic/confirm_outcome.h"
#include "ui/kit/logic/report_list.h"

namespace kaldur::items {

// Every control the page's tables name: the fortification and the two defences.
kit::BoundTables RegionPageTables();

// `ListView_Fort`: 编号, 地域, 建筑, 所属, 防御, 最大防御.
kit::ReportColumns RegionColumns();
kit::ReportRow RegionRow(const GameState& state, std::span<const std::string> corpsRows,
                         int region);
std::vector<kit::ReportRow> RegionRows(const GameState& state,
                                       std::span<const std::string> corpsRows);

// `ComboBox_FortGroup` for a region: "无", the corps rows, and for a reference to a corps not in
// use an entry of its own that says so.
kit::ChoiceList RegionCorpsChoices(const GameState& state, std::span<const std::string> corpsRows,
                                   int region);

struct RegionForm {
  std::optional<int> Facility;  // `ComboBox_FortSort`: "无", then fortifications 0..4
  std::optional<int> Corps;     // `ComboBox_FortGroup`, as RegionCorpsEntries lists it
  std::string Defence;          // `Edit_FortDef`
  std::string MaxDefence;       // `Edit_FortMaxDef`
};
RegionForm LoadRegionForm(const GameState& state, int region);
kit::ConfirmOutcome ConfirmRegionPage(GameState& state, const RegionForm& form, int region);
// "最大": both defences 5000 in the boxes; nothing is stored.
void FillBestFort(RegionForm& form);

}  // namespace kaldur::items
