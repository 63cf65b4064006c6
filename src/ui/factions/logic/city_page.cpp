/*
 * Turns stored city data into list rows and an editable CityForm, and writes an edited form back.
 * The combo descriptors and the CityEdits table tie controls to City fields, and loading and
 * confirming both go through them, so the two directions share one description. Data runs from
 * LoadCityForm through the user's changes or FillBestCity to ConfirmCityPage, which writes to the
 * GameState. MakeEveryCityBest and PickGovernors skip that path and change the state of all cities
 * directly. Callers pass city numbers below kCityCount, since they index the tables as they are.
 */
#include "ui/factions/logic/city_page.h"

#include <stdexcept>

#include "model/fields.h"
#include "model/queries.h"
#include "ui/factions/logic/faction_entries.h"
#include "ui/factions/logic/faction_ops.h"
#include "ui/kit/logic/choice_list.h"
#include "ui/kit/logic/shared_lists.h"

namespace kaldur::factions {

namespace {

using kit::BlankRule;
using kit::ColumnSort;
using kit::ComboField;
using kit::EntryMap;

// CityRow uses these values as cell indexes, so their order must match the column list in
// CityColumns.
enum CityColumn { kNumber, kName, kSize, kCorps, kGovernorName, kPopulation };

// Must equal the length of kCitySizeEntries: SizeText indexes that array with any size below this
// number.
constexpr int kNamedSizes = 4;
constexpr int kNoPersonEntry = kPersonCount;

// The entry one past the last person stands for no governor and stores kNone16, the same value
// PickGovernors writes for a city without one.
const ComboField& GovernorCombo() {
  static const ComboField combo{.Control = "ComboBox_CityMayor",
                                .Caption = "太守",
                                .Field = KALDUR_FIELD(City, Governor),
                                .Map = EntryMap::Clamp,
                                .LastEntry = kNoPersonEntry,
                                .LastStores = kNone16,
                                .Rule = BlankRule::Mapped};
  return combo;
}
// Entries 0 to 2 are directive numbers, but the last one, entry 3, stores kNoSlot instead of 3.
const ComboField& DirectiveCombo() {
  static const ComboField combo{.Control = "ComboBox_CityGui",
                                .Caption = "都市方针",
                                .Field = KALDUR_FIELD(City, Directive),
                                .Map = EntryMap::Clamp,
                                .LastEntry = 3,
                                .LastStores = uint32_t{kNoSlot},
                                .Rule = BlankRule::Mapped,
                                .Entries = kDirectiveEntries};
  return combo;
}
const ComboField& TargetCombo() {
  static const ComboField combo{.Control = "ComboBox_CityAim",
                                .Caption = "目标都市",
                                .Field = KALDUR_FIELD(City, TargetCity),
                                .Map = EntryMap::Clamp,
                                .LastEntry = kCityCount,
                                .LastStores = kNone16,
                                .Rule = BlankRule::Mapped};
  return combo;
}

// Sizes 0 to 3 have names, and larger ones are shown as digits: 3 gives "巨", 7 gives "7".
std::string SizeText(int size) {
  return size < kNamedSizes ? kCitySizeEntries[size] : std::to_string(size);
}

// Whether person j serves force `force` through a corps in use.
bool ServesForce(const GameState& state, int j, int force) {
  // A person without a corps can hold a number past the corps slots, so the range test has to come
  // before the reads that use it as an index.
  const int corps = state.Person.Corps[j];
  return corps < kCorpsCount && CorpsExists(state, corps) && state.Corps.Force[corps] == force;
}

// The force that owns city i, or -1.
int OwnerForce(const GameState& state, int i) {
  const int corps = state.City.Corps[i];
  // The -1 returned here makes PickGovernors skip its search and leave the city without a
  // governor.
  if (corps >= kCorpsCount || !CorpsExists(state, corps)) return -1;
  return state.Corps.Force[corps];
}

}  // namespace

kit::ReportColumns CityColumns() {
  static constexpr kit::ReportColumn columns[] = {
      {"编号", ColumnSort::RecordNumber, true, 40}, {"城市", ColumnSort::Text, true, 50},
      {"规模", ColumnSort::Text, false, 40},        {"军团", ColumnSort::Text, false, 80},
      {"太守", ColumnSort::Text, false, 60},        {"人口", ColumnSort::Number, false, 60},
  };
  return columns;
}

// The corps and governor cells take their texts from the lists in `sources`, so those must be
// built from the same state as the row.
kit::ReportRow CityRow(const GameState& state, const CityListSources& sources, int city) {
  kit::ReportRow row = kit::EmptyRow(CityColumns(), city);
  const CityTable& c = state.City;
  kit::SetNumber(row, kNumber, city);
  row.Cells[kName] = kit::kCityNames[city];
  row.Cells[kSize] = SizeText(c.Size[city]);
  row.Cells[kCorps] = kit::CorpsText(state, sources.CorpsRows, c.Corps[city]);
  row.Cells[kGovernorName] = kit::PersonText(sources.PlainNames, c.Governor[city]);
  // Population is stored in hundreds, so a stored 2000 is listed as 200000. Widening to 64 bits
  // before the multiplication keeps the product from overflowing.
  kit::SetNumber(row, kPopulation, int64_t{c.Population[city]} * 100);
  return row;
}

std::vector<kit::ReportRow> CityRows(const GameState& state, const CityListSources& sources) {
  std::vector<kit::ReportRow> rows;
  rows.reserve(kCityCount);
  for (int city = 0; city < kCityCount; ++city) rows.push_back(CityRow(state, sources, city));
  return rows;
}

// The extra entry lands at index 4, which is the one LoadCityForm selects for a size past the
// names. For sizes 0 to 3 the list ends at index 3.
std::vector<std::string> SizeEntries(const GameState& state, int city) {
  std::vector<std::string> entries(kCitySizeEntries.begin(), kCitySizeEntries.end());
  if (const int size = state.City.Size[city]; size >= kNamedSizes)
    entries.push_back(std::to_string(size));
  return entries;
}

// The order is part of the behaviour: ConfirmCityPage stores by index and splits the table at the
// first goal, and CityForm::Edits holds its texts at the same indexes.
const std::array<kit::EditField, kCityEditCount>& CityEdits() {
  static const std::array<kit::EditField, kCityEditCount> table{{
      {.Control = "Edit_CityMoney", .Caption = "金钱", .Field = KALDUR_FIELD(City, Gold)},
      {.Control = "Edit_CityFood", .Caption = "兵粮", .Field = KALDUR_FIELD(City, Food)},
      {.Control = "Edit_CityAgr", .Caption = "农业", .Field = KALDUR_FIELD(City, Agriculture)},
      {.Control = "Edit_CityCom", .Caption = "商业", .Field = KALDUR_FIELD(City, Commerce)},
      {.Control = "Edit_CityTec", .Caption = "技术", .Field = KALDUR_FIELD(City, Technology)},
      {.Control = "Edit_CityDef", .Caption = "防御", .Field = KALDUR_FIELD(City, Defence)},
      {.Control = "Edit_CityMaxDef",
       .Caption = "防御上限",
       .Field = KALDUR_FIELD(City, MaxDefence)},
      {.Control = "Edit_CityPol", .Caption = "治安", .Field = KALDUR_FIELD(City, PublicOrder)},
      {.Control = "Edit_CityPop", .Caption = "人口(百)", .Field = KALDUR_FIELD(City, Population)},
      {.Control = "Edit_CityAAim",
       .Caption = "农业目标",
       .Field = KALDUR_FIELD(City, AgricultureGoal)},
      {.Control = "Edit_CityCAim",
       .Caption = "商业目标",
       .Field = KALDUR_FIELD(City, CommerceGoal)},
      {.Control = "Edit_CityTAim",
       .Caption = "技术目标",
       .Field = KALDUR_FIELD(City, TechnologyGoal)},
      {.Control = "Edit_CityDAim", .Caption = "防御目标", .Field = KALDUR_FIELD(City, DefenceGoal)},
  }};
  return table;
}

kit::BoundTables CityPageTables() {
  return {
      {"QComboBox", kit::ControlsOf(GovernorCombo(), DirectiveCombo(), TargetCombo())},
      {"QLineEdit", kit::ControlsOf(CityEdits())},
  };
}

// Returns a reference into Edits, so assigning to the result changes the form. An unknown control
// name throws instead of indexing with a negative number.
std::string& CityForm::Edit(std::string_view control) {
  const int index = kit::IndexOf(CityEdits(), control);
  if (index < 0) throw std::out_of_range("no city page control " + std::string(control));
  return Edits[index];
}

// The helpers take a list of records, and a list with just this city makes them work on a single
// one.
CityForm LoadCityForm(const GameState& state, int city) {
  const std::vector<int> record{city};
  CityForm form;
  form.Corps = kit::CorpsEntryOf(state, state.City.Corps[city]);
  form.Governor = kit::ShownEntry(GovernorCombo(), state, {}, city, record);
  const int size = state.City.Size[city];
  form.Size = size < kNamedSizes ? size : kNamedSizes;  // past the names: the extra entry
  for (int i = 0; i < kCityEditCount; ++i)
    form.Edits[i] = kit::ShownText(CityEdits()[i], state, city, record);
  form.Directive = kit::ShownEntry(DirectiveCombo(), state, {}, city, record);
  form.Target = kit::ShownEntry(TargetCombo(), state, {}, city, record);
  return form;
}

// Values go into the state as the steps run, not at the end. When StoreEdit returns false the
// function returns at once: fields stored before that box keep their new values, and the later
// ones keep their old.
kit::ConfirmOutcome ConfirmCityPage(GameState& state, const CityForm& form, int city) {
  kit::ConfirmOutcome outcome;
  const std::vector<int> record{city};
  // The entry past the corps rows keeps a reference to a corps not in use as it is.
  if (const auto corps =
          form.Corps ? kit::CorpsValueOf(state, *form.Corps, state.City.Corps[city]) : std::nullopt)
    state.City.Corps[city] = static_cast<uint8_t>(*corps);
  kit::StoreCombo(GovernorCombo(), form.Governor, state, {}, record);
  // Entry 4 only displays a size past the names. Skipping it leaves a stored 7 as 7 instead of
  // overwriting it with 4.
  if (form.Size && *form.Size < kNamedSizes)
    state.City.Size[city] = static_cast<uint8_t>(*form.Size);
  // Indexes 0 to 8 run from gold to population and 9 to 12 are the goals. A box inserted before
  // the goals in CityEdits means raising this number too.
  constexpr int kGoalsFrom = 9;  // the goals are stored after the directive and the target
  for (int i = 0; i < kGoalsFrom; ++i)
    if (!kit::StoreEdit(CityEdits()[i], form.Edits[i], state, record, outcome)) return outcome;
  kit::StoreCombo(DirectiveCombo(), form.Directive, state, {}, record);
  kit::StoreCombo(TargetCombo(), form.Target, state, {}, record);
  for (int i = kGoalsFrom; i < kCityEditCount; ++i)
    if (!kit::StoreEdit(CityEdits()[i], form.Edits[i], state, record, outcome)) return outcome;
  return outcome;
}

// Changes the form only, so the city keeps its values until ConfirmCityPage runs. The corps,
// governor, directive, target and goal boxes stay as they were.
void FillBestCity(CityForm& form) {
  form.Size = kNamedSizes - 1;  // 巨
  for (const char* box : {"Edit_CityMoney", "Edit_CityFood"}) form.Edit(box) = "9999999";
  for (const char* box :
       {"Edit_CityAgr", "Edit_CityCom", "Edit_CityTec", "Edit_CityDef", "Edit_CityMaxDef"})
    form.Edit(box) = "9999";
  form.Edit("Edit_CityPol") = "100";
  form.Edit("Edit_CityPop") = "9999";
}

void MakeEveryCityBest(GameState& state, CityForm& form) {
  FillBestCity(form);
  form.Edit("Edit_CityPop") = "2000";
  CityTable& c = state.City;
  c.Size.fill(kNamedSizes - 1);
  c.Gold.fill(9999999);
  c.Food.fill(9999999);
  // The braced list needs pointers of one type, so a column with a different element type has to
  // be filled separately.
  for (auto* column : {&c.Agriculture, &c.Commerce, &c.Technology, &c.Defence, &c.MaxDefence})
    column->fill(9999);
  c.PublicOrder.fill(100);
  c.Population.fill(1000);
}

// Goes through the persons once per city, keeping the best candidate so far. A candidate must live
// in the city, have a status no higher than kOfficer and serve the owning force. A lower status
// value wins, and the sum of the five abilities decides between equal ones.
void PickGovernors(GameState& state, FileKind kind) {
  const int contenders = kind == FileKind::Scenario ? kFirstCreatedPerson : kFirstSpecialPerson;
  PersonTable& person = state.Person;
  for (int i = 0; i < kCityCount; ++i) {
    const int force = OwnerForce(state, i);
    int best = -1;
    int bestStatus = 5;
    int bestSum = 0;
    // With no owning force the condition fails at once, so `best` stays -1 and the city gets
    // kNone16 below.
    for (int j = 0; j < contenders && force >= 0; ++j) {
      const int status = person.Status[j];
      if (person.HomeCity[j] != i || status > kOfficer || !ServesForce(state, j, force)) continue;
      const int sum = person.Leadership[j] + person.War[j] + person.Intelligence[j] +
                      person.Politics[j] + person.Charisma[j];
      if (status < bestStatus) {
        best = j, bestStatus = status, bestSum = sum;
      } else if (status == bestStatus && sum > bestSum) {
        // Two governors with sums 380 and 410 meet here: the second takes the lead and the first
        // drops to officer. A later governor who also has 410 goes to the last branch, so the
        // earlier person wins a tie.
        person.Status[best] = kOfficer;
        best = j, bestSum = sum;
      } else {
        person.Status[j] = kOfficer;
      }
    }
    state.City.Governor[i] = best < 0 ? kNone16 : static_cast<uint16_t>(best);
    // Only an officer is raised to governor. A chosen ruler or commander keeps the higher rank
    // while still being entered as the city's governor.
    if (best >= 0 && person.Status[best] == kOfficer) person.Status[best] = kGovernor;
  }
}

}  // namespace kaldur::factions
