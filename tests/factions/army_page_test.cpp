// The armies page on form records: the unit and field-army lists, a unit's and a field army's
// load and confirm with attaching, leader change and dissolution, and the six presets.

#include "ui/factions/logic/army_page.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "faction_fixture.h"
#include "model/queries.h"
#include "ui/factions/logic/faction_ops.h"

namespace kaldur::factions {
namespace {

using kit::Check;
using testing::ExpectFactionsUnchanged;
using testing::FactionWorld;

// TroopDice built from one fixed seed rolls the same troop types in each run, so the checks that a
// preset reaches its whole range give the same result every time.
constexpr uint32_t kSeed = 12345;
constexpr int kAnyType = -1;  // a random troop type of the preset's range

// One unit's values; Type kAnyType in an expectation stands for any type of a range.
struct Troop {
  // 255 is the stored mark for "no troop type", so a default Troop describes an empty unit.
  int Type = 255;
  int Soldiers = 0, Experience = 0, Morale = 0, Weapons = 0;
  // Compares all five fields. A stored type is a byte from 0 to 255, so an expectation still
  // holding kAnyType (-1) can't match; the tests first replace it with the type that was rolled.
  bool operator==(const Troop&) const = default;
};
// GoogleTest finds this function through the type's namespace and uses it in failure messages.
void PrintTo(const Troop& t, std::ostream* os) {
  *os << "{type " << t.Type << ", " << t.Soldiers << ", " << t.Experience << ", " << t.Morale
      << ", weapons " << t.Weapons << "}";
}

// The owner is left out, so tests that care about it check Unit.Owner separately.
Troop TroopOf(const GameState& s, int u) {
  return {s.Unit.TroopType[u], s.Unit.Soldiers[u], s.Unit.Experience[u], s.Unit.Morale[u],
          s.Unit.Weapons[u]};
}
// Overwrites the owner and all five values, so a test can call it again on a unit that ArmyWorld
// has already placed. The casts cut values to the stored width without a warning, so keep soldiers
// and experience within 65535, and type, morale and weapons within 255. Owner -1 marks a free
// unit.
void PlaceUnit(GameState& s, int u, int owner, const Troop& t) {
  s.Unit.Owner[u] = static_cast<int16_t>(owner);
  s.Unit.TroopType[u] = static_cast<uint8_t>(t.Type);
  s.Unit.Soldiers[u] = static_cast<uint16_t>(t.Soldiers);
  s.Unit.Experience[u] = static_cast<uint16_t>(t.Experience);
  s.Unit.Morale[u] = static_cast<uint8_t>(t.Morale);
  s.Unit.Weapons[u] = static_cast<uint8_t>(t.Weapons);
}

// Every unit not in `changed` has its owner and values of `before`.
void ExpectUnitsUnchangedExcept(const GameState& before, const GameState& after,
                                const std::set<int>& changed) {
  for (int u = 0; u < kUnitCount; ++u) {
    // Units in `changed` are skipped altogether, owner included, so the caller has to check those
    // itself. An empty set means that no unit may differ.
    if (changed.count(u) != 0) continue;
    EXPECT_EQ(TroopOf(after, u), TroopOf(before, u)) << "unit " << u;
    EXPECT_EQ(after.Unit.Owner[u], before.Unit.Owner[u]) << "unit " << u;
  }
}

// Force 2 rules from corps 4 (person 7, corps row "P7=1="). Person 7 leads field army 7 (city 3,
// money 500, food 600, at 11/12, starting at 13/14) with units 1001 (typed), 1002 (no type) and
// 1004 (typed); person 9 leads field army 9 (money 50, food 60) with unit 1006. The lowest free
// unit is 1000, then 1003.
struct ArmyWorld {
  FactionWorld World;
  // Refers into World, so World must be declared before it: members are initialised in declaration
  // order. A copied ArmyWorld would still refer to the State of the original.
  GameState& State = World.State;
  ArmyRecords Chosen;
  FileKind Kind = FileKind::None;

