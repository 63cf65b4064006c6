/*
 * Translates between a region record and what the page shows: one way into list rows and a form of
 * entries and texts, the other way from an edited form back into the record. Facility and the two
 * defences go through field bindings that loading and confirming share, so both directions use one
 * mapping. The corps takes its own route because its entries depend on the game state and on the
 * value stored. Region numbers index the tables directly, so callers must pass 0 to kRegionCount -
 * 1.
 */
#include "ui/items/logic/region_page.h"

#include "model/fields.h"
#include "model/queries.h"
#include "ui/items/logic/item_entries.h"
#include "ui/kit/logic/bindings.h"
#include "ui/kit/logic/choice_list.h"
#include "ui/kit/logic/shared_lists.h"

namespace kaldur::items {

namespace {

using kit::ColumnSort;

// The order has to match the columns in RegionColumns, because these values index a row's cells.
enum Column { kNumber, kName, kFacility, kCorps, kDefence, kMaxDefence };

const kit::ComboField& FacilityCombo() {
  static const kit::ComboField combo{.Control = "ComboBox_FortSort",
                                     .Caption = "设施",
                                     .Field = KALDUR_FIELD(Region, Facility),
                                     .Map = kit::EntryMap::NoneFirst,
                                     .Rule = kit::BlankRule::Mapped,
                                     .Entries = kFacilityEntries};
  return combo;
}
const kit::EditField& DefenceEdit() {
  static const kit::EditField edit{
      .Control = "Edit_FortDef", .Caption = "防御", .Field = KALDUR_FIELD(Region, Defence)};
  return edit;
}
const kit::EditField& MaxDefenceEdit() {
  static const kit::EditField edit{.Control = "Edit_FortMaxDef",
                                   .Caption = "最大防御",
                                   .Field = KALDUR_FIELD(Region, MaxDefence)};
  return edit;
}

}  // namespace

kit::BoundTables RegionPageTables() {
  return {
      {"QComboBox", kit::ControlsOf(FacilityCombo())},
      {"QLineEdit", kit::ControlsOf(DefenceEdit(), MaxDefenceEdit())},
  };
}

kit::ReportColumns RegionColumns() {
  static constexpr kit::ReportColumn columns[] = {
      {"编号", ColumnSort::RecordNumber, true, 40}, {"地域", ColumnSort::Text, true, 60},
      {"建筑", ColumnSort::Text, false, 45},        {"所属", ColumnSort::Text, false, 90},
      {"防御", ColumnSort::Number, false, 50},      {"最大防御", ColumnSort::Number, false, 60},
  };
  return columns;
}

kit::ReportRow RegionRow(const GameState& state, std::span<const std::string> corpsRows,
                         int region) {
  kit::ReportRow row = kit::EmptyRow(RegionColumns(), region);
  const RegionTable& r = state.Region;
  kit::SetNumber(row, kNumber, region);
  row.Cells[kName] = kRegionNames[region];
  // Entry 0 is the one for no facility, so a stored number n reads entry n + 1: with six entries,
  // 4 reads entry 5, while 5 gives 6, fails the test and shows "--" instead of reading past the
  // end.
  const int facility = r.Facility[region];
  row.Cells[kFacility] = facility + 1 < static_cast<int>(kFacilityEntries.size())
                             ? kFacilityEntries[facility + 1]
                             : "--";
  row.Cells[kCorps] = kit::CorpsText(state, corpsRows, r.Corps[region]);
  kit::SetNumber(row, kDefence, r.Defence[region]);
  kit::SetNumber(row, kMaxDefence, r.MaxDefence[region]);
  return row;
}

std::vector<kit::ReportRow> RegionRows(const GameState& state,
                                       std::span<const std::string> corpsRows) {
  std::vector<kit::ReportRow> rows;
  rows.reserve(kRegionCount);
  for (int region = 0; region < kRegionCount; ++region)
    rows.push_back(RegionRow(state, corpsRows, region));
  return rows;
}

// The list depends on the corps the region has stored, so it has to be built again once that field
// changes.
kit::ChoiceList RegionCorpsChoices(const GameState& state, std::span<const std::string> corpsRows,
                                   int region) {
  return kit::CorpsChoices(state, corpsRows, state.Region.Corps[region]);
}

RegionForm LoadRegionForm(const GameState& state, int region) {
  // The bindings work on a list of records; this page hands them a list of one.
  const std::vector<int> record{region};
  RegionForm form;
  form.Facility = kit::ShownEntry(FacilityCombo(), state, {}, region, record);
  form.Corps = kit::CorpsEntryOf(state, state.Region.Corps[region]);
  form.Defence = kit::ShownText(DefenceEdit(), state, region, record);
  form.MaxDefence = kit::ShownText(MaxDefenceEdit(), state, region, record);
  return form;
}

kit::ConfirmOutcome ConfirmRegionPage(GameState& state, const RegionForm& form, int region) {
  kit::ConfirmOutcome outcome;
  const std::vector<int> record{region};
  // Fields are stored one after another, not all or nothing: the facility and the corps are
  // already written when a defence text stops the confirm.
  kit::StoreCombo(FacilityCombo(), form.Facility, state, {}, record);
  // The entry past the corps rows keeps a reference to a corps not in use as it is.
  if (const auto corps = form.Corps
                             ? kit::CorpsValueOf(state, *form.Corps, state.Region.Corps[region])
                             : std::nullopt)
    state.Region.Corps[region] = static_cast<uint8_t>(*corps);
  // A false result ends the confirm with the maximum untouched, and the outcome carries what to
  // report.
  if (!kit::StoreEdit(DefenceEdit(), form.Defence, state, record, outcome)) return outcome;
  kit::StoreEdit(MaxDefenceEdit(), form.MaxDefence, state, record, outcome);
  return outcome;
}

// The values go in as text, so a later confirm puts them through the same StoreEdit calls as typed
// ones.
void FillBestFort(RegionForm& form) { form.Defence = form.MaxDefence = "5000"; }

}  // namespace kaldur::items
