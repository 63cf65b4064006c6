/*
 * Turns field-army and unit records into list rows and form values, and writes the edited forms
 * and the reinforcement presets back into the game state. A field army is indexed by its leader's
 * person number, and a unit belongs to one through its `Owner`, so listing, confirming and
 * strengthening an army all go by that number. UnitRows picks the chosen unit, the form loaders
 * read records through the same field tables that ConfirmArmyPage stores through, and the confirm
 * updates the chosen records itself. The tables' order therefore ties the form arrays, the control
 * names and the defaults together.
 */
#include "ui/factions/logic/army_page.h"

#include <algorithm>

#include "model/fields.h"
#include "model/file_layout.h"
#include "model/queries.h"
#include "ui/kit/logic/bindings.h"
#include "ui/kit/logic/fixed_lists.h"
#include "ui/kit/logic/shared_lists.h"

namespace kaldur::factions {

namespace {

using kit::ColumnSort;

// Bounds the lookup in TypeText, which reads entry type + 1, so the entry list must hold at least
// 15 texts.
constexpr int kTypeCount = 14;
constexpr uint8_t kNoType = 255;
constexpr int16_t kFreeUnit = -1;
// The leader box's entry after the last person. It equals `kNoFieldArmy`, so one number means both
// "dissolve" and "no field army".
constexpr int kNoPersonEntry = kPersonCount;

// The values index a row's cells, so their order must stay that of the columns in
// FieldArmyColumns; UnitColumn is tied to UnitColumns in the same way.
enum FieldArmyColumn { kArmyNumber, kArmyLeader, kArmyCorps, kArmyGold, kArmyFood, kArmyX, kArmyY };
enum UnitColumn { kUnitNumber, kUnitType, kUnitSoldiers, kUnitExperience, kUnitMorale };

// Position i here is position i of `FieldArmyForm::Edits`, of `kFieldArmyEditControls` and of the
// blank values in LoadFieldArmyForm. Moving a row means moving it in all four, or a number lands
// in another field.
const std::array<kit::EditField, kFieldArmyEditCount>& FieldArmyEdits() {
  static const std::array<kit::EditField, kFieldArmyEditCount> table{{
      {.Control = "Edit_ArmyX", .Caption = "坐标X", .Field = KALDUR_FIELD(FieldArmy, X)},
      {.Control = "Edit_ArmyY", .Caption = "坐标Y", .Field = KALDUR_FIELD(FieldArmy, Y)},
      {.Control = "Edit_ArmyMoney", .Caption = "金钱", .Field = KALDUR_FIELD(FieldArmy, Gold)},
      {.Control = "Edit_ArmyFood", .Caption = "兵粮", .Field = KALDUR_FIELD(FieldArmy, Food)},
      {.Control = "Edit_ArmyStartX", .Caption = "出发X", .Field = KALDUR_FIELD(FieldArmy, StartX)},
      {.Control = "Edit_ArmyStartY", .Caption = "出发Y", .Field = KALDUR_FIELD(FieldArmy, StartY)},
  }};
  return table;
}

// Shares its order with `UnitForm::Edits` and `kUnitEditControls`, as the field-army table does
// with its own arrays.
const std::array<kit::EditField, kUnitEditCount>& UnitEdits() {
  static const std::array<kit::EditField, kUnitEditCount> table{{
      {.Control = "Edit_ArmyBingshu", .Caption = "兵数", .Field = KALDUR_FIELD(Unit, Soldiers)},
      {.Control = "Edit_ArmyJingyan", .Caption = "经验", .Field = KALDUR_FIELD(Unit, Experience)},
      {.Control = "Edit_ArmyShiqi", .Caption = "士气", .Field = KALDUR_FIELD(Unit, Morale)},
  }};
  return table;
}

// The list begins with the entry for no type, so type n stands at entry n + 1: type 0 is entry 1
// and type 13 is entry 14.
const kit::ComboField& TroopTypeCombo() {
  static const kit::ComboField combo{.Control = "ComboBox_ArmyBingzhong",
                                     .Caption = "兵种",
                                     .Field = KALDUR_FIELD(Unit, TroopType),
                                     .Map = kit::EntryMap::NoneFirst,
                                     .Rule = kit::BlankRule::Mapped,
                                     .Entries = kit::kTroopTypeEntries};
  return combo;
}

// `CB_AB1`..`CB_AB7`: bits 0..6 of the unit's `Weapons`; bit 7 has no box.
const std::array<kit::BitBox, kWeaponCount>& WeaponBoxes() {
  static constexpr std::array<kit::BitBox, kWeaponCount> table{{
      {.Control = "CB_AB1", .Caption = "冲车", .Byte = 0, .Mask = 0x01},
      {.Control = "CB_AB2", .Caption = "井阑", .Byte = 0, .Mask = 0x02},
      {.Control = "CB_AB3", .Caption = "霹雳车", .Byte = 0, .Mask = 0x04},
      {.Control = "CB_AB4", .Caption = "木兽", .Byte = 0, .Mask = 0x08},
      {.Control = "CB_AB5", .Caption = "木牛", .Byte = 0, .Mask = 0x10},
      {.Control = "CB_AB6", .Caption = "艨艟", .Byte = 0, .Mask = 0x20},
      {.Control = "CB_AB7", .Caption = "斗舰", .Byte = 0, .Mask = 0x40},
  }};
  return table;
}

const kit::BoxGroup& WeaponBoxGroup() {
  static const kit::BoxGroup group{.Field = KALDUR_FIELD(Unit, Weapons), .Boxes = WeaponBoxes()};
  return group;
}

// Skips the leading entry for no type: type 3 reads entry 4. Values from 14 up, 255 for an empty
// slot among them, give "--" instead of reading past the list.
std::string TypeText(int type) {
  return type < kTypeCount ? kit::kTroopTypeEntries[type + 1] : "--";
}

// A garrison preset: which slots of a city, how the troop type is chosen, and the values.
struct Preset {
  int Slots;
  bool EveryOwnedCity;
  bool AlwaysNewType;  // otherwise only an empty slot gets a type
  int TypeCount;       // the type is random among 0 .. TypeCount-1
  uint16_t Soldiers, Experience;
  uint8_t Morale;
  bool FullWeapons;
};
// Indexed by the numeric value of GarrisonPreset, so the rows must keep the order of that enum.
constexpr Preset kGarrisonPresets[] = {
    /* Medium */ {5, false, false, 9, 5000, 100, 100, false},
    /* Strong */ {10, false, false, 14, 10000, 200, 200, true},
    /* BasicEverywhere */ {5, true, false, 9, 5000, 100, 100, false},
    /* StrongEverywhere */ {10, true, true, 8, 10000, 200, 200, false},
};

// Works on the city's first `Slots` units and leaves the rest alone. The dice are rolled only for
// a slot that gets a type, so with a fixed seed the outcome depends on the slot order and on which
// slots were empty.
void RaiseGarrison(GameState& state, const Preset& preset, int city, TroopDice& dice) {
  UnitTable& unit = state.Unit;
  for (int u = FirstUnitOfCity(city); u < FirstUnitOfCity(city) + preset.Slots; ++u) {
    if (preset.AlwaysNewType || unit.TroopType[u] == kNoType)
      unit.TroopType[u] = static_cast<uint8_t>(dice.Roll(preset.TypeCount));
    // The preset is a floor: with 5000, a unit of 3000 soldiers rises to 5000 and one of 7000
    // keeps its 7000. Experience and morale follow the same rule.
    unit.Soldiers[u] = std::max(unit.Soldiers[u], preset.Soldiers);
    unit.Experience[u] = std::max(unit.Experience[u], preset.Experience);
    unit.Morale[u] = std::max(unit.Morale[u], preset.Morale);
    // Sets all eight bits, including bit 7, which the weapon boxes do not show.
    if (preset.FullWeapons) unit.Weapons[u] = 255;
  }
}

// Overwrites instead of raising, unlike RaiseGarrison: 12000 soldiers become 10000. Troop type and
// owner are left as they are, so a caller that needs a type must set it.
void MakeUnitStrong(GameState& state, int u) {
  state.Unit.Soldiers[u] = 10000;
  state.Unit.Experience[u] = 200;
  state.Unit.Morale[u] = 200;
  state.Unit.Weapons[u] = 255;
}

}  // namespace

const std::array<const char*, kFieldArmyEditCount> kFieldArmyEditControls{
    "Edit_ArmyX",    "Edit_ArmyY",      "Edit_ArmyMoney",
    "Edit_ArmyFood", "Edit_ArmyStartX", "Edit_ArmyStartY"};
const std::array<const char*, kUnitEditCount> kUnitEditControls{
    "Edit_ArmyBingshu", "Edit_ArmyJingyan", "Edit_ArmyShiqi"};
const std::array<const char*, kWeaponCount> kWeaponControls{"CB_AB1", "CB_AB2", "CB_AB3", "CB_AB4",
                                                            "CB_AB5", "CB_AB6", "CB_AB7"};

// Joins the field tables with the separate name arrays, so a control named in either is covered.
kit::BoundTables ArmyPageTables() {
  return {
      {"QLineEdit",
       kit::ControlsOf(FieldArmyEdits(), UnitEdits(), kFieldArmyEditControls, kUnitEditControls)},
      {"QComboBox", kit::ControlsOf(TroopTypeCombo())},
      {"QCheckBox", kit::ControlsOf(WeaponBoxes(), kWeaponControls)},
  };
}

kit::ReportColumns FieldArmyColumns() {
  static constexpr kit::ReportColumn columns[] = {
      {"编号", ColumnSort::RecordNumber, true, 40}, {"将领", ColumnSort::Text, true, 60},
      {"军团", ColumnSort::Text, false, 80},        {"金钱", ColumnSort::Number, false, 55},
      {"兵粮", ColumnSort::Number, false, 55},      {"坐标X", ColumnSort::Number, false, 45},
      {"坐标Y", ColumnSort::Number, false, 45},
  };
  return columns;
}

kit::ReportColumns UnitColumns() {
  static constexpr kit::ReportColumn columns[] = {
      {"编号", ColumnSort::RecordNumber, true, 45}, {"兵种", ColumnSort::Text, true, 60},
      {"兵力", ColumnSort::Number, false, 50},      {"经验", ColumnSort::Number, false, 45},
      {"士气", ColumnSort::Number, false, 45},
  };
  return columns;
}

// `leader` serves as the row's record number and as the index into both the person and the
// field-army tables, so it must be a valid person.
kit::ReportRow FieldArmyRow(const GameState& state, std::span<const std::string> corpsRows,
                            std::span<const std::string> plainNames, int leader) {
  kit::ReportRow row = kit::EmptyRow(FieldArmyColumns(), leader);
  const FieldArmyTable& army = state.FieldArmy;
  kit::SetNumber(row, kArmyNumber, leader);
  row.Cells[kArmyLeader] = kit::PersonText(plainNames, leader);
  // The corps comes from the leader's person record; the row takes none from the field army.
  row.Cells[kArmyCorps] = kit::CorpsText(state, corpsRows, state.Person.Corps[leader]);
  // 32-bit money and food read as signed numbers, as their boxes show them.
  kit::SetNumber(row, kArmyGold, static_cast<int32_t>(army.Gold[leader]));
  kit::SetNumber(row, kArmyFood, static_cast<int32_t>(army.Food[leader]));
  kit::SetNumber(row, kArmyX, army.X[leader]);
  kit::SetNumber(row, kArmyY, army.Y[leader]);
  return row;
}

std::vector<kit::ReportRow> FieldArmyRows(const GameState& state,
                                          std::span<const std::string> corpsRows,
                                          std::span<const std::string> plainNames) {
  std::vector<kit::ReportRow> rows;
  for (const int leader : kit::FieldArmyLeadersOf(state))
    rows.push_back(FieldArmyRow(state, corpsRows, plainNames, leader));
  return rows;
}

// Every unit shows its stored numbers, an empty garrison slot too: the row reads as the boxes do
// when it is chosen (a slot "部队增强" filled holds 10000 soldiers before it has a type).
kit::ReportRow UnitRow(const GameState& state, int u) {
  kit::ReportRow row = kit::EmptyRow(UnitColumns(), u);
  const UnitTable& unit = state.Unit;
  kit::SetNumber(row, kUnitNumber, u);
  row.Cells[kUnitType] = TypeText(unit.TroopType[u]);
  kit::SetNumber(row, kUnitSoldiers, unit.Soldiers[u]);
  kit::SetNumber(row, kUnitExperience, unit.Experience[u]);
  kit::SetNumber(row, kUnitMorale, unit.Morale[u]);
  return row;
}

// The zeros are fixed and not read from the record: a unit freed by dissolving its army still
// holds its old type and soldiers in the table.
kit::ReportRow NewUnitRow(int u) {
  kit::ReportRow row = kit::EmptyRow(UnitColumns(), u);
  kit::SetNumber(row, kUnitNumber, u);
  row.Cells[kUnitType] = "新建";
  for (const int column : {kUnitSoldiers, kUnitExperience, kUnitMorale})
    kit::SetNumber(row, column, 0);
  return row;
}

// The type cell is the row's only mark, so this text must match the one NewUnitRow writes.
bool IsNewUnitRow(const kit::ReportRow& row) { return row.Cells[kUnitType] == "新建"; }

// Only `Owner` decides whether a unit is free; its type and soldiers are not looked at.
int LowestFreeUnit(const GameState& state, FileKind kind) {
  // A scenario holds the field units up to 1049 only: a unit past them would not be saved.
  const int end = kind == FileKind::Scenario ? kScenarioUnitCount : kUnitCount;
  for (int u = kFirstFieldUnit; u < end; ++u)
    if (state.Unit.Owner[u] == kFreeUnit) return u;
  return -1;
}

// A chosen field army takes precedence over the city. With neither chosen the result is an empty
// list and the chosen unit is untouched, which differs from returning nothing.
std::optional<std::vector<kit::ReportRow>> UnitRows(const GameState& state, ArmyRecords& chosen,
                                                    FileKind kind) {
  std::vector<kit::ReportRow> rows;
  if (chosen.FieldArmy >= kNoFieldArmy) {
    const int city = chosen.City;
    if (city < 0 || city >= kCityCount) return rows;
    // All slots of the city are listed, empty ones too, so row i is unit first + i and the first
    // slot can become the chosen unit.
    for (int u = FirstUnitOfCity(city); u < FirstUnitOfCity(city) + kUnitsPerCity; ++u)
      rows.push_back(UnitRow(state, u));
    chosen.Unit = FirstUnitOfCity(city);
    return rows;
  }
  // Must come before the scan, which would replace the chosen city unit with one of the army's.
  if (chosen.Unit != kNoUnit && chosen.Unit < kFirstFieldUnit) return std::nullopt;
  for (int u = kFirstFieldUnit; u < kUnitCount; ++u) {
    if (state.Unit.Owner[u] != chosen.FieldArmy) continue;
    rows.push_back(UnitRow(state, u));
    // Overwritten at each match, so the army's last unit ends up chosen. An army without units
    // leaves the earlier choice standing, and the "新建" row is never chosen here.
    chosen.Unit = u;
  }
  if (const int free = LowestFreeUnit(state, kind); free >= 0) rows.push_back(NewUnitRow(free));
  return rows;
}

// A number outside 0..831 gets the blank form, which also keeps it from indexing the tables: -1
// for the four coordinates, 0 for money and food.
FieldArmyForm LoadFieldArmyForm(const GameState& state, int leader) {
  FieldArmyForm form;
  if (leader < 0 || leader >= kNoFieldArmy) {
    form.Leader = 0;
    form.Edits = {"-1", "-1", "0", "0", "-1", "-1"};
    return form;
  }
  const std::vector<int> record{leader};
  form.Leader = leader;
  for (int i = 0; i < kFieldArmyEditCount; ++i)
    form.Edits[i] = kit::ShownText(FieldArmyEdits()[i], state, leader, record);
  return form;
}

// With no unit the boxes show entry 0, zeros and no weapons; `kNoUnit` is -1 and must not reach
// the tables.
UnitForm LoadUnitForm(const GameState& state, int u) {
  UnitForm form;
  if (u < 0 || u >= kUnitCount) {
    form.TroopType = 0;
    form.Edits = {"0", "0", "0"};
    form.Weapons.fill(kit::Check::Unchecked);
    return form;
  }
  const std::vector<int> record{u};
  form.TroopType = kit::ShownEntry(TroopTypeCombo(), state, {}, u, record);
  for (int i = 0; i < kUnitEditCount; ++i)
    form.Edits[i] = kit::ShownText(UnitEdits()[i], state, u, record);
  kit::ShowBoxes(form.Weapons, WeaponBoxGroup(), state, u, record);
  return form;
}

// The unit is stored first because the army step reads its new troop type. A refused edit box ends
// the confirm at once, and nothing stored before it is taken back.
kit::ConfirmOutcome ConfirmArmyPage(GameState& state, ArmyRecords& chosen, const UnitForm& unit,
                                    const FieldArmyForm& army, const ArmySelection& selection) {
  kit::ConfirmOutcome outcome;
  const int u = selection.Unit.value_or(kNoUnit);
  const int leader = selection.FieldArmy.value_or(kNoFieldArmy);
  // Tested before anything is written, so this refusal leaves both the state and the chosen
  // records unchanged.
  if (selection.UnitIsNewRow && u != kNoUnit && u < kFirstFieldUnit) {
    outcome.Refuse(kNewUnitNotInTheField);
    return outcome;
  }
  chosen.Unit = u;
  chosen.FieldArmy = leader;

  if (u != kNoUnit) {
    const std::vector<int> record{u};
    // Only a "新建" row changes owner here. Editing a garrison slot or a unit already in an army
    // leaves its `Owner` to the leader step below.
    if (selection.UnitIsNewRow && leader < kNoFieldArmy && u >= kFirstFieldUnit)
      state.Unit.Owner[u] = static_cast<int16_t>(leader);
    kit::StoreCombo(TroopTypeCombo(), unit.TroopType, state, {}, record);
    for (int i = 0; i < kUnitEditCount; ++i)
      if (!kit::StoreEdit(UnitEdits()[i], unit.Edits[i], state, record, outcome)) return outcome;
    kit::MergeBoxes(unit.Weapons, WeaponBoxGroup(), state, record);
  }

  // Without a listed field army the confirm ends with the unit, and the leader box is ignored.
  if (leader >= kNoFieldArmy || !selection.FieldArmyListed) return outcome;
  // A leader box with no selection counts as "无" and so dissolves the army.
  const int k = army.Leader.value_or(kNoPersonEntry);
  // Runs over the units the list shows, not over the whole table, and the range test keeps city
  // units from being given an owner.
  const auto fieldUnits = [&](auto&& each) {
    for (const int listed : selection.ListedUnits)
      if (listed >= kFirstFieldUnit && listed < kUnitCount) each(listed);
  };
  // The old entry is cleared before the new one is set. With an unchanged leader, say 5 to 5, the
  // later line writes 5 back; in the reverse order the army would lose its leader.
  state.FieldArmy.Leader[leader] = kNoLeader;
  if (k >= kNoPersonEntry) {
    fieldUnits([&](int listed) { state.Unit.Owner[listed] = kFreeUnit; });
    chosen.FieldArmy = kNoFieldArmy;
    return outcome;
  }
  // A unit without a troop type keeps the owner it had. The selected unit is judged by the type
  // just stored from its box.
  fieldUnits([&](int listed) {
    if (state.Unit.TroopType[listed] != kNoType) state.Unit.Owner[listed] = static_cast<int16_t>(k);
  });
  chosen.FieldArmy = k;
  state.FieldArmy.Leader[k] = static_cast<int16_t>(k);
  // The edits go to the new leader's record. Changing leader 5 to 9 writes the six boxes into
  // record 9, while record 5 keeps its numbers and loses only its `Leader`.
  const std::vector<int> record{k};
  for (int i = 0; i < kFieldArmyEditCount; ++i)
    if (!kit::StoreEdit(FieldArmyEdits()[i], army.Edits[i], state, record, outcome)) return outcome;
  return outcome;
}

void StrengthenGarrison(GameState& state, GarrisonPreset preset, int city, TroopDice& dice) {
  const Preset& p = kGarrisonPresets[static_cast<int>(preset)];
  if (!p.EveryOwnedCity) {
    if (city >= 0 && city < kCityCount) RaiseGarrison(state, p, city, dice);
    return;
  }
  // Cities without a corps are skipped, and the `city` argument plays no part.
  for (int c = 0; c < kCityCount; ++c)
    if (state.City.Corps[c] != kNoSlot) RaiseGarrison(state, p, c, dice);
}

void StrengthenUnit(GameState& state, int u) {
  if (u >= 0 && u < kUnitCount) MakeUnitStrong(state, u);
}

// Nothing is returned both for an invalid leader and for an army without units, but in the second
// case money and food are still set.
std::optional<int> StrengthenFieldArmy(GameState& state, int leader, TroopDice& dice) {
  if (leader < 0 || leader >= kPersonCount) return std::nullopt;
  std::optional<int> last;
  for (int u = kFirstFieldUnit; u < kUnitCount; ++u) {
    if (state.Unit.Owner[u] != leader) continue;
    // The type is rolled among 0..8 and only where there is none, because MakeUnitStrong does not
    // set one.
    if (state.Unit.TroopType[u] == kNoType)
      state.Unit.TroopType[u] = static_cast<uint8_t>(dice.Roll(9));
    MakeUnitStrong(state, u);
    last = u;
  }
  state.FieldArmy.Gold[leader] = 999999;
  state.FieldArmy.Food[leader] = 999999;
  return last;
}

}  // namespace kaldur::factions