  // Unit 1006 of field army 9 is the bystander that must stay put whenever field army 7 changes.
  // The gaps at 1000, 1003 and 1005 let tests see which free unit is offered next.
  ArmyWorld() {
    World.EmptyUnits();
    World.AddRuledForce(2, 4, 7);
    World.LeadFieldArmy(7, 3, 500, 600);
    World.LeadFieldArmy(9, 4, 50, 60);
    FieldArmyTable& a = State.FieldArmy;
    // Four different numbers, so a form that mixes up X with Y, or the current with the starting
    // position, fails the load test.
    a.X[7] = 11;
    a.Y[7] = 12;
    a.StartX[7] = 13;
    a.StartY[7] = 14;
    // Weapons 0x81 sets bit 0, which has a box, and bit 7, which has none, so the confirm tests
    // can see whether bit 7 survives. Unit 1002 below has soldiers but no type, which matters when
    // the leader changes, because only typed units move along.
    PlaceUnit(State, 1001, 7, {3, 1500, 20, 30, 0x81});
    PlaceUnit(State, 1002, 7, {255, 40, 0, 0, 0});
    PlaceUnit(State, 1004, 7, {5, 800, 10, 60, 0});
    PlaceUnit(State, 1006, 9, {1, 100, 1, 1, 0});
  }
};
// What the unit list of field army 7 shows, the "新建" row last.
const std::vector<int> kArmy7Listed{1001, 1002, 1004, 1000};

// Keeps the order of the rows, so comparing the result checks the sorting of a list as well as its
// content.
std::vector<int> Records(const std::vector<kit::ReportRow>& rows) {
  std::vector<int> records;
  records.reserve(rows.size());
  for (const auto& row : rows) records.push_back(row.Record);
  return records;
}

// Both ends are included: Range(60, 79) gives the 20 slots of city 3. It is empty when `first` is
// above `last`.
std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// City kCityCount stands for no city chosen. UnitRows also moves Chosen.Unit: to the first slot
// for a city (60 for city 3), to the highest-numbered unit of a field army (1004 for field army
// 7), or to kNoUnit when the field army has none. The "新建" row doesn't become current, even if its
// unit was current before.
TEST(UnitRows, ListACitysSlotsOrAFieldArmysUnitsAndTheFreeOne) {
  const struct {
    const char* What;
    int City, FieldArmy, UnitBefore;
    void (*Setup)(GameState&);
    std::optional<std::vector<int>> Units;  // none: the list stays as it is
    int UnitAfter;
    FileKind Kind = FileKind::Save;
  } cases[] = {
      {"city 3: slots 60 to 79 whatever their owner", 3, kNoFieldArmy, 1004, nullptr, Range(60, 79),
       60},
      {"field army 7: its units, then the 新建 row for unit 1000", kCityCount, 7, kNoUnit, nullptr,
       kArmy7Listed, 1004},
      {"field army 7 with one of its units current", kCityCount, 7, 1002, nullptr, kArmy7Listed,
       1004},
      {"field army 7 with unit 1000 current", kCityCount, 7, 1000, nullptr, kArmy7Listed, 1004},
      {"a field army without units: only the 新建 row", kCityCount, 12, kNoUnit, nullptr,
       std::vector<int>{1000}, kNoUnit},
      {"the 新建 row offers the lowest free unit", kCityCount, 12, kNoUnit,
       [](GameState& s) { s.Unit.Owner[1000] = 9; }, std::vector<int>{1003}, kNoUnit},
      {"no free unit left: no 新建 row", kCityCount, 12, kNoUnit,
       [](GameState& s) {
         // Gives only the free field units to field army 9, so the units that already have an
         // owner keep it. Field army 12 still has none, and with nothing free to offer its list is
         // empty.
         for (int u = kFirstFieldUnit; u < kUnitCount; ++u)
           if (s.Unit.Owner[u] == -1) s.Unit.Owner[u] = 9;
       },
       std::vector<int>{}, kNoUnit},
      {"a city unit current while a field army is: the list stays", 3, 7, 65, nullptr, std::nullopt,
       65},
      {"a save offers unit 1050 once 1000 to 1049 serve", kCityCount, 12, kNoUnit,
       [](GameState& s) {
         // Takes units 1000 to 1049, those of field army 7 among them, which doesn't matter here
         // since the case shows field army 12. The lowest free unit is then 1050.
         for (int u = kFirstFieldUnit; u < 1050; ++u) s.Unit.Owner[u] = 9;
       },
       std::vector<int>{1050}, kNoUnit},
      {"a scenario holds no unit past 1049: no 新建 row", kCityCount, 12, kNoUnit,
       [](GameState& s) {
         // The same units are taken as in the save case above, so the file kind alone decides
         // whether unit 1050 is offered.
         for (int u = kFirstFieldUnit; u < 1050; ++u) s.Unit.Owner[u] = 9;
       },
       std::vector<int>{}, kNoUnit, FileKind::Scenario},
      {"a scenario offers its last unit 1049", kCityCount, 12, kNoUnit,
       [](GameState& s) {
         // Stops one short of the fill above, leaving 1049 free as the last number a scenario can
         // offer.
         for (int u = kFirstFieldUnit; u < 1049; ++u) s.Unit.Owner[u] = 9;
       },
       std::vector<int>{1049}, kNoUnit, FileKind::Scenario},
  };
  // Each case builds a new ArmyWorld, so what one Setup does can't reach the next case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ArmyWorld w;
    // Units 60 and 79 are the edges of city 3's slots, 59 and 80 their neighbours outside. Unit 60
    // is owned by person 7 but must not appear in the list of field army 7, which holds field
    // units only.
    PlaceUnit(w.State, 60, 7, {2, 100, 5, 6, 0});
    PlaceUnit(w.State, 79, 0, {13, 9, 9, 9, 0});
    PlaceUnit(w.State, 59, -1, {0, 1, 1, 1, 0});
    PlaceUnit(w.State, 80, -1, {0, 1, 1, 1, 0});
    // Runs after the units are placed, so a case's Setup has the last word on owners.
    if (c.Setup) c.Setup(w.State);
    w.Chosen.City = c.City;
    w.Chosen.FieldArmy = c.FieldArmy;
    w.Chosen.Unit = c.UnitBefore;
    w.Kind = c.Kind;

    const auto rows = UnitRows(w.State, w.Chosen, w.Kind);

    // An empty optional means "leave the list as it is", which differs from an empty list. This
    // has to be an ASSERT, because *c.Units below may be read only when both sides hold a value.
    ASSERT_EQ(rows.has_value(), c.Units.has_value());
    if (rows) {
      EXPECT_EQ(Records(*rows), *c.Units);
    }
    // Checks the side effect on the current unit, also when no list came back: unit 65 then stays
    // current.
    EXPECT_EQ(w.Chosen.Unit, c.UnitAfter);
  }
}

// A unit without a type, in a city slot or in the field, shows its stored numbers as its boxes
// do; a type past the 14 shows as none.
TEST(UnitRows, CellsShowTypesNumbersAndTheFreeUnit) {
  // Unit 61 has no type but 777 soldiers, and unit 62 has type 20, beyond the last type 13. Both
  // must show "--" as their type, and unit 61 must still show its numbers.
  ArmyWorld w;
  PlaceUnit(w.State, 60, 7, {2, 100, 5, 6, 0});
  PlaceUnit(w.State, 61, -1, {255, 777, 1, 2, 0});
  PlaceUnit(w.State, 62, 9, {20, 5, 6, 7, 0});
  PlaceUnit(w.State, 79, 0, {13, 9, 9, 9, 0});
  w.Chosen.City = 3;
  const auto city = UnitRows(w.State, w.Chosen, w.Kind);
  ASSERT_TRUE(city.has_value());
  // Stops the test if the size is wrong, since the checks below index up to row 19.
  ASSERT_EQ(city->size(), 20u);
  EXPECT_EQ((*city)[0].Cells, (std::vector<std::string>{"60", "禁卫兵", "100", "5", "6"}));
  EXPECT_EQ((*city)[1].Cells, (std::vector<std::string>{"61", "--", "777", "1", "2"}));
  EXPECT_EQ((*city)[2].Cells[1], "--");
  EXPECT_EQ((*city)[19].Cells, (std::vector<std::string>{"79", "青州兵", "9", "9", "9"}));
  // Numbers carries the value of a column next to its text: column 2, the soldiers, is "100" in
  // Cells and 100 here.
  EXPECT_EQ((*city)[0].Numbers[2], 100);

  w.Chosen.City = kCityCount;
  w.Chosen.FieldArmy = 7;
  // The city list above has made unit 60 current. With a field army chosen, a current city unit
  // can leave the list as it is, so it is cleared first.
  w.Chosen.Unit = kNoUnit;
  const auto army = UnitRows(w.State, w.Chosen, w.Kind);
  ASSERT_TRUE(army.has_value());
  ASSERT_EQ(army->size(), 4u);
  EXPECT_EQ((*army)[0].Cells, (std::vector<std::string>{"1001", "骑兵", "1500", "20", "30"}));
  EXPECT_EQ((*army)[1].Cells, (std::vector<std::string>{"1002", "--", "40", "0", "0"}));
  EXPECT_EQ((*army)[3].Cells, (std::vector<std::string>{"1000", "新建", "0", "0", "0"}));
  // Only the last row counts as the "新建" row. Its record is the real unit number 1000, so the
  // number alone doesn't tell it from an ordinary row.
  for (int row = 0; row < 4; ++row) EXPECT_EQ(IsNewUnitRow((*army)[row]), row == 3) << row;
  EXPECT_EQ(LowestFreeUnit(w.State, FileKind::Save), 1000);
}

// Field army 3 (money 1, food 2, no corps) is added; person 12's row names person 7, so it is
// not a field army of its own.
TEST(FieldArmyRows, OneRowPerLeaderInPersonOrder) {
  ArmyWorld w;
  w.World.LeadFieldArmy(3, 0, 1, 2);
  // A field army exists where a person's Leader entry names that same person. Row 12 names 7, so
  // it gets no row in the list.
  w.State.FieldArmy.Leader[12] = 7;
  // The corps rows have to be built first, because the field-army list takes its corps column from
  // them: "P7=1=" for person 7, "--" for persons 3 and 9, who have no corps.
  const auto corps = CorpsRows(w.State, w.World.PlainNames);
  const auto rows = FieldArmyRows(w.State, corps, w.World.PlainNames);
  ASSERT_EQ(Records(rows), (std::vector<int>{3, 7, 9}));
  // The columns are number, leader, corps, money, food, X and Y.
  EXPECT_EQ(rows[0].Cells, (std::vector<std::string>{"3", "P3", "--", "1", "2", "0", "0"}));
  EXPECT_EQ(rows[1].Cells,
            (std::vector<std::string>{"7", "P7", "P7=1=", "500", "600", "11", "12"}));
  EXPECT_EQ(rows[2].Cells, (std::vector<std::string>{"9", "P9", "--", "50", "60", "0", "0"}));
}

// The weapon boxes ticked for bits 0..6 of `bits`.
std::array<Check, kWeaponCount> Boxes(uint8_t bits) {
  std::array<Check, kWeaponCount> boxes{};
  // Box i stands for bit i. 0x41 ticks boxes 0 and 6, and 0xC1 would tick the same two, since bit
  // 7 has no box.
  for (int i = 0; i < kWeaponCount; ++i)
    boxes[i] = (bits >> i) & 1 ? Check::Checked : Check::Unchecked;
  return boxes;
}

// The troop-type entry is the stored type plus one, with entry 0 for no type: type 0 loads as
// entry 1 and type 13 as entry 14. Types 14, 200 and 255 all load as entry 0. The boxes show bits
// 0 to 6 only, so 0xC1 loads like 0x41.
TEST(ArmyForms, LoadTheStoredValues) {
  const struct {
    const char* What;
    int Unit;
    Troop Stored;
    int Entry;
    std::array<std::string, kUnitEditCount> Edits;
    std::array<Check, kWeaponCount> Boxes;
  } cases[] = {
      {"no type", 1001, {255, 40, 1, 2, 0}, 0, {"40", "1", "2"}, Boxes(0)},
      {"步兵 with 冲车 and 斗舰 and bit 7",
       1001,
       {0, 65535, 7, 255, 0xC1},
       1,
       {"65535", "7", "255"},
       Boxes(0x41)},
      {"青州兵", 45, {13, 1, 2, 3, 0x3E}, 14, {"1", "2", "3"}, Boxes(0x3E)},
      {"type 14", 45, {14, 1, 2, 3, 0}, 0, {"1", "2", "3"}, Boxes(0)},
      {"type 200", 45, {200, 1, 2, 3, 0}, 0, {"1", "2", "3"}, Boxes(0)},
      {"no unit", kNoUnit, {}, 0, {"0", "0", "0"}, Boxes(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ArmyWorld w;
    if (c.Unit != kNoUnit) PlaceUnit(w.State, c.Unit, 7, c.Stored);
    const UnitForm form = LoadUnitForm(w.State, c.Unit);
    EXPECT_EQ(form.TroopType, c.Entry);
    EXPECT_EQ(form.Edits, c.Edits);
    EXPECT_EQ(form.Weapons, c.Boxes);
  }

  ArmyWorld w;
  const FieldArmyForm army = LoadFieldArmyForm(w.State, 7);
  EXPECT_EQ(army.Leader, 7);
  // The edits are in the order X, Y, money, food, start X, start Y. Later tests rely on it when
  // they set Edits[2] for the money.
  EXPECT_EQ(army.Edits,
            (std::array<std::string, kFieldArmyEditCount>{"11", "12", "500", "600", "13", "14"}));
  // Without a field army the form still has a number in each box, -1 for the coordinates and 0 for
  // money and food, so each text can be parsed.
  const FieldArmyForm none = LoadFieldArmyForm(w.State, kNoFieldArmy);
  EXPECT_EQ(none.Leader, 0);
  EXPECT_EQ(none.Edits,
            (std::array<std::string, kFieldArmyEditCount>{"-1", "-1", "0", "0", "-1", "-1"}));
}

// A unit form: the troop-type entry, the three numbers and bits 0..6 for the weapon boxes.
UnitForm MakeUnitForm(std::optional<int> type, std::array<std::string, kUnitEditCount> edits,
                      uint8_t boxes) {
  UnitForm form;
  form.TroopType = type;
  form.Edits = std::move(edits);
  form.Weapons = Boxes(boxes);
  return form;
}

// `newRow` says that the selected unit is the "新建" row, `listed` that the selected field army is
// in the field-army list, and `units` which records the unit list shows. The default `units`
// includes unit 1000 from the "新建" row, so dissolving the field army reaches it too.
ArmySelection Selected(std::optional<int> unit, bool newRow, std::optional<int> fieldArmy,
                       bool listed = true, std::vector<int> units = kArmy7Listed) {
  // The values are matched to the fields of ArmySelection by position, so reordering those fields
  // breaks this line.
  return {unit, newRow, fieldArmy, listed, std::move(units)};
}

// Unit 1001 confirmed with no field army selected.
TEST(ConfirmArmyPage, StoresTheUnit) {
  // An empty text leaves the stored number alone. Larger or negative numbers are cut to the width
  // of the field: 70000 - 65536 = 4464 soldiers, 300 - 256 = 44 morale, and -2 becomes 65534
  // experience. For the weapons, the boxes replace bits 0 to 6 while bit 7 stays: 255 with every
  // box cleared becomes 0x80.
  const struct {
    const char* What;
    Troop Before;
    std::optional<UnitForm> Form;  // none: the form as loaded
    Troop After;
  } cases[] = {
      {"as loaded, bit 7 included", {3, 1500, 20, 30, 0x85}, std::nullopt, {3, 1500, 20, 30, 0x85}},
      {"every box cleared keeps bit 7",
       {3, 1500, 20, 30, 255},
       MakeUnitForm(4, {"", "", ""}, 0),
       {3, 1500, 20, 30, 0x80}},
      {"boxes set their bits",
       {3, 1, 2, 3, 0},
       MakeUnitForm(4, {"", "", ""}, 0x41),
       {3, 1, 2, 3, 0x41}},
      {"presets' 255 loaded and stored", {3, 1, 2, 3, 255}, std::nullopt, {3, 1, 2, 3, 255}},
      {"entry 0 stores no type",
       {3, 1, 2, 3, 0},
       MakeUnitForm(0, {"", "", ""}, 0),
       {255, 1, 2, 3, 0}},
      {"entry 14 stores 青州兵",
       {255, 1, 2, 3, 0},
       MakeUnitForm(14, {"", "", ""}, 0),
       {13, 1, 2, 3, 0}},
      {"type 14 loads as 无 and is stored as none",
       {14, 1, 2, 3, 0},
       std::nullopt,
       {255, 1, 2, 3, 0}},
      {"type 200 likewise", {200, 1, 2, 3, 0x80}, std::nullopt, {255, 1, 2, 3, 0x80}},
      {"numbers cut to their width",
       {3, 1, 2, 3, 0},
       MakeUnitForm(4, {"70000", "65536", "300"}, 0),
       {3, 4464, 0, 44, 0}},
      {"negative numbers keep their low bits",
       {3, 1, 2, 3, 0},
       MakeUnitForm(4, {"-1", "-2", "-1"}, 0),
       {3, 65535, 65534, 255, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ArmyWorld w;
    PlaceUnit(w.State, 1001, 7, c.Before);
    const auto before = w.World.Snapshot();
    // Loading after PlaceUnit gives the form the user would see, so confirming it tests the round
    // trip. Types 14 and 200 don't survive it: they load as entry 0, which is stored as 255.
    const UnitForm form = c.Form ? *c.Form : LoadUnitForm(w.State, 1001);

    const auto outcome = ConfirmArmyPage(w.State, w.Chosen, form, LoadFieldArmyForm(w.State, 7),
                                         Selected(1001, false, std::nullopt));

    EXPECT_FALSE(outcome.Stopped());
    EXPECT_EQ(TroopOf(w.State, 1001), c.After);
    EXPECT_EQ(w.State.Unit.Owner[1001], 7);
    // Confirming makes the selection current, here unit 1001 and no field army.
    EXPECT_EQ(w.Chosen.Unit, 1001);
    EXPECT_EQ(w.Chosen.FieldArmy, kNoFieldArmy);
    // Nothing but unit 1001 may change; its owner was checked above because this call skips it.
    ExpectUnitsUnchangedExcept(*before, w.State, {1001});
  }
}

// The "新建" row of field army 7 confirmed with a troop type (entry 4, 骑兵, unless a case says
// otherwise) and 3000 soldiers; the unit list of field army 7 afterwards.
TEST(ConfirmArmyPage, AttachesTheFreeUnitToTheSelectedFieldArmy) {
  // Once a unit has joined, the list is in unit order again, followed by the next free unit: after
  // 1000 joins, 1003 is offered, and after 1003 joins with 1000 taken, 1005. A unit joins with or
  // without a type.
  const struct {
    const char* What;
    bool Unit1000Taken;
    int Unit;
    std::optional<int> FieldArmy;
    int Owner;
    std::vector<int> ListedAfter;
    int TypeEntry = 4;
  } cases[] = {
      {"unit 1000 joins field army 7", false, 1000, 7, 7, {1000, 1001, 1002, 1004, 1003}},
      {"no field army selected: the unit is stored alone", false, 1000, std::nullopt, -1,
       kArmy7Listed},
      {"unit 1003 joins when 1000 is taken", true, 1003, 7, 7, {1001, 1002, 1003, 1004, 1005}},
      {"unit 1000 joins also without a type", false, 1000, 7, 7, {1000, 1001, 1002, 1004, 1003}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ArmyWorld w;
    // Field army 9 takes unit 1000, so 1003 becomes the lowest free unit.
    if (c.Unit1000Taken) PlaceUnit(w.State, 1000, 9, {0, 1, 1, 1, 0});
    // Shows field army 7 in each case, also where the confirm below has no field army selected, so
    // that there is a "新建" row to confirm.
    w.Chosen.FieldArmy = 7;
    const auto listed = UnitRows(w.State, w.Chosen, w.Kind);
    ASSERT_TRUE(listed.has_value());
    ASSERT_EQ(listed->back().Record, c.Unit);
    const auto before = w.World.Snapshot();

    const auto outcome = ConfirmArmyPage(
        w.State, w.Chosen, MakeUnitForm(c.TypeEntry, {"3000", "", ""}, 0),
        LoadFieldArmyForm(w.State, 7),
        Selected(c.Unit, IsNewUnitRow(listed->back()), c.FieldArmy, true, Records(*listed)));

    EXPECT_FALSE(outcome.Stopped());
    EXPECT_EQ(w.State.Unit.Owner[c.Unit], c.Owner);
    // Entry 4 stores type 3. The empty texts leave experience and morale at the free unit's 0.
    EXPECT_EQ(TroopOf(w.State, c.Unit), (Troop{c.TypeEntry == 0 ? 255 : 3, 3000, 0, 0, 0}));
    EXPECT_EQ(w.State.FieldArmy.Leader[7], 7);
    EXPECT_EQ(w.Chosen.Unit, c.Unit);
    EXPECT_EQ(w.Chosen.FieldArmy, c.FieldArmy.value_or(kNoFieldArmy));
    ExpectUnitsUnchangedExcept(*before, w.State, {c.Unit});
    // The confirm has changed the current records, and in the case without a field army it cleared
    // that one, so both are set again to list field army 7 afresh.
    w.Chosen.FieldArmy = 7;
    w.Chosen.Unit = kNoUnit;
    const auto rows = UnitRows(w.State, w.Chosen, w.Kind);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(Records(*rows), c.ListedAfter);
    EXPECT_TRUE(IsNewUnitRow(rows->back()));
  }
}

// Field army 7 is shown with its list, whose "新建" row stands for unit `Unit`: the free field
// unit the list offers, or a city unit in its place. The user picks 骑兵 (entry 4), types 3000
// soldiers, ticks 冲车 and types 999 as the field army's money. Only a field unit joins a field
// army: a row of a city unit is refused whole, and neither that unit nor the field army changes.
TEST(ConfirmArmyPage, RefusesANewRowOfACityUnit) {
  const struct {
    const char* What;
    int Unit;
    std::optional<int> FieldArmy;
    bool Refused;
  } cases[] = {
      {"unit 1000, the free field unit", 1000, 7, false},
      {"unit 999, the last city unit", 999, 7, true},
      {"unit 0, the first city unit", 0, 7, true},
      {"city unit 65, no field army selected", 65, std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ArmyWorld w;
    // The city units get values that differ from the form's, so even a partly stored form would
    // show.
    for (const int city : {0, 65, 999}) PlaceUnit(w.State, city, -1, {2, 700, 7, 70, 0});
    w.Chosen.FieldArmy = 7;
    auto listed = UnitRows(w.State, w.Chosen, w.Kind);
    ASSERT_TRUE(listed.has_value());
    ASSERT_TRUE(IsNewUnitRow(listed->back()));
    // Puts the case's unit into the "新建" row. For unit 1000 the row stays what it was, which makes
    // that case the control: the same steps must succeed there.
    listed->back() = NewUnitRow(c.Unit);
    // Starts from the unit's stored values, so the type, the soldiers and the first weapon box are
    // the only differences.
    UnitForm unit = LoadUnitForm(w.State, c.Unit);
    unit.TroopType = 4;
    unit.Edits[0] = "3000";
    unit.Weapons[0] = Check::Checked;
    FieldArmyForm army = LoadFieldArmyForm(w.State, 7);
    // Edits[2] is the money box. A changed amount shows whether the field army's part of the form
    // was stored.
    army.Edits[2] = "999";
    const auto before = w.World.Snapshot();

    const auto outcome = ConfirmArmyPage(
        w.State, w.Chosen, unit, army,
        Selected(c.Unit, IsNewUnitRow(listed->back()), c.FieldArmy, true, Records(*listed)));

    // The accepted case must store both halves of the form: the unit with type 3 and weapon bit 0,
    // and 999 as the money of field army 7.
    if (!c.Refused) {
      EXPECT_FALSE(outcome.Stopped());
      EXPECT_EQ(w.State.Unit.Owner[c.Unit], 7);
      EXPECT_EQ(TroopOf(w.State, c.Unit), (Troop{3, 3000, 0, 0, 0x01}));
      EXPECT_EQ(w.State.FieldArmy.Gold[7], 999u);
      ExpectUnitsUnchangedExcept(*before, w.State, {c.Unit});
      continue;
    }
    EXPECT_TRUE(outcome.Stopped());
    EXPECT_EQ(outcome.Messages, std::vector<std::string>{"只有1000号以上的野战部队可以编入军势"});
    // The refusal has to come before the first write. Had the unit been stored first, 3000
    // soldiers and type 3 would show up here, so no unit is exempt from the comparison.
    ExpectUnitsUnchangedExcept(*before, w.State, {});
    ExpectFactionsUnchanged(*before, w.State);
    const FieldArmyTable& a = w.State.FieldArmy;
    const FieldArmyTable& was = before->FieldArmy;
    // Whole columns are compared, so a position written to another person's row shows as well.
    EXPECT_TRUE(a.X == was.X && a.Y == was.Y && a.StartX == was.StartX && a.StartY == was.StartY);
  }
}

// Field army 7 is selected with its list; its form names leader k with the values 10, 20, 3000,
// 4000, 5, 6. The unit confirmed first may change its type.
TEST(ConfirmArmyPage, ChangesOrDissolvesTheLeadership) {
  constexpr int kNone = -1;  // no row receives the values
  struct Given {
    std::optional<int> Unit;
    bool NewRow;
    std::optional<int> TypeEntry;  // none: as loaded
    int Leader;                    // the form's leader entry
    bool Listed;
  };
  // Leader7 and Leader12 are the Leader entries of those two rows, -1 for no field army. ValuesRow
  // is the row that receives the six numbers of the form.
  struct After {
    int Leader7, Leader12;
    int ValuesRow;
    int CurrentFieldArmy;
  };
  // A new leader takes over only units that have a type, judged after the selected unit is stored.
  // Unit 1002 given entry 1 becomes type 0 and moves to 12, while unit 1001 given entry 0 becomes
  // 255 and stays with 7. Leader entry kPersonCount is 无: it frees typed and untyped units alike,
  // and the six numbers are not stored.
  const struct {
    const char* What;
    Given In;
    std::map<int, int> Owners;  // of units 1000, 1001, 1002, 1004, 1006 afterwards
    After Out;
  } cases[] = {
      {"leader 12: the typed units and the values move",
       {1001, false, std::nullopt, 12, true},
       {{1000, -1}, {1001, 12}, {1002, 7}, {1004, 12}, {1006, 9}},
       {-1, 12, 12, 12}},
      {"a unit given a type first moves along",
       {1002, false, 1, 12, true},
       {{1000, -1}, {1001, 12}, {1002, 12}, {1004, 12}, {1006, 9}},
       {-1, 12, 12, 12}},
      {"a unit whose type is taken first stays",
       {1001, false, 0, 12, true},
       {{1000, -1}, {1001, 7}, {1002, 7}, {1004, 12}, {1006, 9}},
       {-1, 12, 12, 12}},
      {"the 新建 unit typed while attaching moves along",
       {1000, true, 2, 12, true},
       {{1000, 12}, {1001, 12}, {1002, 7}, {1004, 12}, {1006, 9}},
       {-1, 12, 12, 12}},
      {"the same leader: the values go to its own row",
       {1001, false, std::nullopt, 7, true},
       {{1000, -1}, {1001, 7}, {1002, 7}, {1004, 7}, {1006, 9}},
       {7, -1, 7, 7}},
      {"无 frees every listed unit, the 新建 one included",
       {1000, true, 2, kPersonCount, true},
       {{1000, -1}, {1001, -1}, {1002, -1}, {1004, -1}, {1006, 9}},
       {-1, -1, kNone, kNoFieldArmy}},
      {"无 with no unit selected",
       {std::nullopt, false, std::nullopt, kPersonCount, true},
       {{1000, -1}, {1001, -1}, {1002, -1}, {1004, -1}, {1006, 9}},
       {-1, -1, kNone, kNoFieldArmy}},
      {"a field army not in the list: only the unit is stored",
       {1001, false, 5, 12, false},
       {{1000, -1}, {1001, 7}, {1002, 7}, {1004, 7}, {1006, 9}},
       {7, -1, kNone, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ArmyWorld w;
    const auto before = w.World.Snapshot();
    // With no unit selected the form is the empty one, and the confirm has to leave all units'
    // values alone.
    UnitForm unit = LoadUnitForm(w.State, c.In.Unit.value_or(kNoUnit));
    if (c.In.TypeEntry) unit.TroopType = c.In.TypeEntry;
    const FieldArmyForm army{c.In.Leader, {"10", "20", "3000", "4000", "5", "6"}};

    const auto outcome = ConfirmArmyPage(w.State, w.Chosen, unit, army,
                                         Selected(c.In.Unit, c.In.NewRow, 7, c.In.Listed));

    EXPECT_FALSE(outcome.Stopped());
    for (const auto& [u, owner] : c.Owners) EXPECT_EQ(w.State.Unit.Owner[u], owner) << "unit " << u;
    if (c.In.Unit && c.In.TypeEntry) {
      // Entry n is stored as type n - 1 and entry 0 as 255, also when the unit changes its owner
      // or is freed in the same confirm.
      EXPECT_EQ(w.State.Unit.TroopType[*c.In.Unit],
                *c.In.TypeEntry == 0 ? 255 : *c.In.TypeEntry - 1);
    }
    const FieldArmyTable& a = w.State.FieldArmy;
    EXPECT_EQ(a.Leader[7], c.Out.Leader7);
    EXPECT_EQ(a.Leader[12], c.Out.Leader12);
    // Field army 9 takes no part and must keep its leader.
    EXPECT_EQ(a.Leader[9], 9);
    // Both rows are checked in each case. When leader 12 takes over, row 12 gets the numbers and
    // row 7 keeps its old ones, for example its 500 money, though it no longer has a leader.
    for (const int row : {7, 12}) {
      SCOPED_TRACE(row);
      const bool values = row == c.Out.ValuesRow;
      const FieldArmyTable& was = before->FieldArmy;
      EXPECT_EQ(a.X[row], values ? 10 : was.X[row]);
      EXPECT_EQ(a.Y[row], values ? 20 : was.Y[row]);
      EXPECT_EQ(a.Gold[row], values ? 3000u : was.Gold[row]);
      EXPECT_EQ(a.Food[row], values ? 4000u : was.Food[row]);
      EXPECT_EQ(a.StartX[row], values ? 5 : was.StartX[row]);
      EXPECT_EQ(a.StartY[row], values ? 6 : was.StartY[row]);
      // The form has no box for the city, so neither row's city may change, not even that of the
      // new leader.
      EXPECT_EQ(a.City[row], was.City[row]);
    }
    EXPECT_EQ(w.Chosen.FieldArmy, c.Out.CurrentFieldArmy);
    // The selected unit stays current even when it has been freed or has moved to the new leader.
    EXPECT_EQ(w.Chosen.Unit, c.In.Unit.value_or(kNoUnit));
  }
}

// Unit 1001 gets 弓兵 and every box; field army 7 goes to leader 12. A text that is not a number
// stops the confirm at its box with what came before it stored.
TEST(ConfirmArmyPage, StopsAtATextThatIsNoNumber) {
  struct After {
    int Owner1001, Leader7, Leader12;
    int X12;
    uint32_t Gold12;
    int StartX12;
  };
  // The cases show the order of storing: type, soldiers, experience, morale, weapons, then the
  // leader change, then X, Y, money, food, start X, start Y. Nothing is rolled back. A bad morale
  // text leaves soldiers 11 and experience 22 stored but weapons at 0x81, and the leader is still
  // 7; a bad money text comes after the move to leader 12 and after X.
  const struct {
    const char* What;
    std::array<std::string, kUnitEditCount> UnitEdits;
    std::array<std::string, kFieldArmyEditCount> ArmyEdits;
    const char* StoppedAt;
    Troop Unit;
    After Army;
  } cases[] = {
      {"soldiers",
       {"x1", "55", "66"},
       {"10", "20", "3000", "4000", "5", "6"},
       "Edit_ArmyBingshu",
       {6, 1500, 20, 30, 0x81},
       {7, 7, -1, 0, 0, 0}},
      {"morale",
       {"11", "22", "x1"},
       {"10", "20", "3000", "4000", "5", "6"},
       "Edit_ArmyShiqi",
       {6, 11, 22, 30, 0x81},
       {7, 7, -1, 0, 0, 0}},
      {"money",
       {"11", "22", "33"},
       {"10", "20", "x1", "4000", "5", "6"},
       "Edit_ArmyMoney",
       {6, 11, 22, 33, 0xFF},
       {12, -1, 12, 10, 0, 0}},
      {"start Y",
       {"11", "22", "33"},
       {"10", "20", "3000", "4000", "5", "x1"},
       "Edit_ArmyStartY",
       {6, 11, 22, 33, 0xFF},
       {12, -1, 12, 10, 3000, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ArmyWorld w;

    // Entry 7 stores type 6. Boxes 0x7F together with the bit 7 already in 0x81 make the 0xFF
    // expected once the weapons are reached.
    const auto outcome = ConfirmArmyPage(w.State, w.Chosen, MakeUnitForm(7, c.UnitEdits, 0x7F),
                                         {12, c.ArmyEdits}, Selected(1001, false, 7));

    EXPECT_EQ(outcome.StoppedAt, c.StoppedAt);
    EXPECT_EQ(outcome.Messages, std::vector<std::string>{"'x1' is not a valid integer value"});
    EXPECT_EQ(TroopOf(w.State, 1001), c.Unit);
    EXPECT_EQ(w.State.Unit.Owner[1001], c.Army.Owner1001);
    EXPECT_EQ(w.State.FieldArmy.Leader[7], c.Army.Leader7);
    EXPECT_EQ(w.State.FieldArmy.Leader[12], c.Army.Leader12);
    EXPECT_EQ(w.State.FieldArmy.X[12], c.Army.X12);
    EXPECT_EQ(w.State.FieldArmy.Gold[12], c.Army.Gold12);
    EXPECT_EQ(w.State.FieldArmy.StartX[12], c.Army.StartX12);
    // Start Y is the last box, so in all four cases the confirm stops before storing it.
    EXPECT_EQ(w.State.FieldArmy.StartY[12], 0);
    // The numbers go to the new leader's row, so the money of row 7 stays at 500 wherever the
    // confirm stops.
    EXPECT_EQ(w.State.FieldArmy.Gold[7], 500u);
  }
}

// Cities 3 and 8 belong to corps 4, city 4 to nobody. In each of them slot 0 is empty with 4000
// soldiers, 50 experience, morale 150 and 冲车+井阑; slot 1 holds 象兵 with 30000, 300, 90 and
// 木牛; slot 19 is empty with some numbers; the others are empty. The all-city presets are given
// city 4, which they do not use.
TEST(GarrisonPresets, RaiseTheFirstSlotsOfTheirCities) {
  // The garrison presets raise values to a minimum and don't lower them: under the medium one 4000
  // soldiers become 5000, while 30000 stay and morale 150 stays. Slots without a type get a random
  // one. GarrisonPreset::Strong also sets the weapons to 255. StrongEverywhere leaves the weapons
  // alone but rolls a new type for units that already have one.
  struct Applied {
    GarrisonPreset Preset;
    int City;              // the city the preset is given
    std::set<int> Cities;  // the cities it changes
    int Slots;             // from the first slot of each
    int TypeCount;         // the random types are 0 .. TypeCount-1
  };
  const struct {
    const char* What;
    Applied Run;
    // First is expected in slot 0, Second in slot 1, and Empty in the remaining slots the preset
    // covers.
    Troop First, Second, Empty;
  } cases[] = {
      {"城增强(中)",
       {GarrisonPreset::Medium, 3, {3}, 5, 9},
       {kAnyType, 5000, 100, 150, 0x03},
       {12, 30000, 300, 100, 0x10},
       {kAnyType, 5000, 100, 100, 0}},
      {"城增强(强)",
       {GarrisonPreset::Strong, 3, {3}, 10, 14},
       {kAnyType, 10000, 200, 200, 255},
       {12, 30000, 300, 200, 255},
       {kAnyType, 10000, 200, 200, 255}},
      {"城增强(中) on an unowned city",
       {GarrisonPreset::Medium, 4, {4}, 5, 9},
       {kAnyType, 5000, 100, 150, 0x03},
       {12, 30000, 300, 100, 0x10},
       {kAnyType, 5000, 100, 100, 0}},
      {"所有城市获得基本军队",
       {GarrisonPreset::BasicEverywhere, 4, {3, 8}, 5, 9},
       {kAnyType, 5000, 100, 150, 0x03},
       {12, 30000, 300, 100, 0x10},
       {kAnyType, 5000, 100, 100, 0}},
      {"所有城市获得超强军队",
       {GarrisonPreset::StrongEverywhere, 4, {3, 8}, 10, 8},
       {kAnyType, 10000, 200, 200, 0x03},
       {kAnyType, 30000, 300, 200, 0x10},
       {kAnyType, 10000, 200, 200, 0}},
      {"城增强(中) without a city", {GarrisonPreset::Medium, kCityCount, {}, 5, 9}, {}, {}, {}},
      {"城增强(强) without a city", {GarrisonPreset::Strong, kCityCount, {}, 10, 14}, {}, {}, {}},
      {"城增强(强) on city -1", {GarrisonPreset::Strong, -1, {}, 10, 14}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ArmyWorld w;
    for (const int city : {3, 4, 8}) {
      PlaceUnit(w.State, FirstUnitOfCity(city), -1, {255, 4000, 50, 150, 0x03});
      PlaceUnit(w.State, FirstUnitOfCity(city) + 1, -1, {12, 30000, 300, 90, 0x10});
      // Slot 19 lies beyond the 5 or 10 slots a preset covers, and its odd numbers would show a
      // preset that runs too far.
      PlaceUnit(w.State, FirstUnitOfCity(city) + 19, -1, {255, 1, 2, 3, 4});
    }
    // Cities 3 and 8 now have a corps, so the all-city presets include them and pass over city 4.
    // The one-city presets don't ask for an owner, as the case with city 4 shows.
    w.State.City.Corps[3] = 4;
    w.State.City.Corps[8] = 4;
    const auto before = w.World.Snapshot();
    TroopDice dice(kSeed);

    StrengthenGarrison(w.State, c.Run.Preset, c.Run.City, dice);

    // Collects the units the preset may touch. For the cases without a valid city it stays empty,
    // so every unit must be as before.
    std::set<int> changed;
    for (const int city : c.Run.Cities) {
      for (int slot = 0; slot < c.Run.Slots; ++slot) {
        const int u = FirstUnitOfCity(city) + slot;
        SCOPED_TRACE(u);
        changed.insert(u);
        Troop want = slot == 0 ? c.First : slot == 1 ? c.Second : c.Empty;
        const Troop got = TroopOf(w.State, u);
        if (want.Type == kAnyType) {
          EXPECT_GE(got.Type, 0);
          EXPECT_LT(got.Type, c.Run.TypeCount);
          // After the range check the rolled type is copied into the expectation, so the
          // comparison below decides on the other four values.
          want.Type = got.Type;
        }
        EXPECT_EQ(got, want);
      }
    }
    ExpectUnitsUnchangedExcept(*before, w.State, changed);
  }
}

// With a fixed seed, the random types of each preset fall in its range and reach every type of
// it: every city is owned and every slot empty (or, for the preset that replaces types, 青州兵).
TEST(GarrisonPresets, RandomTypesCoverTheirRange) {
  const struct {
    const char* What;
    GarrisonPreset Preset;
    bool EachCity;
    int Slots;
    int TypeCount;
    int TypeBefore;
  } cases[] = {
      {"城增强(中)", GarrisonPreset::Medium, true, 5, 9, 255},
      {"城增强(强)", GarrisonPreset::Strong, true, 10, 14, 255},
      {"所有城市获得基本军队", GarrisonPreset::BasicEverywhere, false, 5, 9, 255},
      {"所有城市获得超强军队", GarrisonPreset::StrongEverywhere, false, 10, 8, 13},
  };
  // Comparing whole sets tests both directions: a type outside the range adds an element, and one
  // that is not reached leaves one out.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ArmyWorld w;
    // The all-city presets skip cities without a corps, so each city is given one to get as many
    // rolls as possible.
    w.State.City.Corps.fill(4);
    // Type 255 makes the presets roll for empty slots. The last case starts from type 13, outside
    // its range 0 to 7, so a unit that kept its type would be noticed.
    for (int u = 0; u < kFirstFieldUnit; ++u)
      w.State.Unit.TroopType[u] = static_cast<uint8_t>(c.TypeBefore);
    // One dice serves all cities of a case. A new one for each city would start from the same seed
    // and repeat the same few types.
    TroopDice dice(kSeed);

    if (c.EachCity) {
      for (int city = 0; city < kCityCount; ++city)
        StrengthenGarrison(w.State, c.Preset, city, dice);
    } else {
      // A single call covers all owned cities; the city number 0 is not used by these presets.
      StrengthenGarrison(w.State, c.Preset, 0, dice);
    }

    std::set<int> types;
    for (int city = 0; city < kCityCount; ++city)
      for (int slot = 0; slot < c.Slots; ++slot)
        types.insert(w.State.Unit.TroopType[FirstUnitOfCity(city) + slot]);
    std::set<int> range;
    for (int t = 0; t < c.TypeCount; ++t) range.insert(t);
    EXPECT_EQ(types, range);
  }
}

// Unlike the garrison presets, this sets fixed values and can lower them: 30000 soldiers become
// 10000 and morale 250 becomes 200. It rolls no type, so 255 stays 255. City and field units are
// treated alike, and kNoUnit changes nothing.
TEST(StrengthenUnit, SetsExactValuesAndKeepsTheType) {
  const struct {
    int Unit;
    Troop Before, After;
  } cases[] = {
      {1001, {3, 30000, 300, 250, 0x01}, {3, 10000, 200, 200, 255}},
      {45, {255, 0, 0, 0, 0}, {255, 10000, 200, 200, 255}},
      {2249, {13, 1, 1, 1, 0x80}, {13, 10000, 200, 200, 255}},
      {kNoUnit, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Unit);
    ArmyWorld w;
    if (c.Unit != kNoUnit) PlaceUnit(w.State, c.Unit, 7, c.Before);
    const auto before = w.World.Snapshot();

    StrengthenUnit(w.State, c.Unit);

    if (c.Unit != kNoUnit) {
      EXPECT_EQ(TroopOf(w.State, c.Unit), c.After);
    }
    ExpectUnitsUnchangedExcept(*before, w.State, {c.Unit});
  }
}

// Field army 7's units 1001 (骑兵, 1500 soldiers), 1002 (no type) and 1004 (重骑兵); field army 12
// has no units and no row of its own.
TEST(StrengthenFieldArmy, StrengthensItsUnitsAndFillsItsPurse) {
  // Answer is the highest-numbered unit of the field army, empty when there is none. Purse tells
  // whether the leader's money and food are set to 999999, which also happens for a person without
  // units. Person -1 must be turned away, because -1 is also the owner of the free units, which
  // would otherwise all match.
  const struct {
    const char* What;
    int Leader;
    std::optional<int> Answer;
    std::map<int, Troop> Units;
    bool Purse;
  } cases[] = {
      {"field army 7",
       7,
       1004,
       {{1001, {3, 10000, 200, 200, 255}},
        {1002, {kAnyType, 10000, 200, 200, 255}},
        {1004, {5, 10000, 200, 200, 255}}},
       true},
      {"a person without units", 12, std::nullopt, {}, true},
      {"no field army", kNoFieldArmy, std::nullopt, {}, false},
      {"person -1", -1, std::nullopt, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ArmyWorld w;
    // Unit 1004 starts above the target values, so the case shows that they are set and not merely
    // raised.
    PlaceUnit(w.State, 1004, 7, {5, 30000, 300, 250, 0});
    const auto before = w.World.Snapshot();
    TroopDice dice(kSeed);

    EXPECT_EQ(StrengthenFieldArmy(w.State, c.Leader, dice), c.Answer);

    std::set<int> changed;
    for (const auto& [u, want] : c.Units) {
      SCOPED_TRACE(u);
      changed.insert(u);
      Troop expected = want;
      const Troop got = TroopOf(w.State, u);
      // Only units without a type, here 1002, get a random one from 0 to 8; 1001 and 1004 keep
      // theirs.
      if (expected.Type == kAnyType) {
        EXPECT_GE(got.Type, 0);
        EXPECT_LT(got.Type, 9);
        expected.Type = got.Type;
      }
      EXPECT_EQ(got, expected);
      EXPECT_EQ(w.State.Unit.Owner[u], c.Leader);
    }
    ExpectUnitsUnchangedExcept(*before, w.State, changed);
    // Goes through every person, so money or food written to another row is found too.
    for (int p = 0; p < kPersonCount; ++p) {
      const bool purse = c.Purse && p == c.Leader;
      EXPECT_EQ(w.State.FieldArmy.Gold[p], purse ? 999999u : before->FieldArmy.Gold[p]) << p;
      EXPECT_EQ(w.State.FieldArmy.Food[p], purse ? 999999u : before->FieldArmy.Food[p]) << p;
    }
  }

  ArmyWorld w;
  // 200 units without a type give enough rolls to reach all nine types. The last of them, 1299, is
  // the expected answer.
  for (int u = 1100; u < 1300; ++u) PlaceUnit(w.State, u, 12, {255, 0, 0, 0, 0});
  TroopDice dice(kSeed);
  EXPECT_EQ(StrengthenFieldArmy(w.State, 12, dice), 1299);
  std::set<int> types;
  for (int u = 1100; u < 1300; ++u) types.insert(w.State.Unit.TroopType[u]);
  EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace kaldur::factions
