// The cities page on form records: the city list and its sorting, a city's load and confirm
// with the "none" entries, full development, and the automatic choice of governors.

#include "ui/factions/logic/city_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "faction_fixture.h"
#include "ui/factions/logic/faction_ops.h"

namespace kaldur::factions {
namespace {

using kit::SortKey;
using testing::FactionWorld;

// Force 2 rules from corps 4 (person 10) and has a second corps 1 (person 11): corps row 0 is
// corps 1 ("P10=2=P11"), row 1 is corps 4 ("P10=1="). City 5 belongs to corps 4 with governor
// 30, city 6 to corps 1; every other city is unowned.
struct CityWorld {
  FactionWorld World;
  // Refers into World, so it has to be declared after it. Writing through State changes the same
  // records that World.Snapshot() copies.
  GameState& State = World.State;
  std::vector<std::string> Corps;

  CityWorld() {
    World.AddRuledForce(2, 4, 10);
    World.AddCorps(1, 2, 2, 11);
    // 0 is a real person number (the row test expects "P0" for it), so "no governor" has to be
    // written into the cities explicitly.
    State.City.Governor.fill(kNone16);
    State.City.Corps[5] = 4;
    State.City.Governor[5] = 30;
    State.City.Corps[6] = 1;
    // Built last because the texts are taken from the state as it is now. A test that adds or
    // removes a corps afterwards has to build them again before it calls Sources().
    Corps = CorpsRows(State, World.PlainNames);
  }
  CityListSources Sources() const { return {Corps, World.PlainNames}; }
};

// Stored population counts hundreds, so 123 shows as "12300" and the largest 16-bit value, 65535,
// as "6553500". A size without a name shows its number, and an owner or governor that cannot be
// resolved shows "--".
TEST(CityRows, ShowNamesSizesOwnersGovernorsAndPeople) {
  CityWorld w;
  CityTable& c = w.State.City;
  c.Size[5] = 2;
  c.Population[5] = 123;
  c.Size[6] = 0;
  c.Governor[6] = 0;
  c.Size[7] = 7;
  c.Population[7] = 65535;
  c.Corps[8] = 9;  // a corps slot not in use
  // kPersonCount is the first number past the last person (832, against 831 as the highest valid
  // one). The list shows it like kNone16.
  c.Governor[8] = kPersonCount;
  c.Size[8] = 3;
  // 4 is the first size past the four named ones, 0 to 3, so it marks the edge where the cell
  // turns from a name into a number.
  c.Size[9] = 4;
  const struct {
    int City;
    std::vector<std::string> Cells;
  } cases[] = {
      {5, {"5", "平原", "大", "P10=1=", "P30", "12300"}},
      {6, {"6", "北海", "小", "P10=2=P11", "P0", "0"}},
      {7, {"7", "晋阳", "7", "--", "--", "6553500"}},
      {8, {"8", "上党", "巨", "--", "--", "0"}},
      {9, {"9", "下坯", "4", "--", "--", "0"}},
  };
  const auto rows = CityRows(w.State, w.Sources());
  ASSERT_EQ(rows.size(), std::size_t{kCityCount});
  // Before any sorting the row index equals the city number. The checks below rely on that when
  // they index rows by city.
  for (int city = 0; city < kCityCount; ++city) EXPECT_EQ(rows[city].Record, city);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.City);
    EXPECT_EQ(rows[k.City].Cells, k.Cells);
    // A single row built on its own has to match the row in the full list, cell for cell.
    EXPECT_EQ(CityRow(w.State, w.Sources(), k.City).Cells, k.Cells);
  }
  // The number behind the population cell is the scaled value, which no longer fits 16 bits. The
  // column sorts by such numbers rather than by the text.
  EXPECT_EQ(rows[7].Numbers[5], 6553500);
}

// Clicks on the headers, starting from the state a new window has; every population differs
// and 900 people sort below 1000 however the texts compare.
TEST(CityRows, SortByHeaderClicks) {
  CityWorld w;
  // 7 and 50 share no factor, so city * 7 % 50 takes each value from 0 to 49 once and the
  // populations are 1 to 50 without ties. City 9, for example, gets 63 % 50 + 1 = 14. The values
  // cross from one digit to two, where text order and number order disagree.
  for (int city = 0; city < kCityCount; ++city)
    w.State.City.Population[city] = static_cast<uint16_t>(city * 7 % 50 + 1);
  std::vector<int> byPeople(kCityCount);
  // The inverse of the formula above: the index is the rank and the value is the city. City 8
  // gives 56 % 50 = 6, so it stands at rank 6 with population 7.
  for (int city = 0; city < kCityCount; ++city) byPeople[city * 7 % 50] = city;
  // City numbers in the order of their names in GBK, written out so that the expectation does not
  // depend on the comparison being tested. Changing a city name or its number means working this
  // list out again.
  const std::vector<int> byName{21, 6,  1,  46, 19, 39, 12, 27, 42, 25, 15, 45, 2,  47, 30, 43, 38,
                                36, 28, 49, 7,  40, 18, 16, 48, 3,  5,  14, 8,  37, 17, 20, 33, 44,
                                24, 41, 22, 23, 9,  0,  35, 10, 34, 13, 29, 32, 31, 4,  11, 26};
  // Takes its argument by value, so byPeople and byName stay intact for the later cases. Plain
  // reversal is a correct expectation for a descending sort only because no two cities compare
  // equal.
  const auto reversed = [](std::vector<int> v) {
    std::reverse(v.begin(), v.end());
    return v;
  };
  const struct {
    const char* What;
    std::vector<int> Clicks;
    SortKey Key;
    std::vector<int> Cities;
  } cases[] = {
      {"人口 once: descending", {5}, {5, false}, reversed(byPeople)},
      {"人口 twice: ascending", {5, 5}, {5, true}, byPeople},
      {"城市 once: ascending in GBK", {1}, {1, true}, byName},
      {"城市 twice: descending", {1, 1}, {1, false}, reversed(byName)},
      {"城市 after 人口: ascending", {5, 1}, {1, true}, byName},
  };
  const auto rows = CityRows(w.State, w.Sources());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    SortKey key;
    // Clicks are applied one after another to the default key. A first click on a column uses that
    // column's own starting direction, descending for 5 and ascending for 1, and a second click on
    // it turns the direction round. For {5, 1} the change of column starts afresh at ascending.
    for (const int column : c.Clicks) key = kit::ClickedSort(CityColumns(), key, column);
    EXPECT_EQ(key.Column, c.Key.Column);
    EXPECT_EQ(key.Ascending, c.Key.Ascending);
    std::vector<int> cities;
    // SortedRowOrder yields row indexes, not cities, so each one is translated through Record
    // before the comparison.
    for (const int row : kit::SortedRowOrder(CityColumns(), rows, key))
      cities.push_back(rows[row].Record);
    EXPECT_EQ(cities, c.Cities);
  }
}

// The drop-downs of city 5: what a stored value shows, and what the entry chosen stores.
enum class Box { Corps, Governor, Size, Directive, Target };

// Returns a reference into the form, so the same call reads the entry shown and replaces it with
// the one chosen. Target is returned after the switch, which leaves a return on every path.
std::optional<int>& EntryIn(CityForm& form, Box box) {
  switch (box) {
    case Box::Corps:
      return form.Corps;
    case Box::Governor:
      return form.Governor;
    case Box::Size:
      return form.Size;
    case Box::Directive:
      return form.Directive;
    case Box::Target:
      break;
  }
  return form.Target;
}

// Widens 8-bit and 16-bit fields to one type so that a single table column can hold the expected
// value of any of them.
uint32_t StoredIn(const GameState& s, Box box, int city) {
  switch (box) {
    case Box::Corps:
      return s.City.Corps[city];
    case Box::Governor:
      return s.City.Governor[city];
    case Box::Size:
      return s.City.Size[city];
    case Box::Directive:
      return s.City.Directive[city];
    case Box::Target:
      break;
  }
  return s.City.TargetCity[city];
}

// Narrows to the width of the field, so a case has to use the "none" value of that width: kNoSlot
// for the corps byte, kNone16 for governor and target.
void StoreIn(GameState& s, Box box, int city, uint32_t value) {
  switch (box) {
    case Box::Corps:
      s.City.Corps[city] = static_cast<uint8_t>(value);
      return;
    case Box::Governor:
      s.City.Governor[city] = static_cast<uint16_t>(value);
      return;
    case Box::Size:
      s.City.Size[city] = static_cast<uint8_t>(value);
      return;
    case Box::Directive:
      s.City.Directive[city] = static_cast<uint8_t>(value);
      return;
    case Box::Target:
      s.City.TargetCity[city] = static_cast<uint16_t>(value);
      return;
  }
}

// Corps entries are 0 for nobody, then the corps rows, then one extra entry for a stored number
// that has no row: corps 60 shows as entry 3 and is stored back as 60. An unnamed size gets such
// an extra entry too. Governor, directive and target have none, so an out-of-range value falls on
// their "none" entry and a plain confirm changes it: directive 7 shows entry 3 and becomes 255.
TEST(CityForm, DropDownsShowAndStoreTheNoneEntries) {
  const struct {
    const char* What;
    Box Field;
    uint32_t Stored;
    int Shown;
    std::optional<int> Chosen;  // none: the entry shown
    uint32_t After;
  } cases[] = {
      {"no corps", Box::Corps, kNoSlot, 0, {}, kNoSlot},
      {"corps 4", Box::Corps, 4, 2, {}, 4},
      {"corps 4 given to corps 1", Box::Corps, 4, 2, 1, 1},
      {"corps 4 given to nobody", Box::Corps, 4, 2, 0, kNoSlot},
      {"a free corps slot kept", Box::Corps, 9, 3, {}, 9},
      {"corps 60 kept", Box::Corps, 60, 3, {}, 60},
      {"corps 60 given to corps 4", Box::Corps, 60, 3, 2, 4},
      {"a free corps slot given to nobody", Box::Corps, 9, 3, 0, kNoSlot},
      {"no governor", Box::Governor, kNone16, kPersonCount, {}, kNone16},
      {"governor 832", Box::Governor, kPersonCount, kPersonCount, {}, kNone16},
      {"governor 831", Box::Governor, 831, 831, {}, 831},
      {"governor 30 replaced by nobody", Box::Governor, 30, 30, kPersonCount, kNone16},
      {"size 巨", Box::Size, 3, 3, {}, 3},
      {"size 9 kept", Box::Size, 9, 4, {}, 9},
      {"size 9 made 中", Box::Size, 9, 4, 1, 1},
      {"directive 委任", Box::Directive, 255, 3, {}, 255},
      {"directive 7", Box::Directive, 7, 3, {}, 255},
      {"directive 待机", Box::Directive, 2, 2, {}, 2},
      {"directive 都市攻略 made 委任", Box::Directive, 0, 0, 3, 255},
      {"no target city", Box::Target, kNone16, 50, {}, kNone16},
      {"target 50", Box::Target, 50, 50, {}, kNone16},
      {"target 49", Box::Target, 49, 49, {}, 49},
      {"target 49 made none", Box::Target, 49, 49, 50, kNone16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    CityWorld w;
    // Has to come before the load, since the form takes its entries from the state.
    StoreIn(w.State, c.Field, 5, c.Stored);
    CityForm form = LoadCityForm(w.State, 5);
    EXPECT_EQ(EntryIn(form, c.Field), c.Shown);
    // Without a chosen entry the form goes back just as it was loaded, so After then tells what a
    // confirm does to an untouched box.
    if (c.Chosen) EntryIn(form, c.Field) = c.Chosen;

    EXPECT_FALSE(ConfirmCityPage(w.State, form, 5).Stopped());

    EXPECT_EQ(StoredIn(w.State, c.Field, 5), c.After);
    // Loading again after the confirm shows that the number boxes were written back unchanged
    // while a drop-down was stored.
    EXPECT_EQ(LoadCityForm(w.State, 5).Edits, form.Edits) << "the numbers stay as they were";
  }
}

TEST(CityForm, SizeEntriesNameAnUnnamedSize) {
  CityWorld w;
  const std::vector<std::string> named{"小", "中", "大", "巨"};
  EXPECT_EQ(SizeEntries(w.State, 5), named);
  w.State.City.Size[5] = 3;
  EXPECT_EQ(SizeEntries(w.State, 5), named);
  // The extra entry has index 4, right after the four names. That is the entry which the drop-down
  // test expects for size 9 and which stores 9 back.
  w.State.City.Size[5] = 9;
  EXPECT_EQ(SizeEntries(w.State, 5), (std::vector<std::string>{"小", "中", "大", "巨", "9"}));
}

TEST(CityForm, EditsShowTheStoredNumbersInStoringOrder) {
  CityWorld w;
  CityTable& c = w.State.City;
  // The thirteen values all differ, so two fields swapped in the load or a box out of order would
  // show up in the comparison.
  c.Gold[5] = 1;
  c.Food[5] = 2;
  c.Agriculture[5] = 3;
  c.Commerce[5] = 4;
  c.Technology[5] = 5;
  c.Defence[5] = 6;
  c.MaxDefence[5] = 7;
  c.PublicOrder[5] = 8;
  // The form shows the stored number, "9", while the city list would show 900 for the same field.
  c.Population[5] = 9;
  c.AgricultureGoal[5] = 10;
  c.CommerceGoal[5] = 11;
  c.TechnologyGoal[5] = 12;
  // The top of the 16-bit range has to appear as an unsigned number, not as -1.
  c.DefenceGoal[5] = 65535;
  CityForm form = LoadCityForm(w.State, 5);
  EXPECT_EQ(form.Edits,
            (std::array<std::string, kCityEditCount>{"1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                     "10", "11", "12", "65535"}));
  // A box can be reached by its control name as well as by its position: Edit_CityPop is Edits[8],
  // the ninth in storing order.
  EXPECT_EQ(form.Edit("Edit_CityPop"), "9");
  EXPECT_EQ(form.Edit("Edit_CityDAim"), "65535");
}

// A number wider than its field keeps the bits that fit; an empty box leaves the field alone.
TEST(ConfirmCityPage, StoresTheLowBitsOfEachNumber) {
  // 16-bit fields keep the value modulo 65536, so 70000 becomes 70000 - 65536 = 4464 and 65536
  // becomes 0. Public order is a byte, so 300 becomes 300 - 256 = 44 and -1 becomes 255. Gold has
  // 32 bits, where -1 fills them all.
  const struct {
    const char* Control;
    const char* Text;
    std::function<uint32_t(const CityTable&)> Field;
    uint32_t Stored;
  } cases[] = {
      {"Edit_CityAgr", "70000", [](const CityTable& c) { return c.Agriculture[5]; }, 4464},
      {"Edit_CityPol", "300", [](const CityTable& c) { return c.PublicOrder[5]; }, 44},
      {"Edit_CityPol", "-1", [](const CityTable& c) { return c.PublicOrder[5]; }, 255},
      {"Edit_CityPop", "65536", [](const CityTable& c) { return c.Population[5]; }, 0},
      {"Edit_CityMoney", "-1", [](const CityTable& c) { return c.Gold[5]; }, 0xFFFFFFFF},
      {"Edit_CityFood", "2147483647", [](const CityTable& c) { return c.Food[5]; }, 2147483647},
      {"Edit_CityDAim", "70000", [](const CityTable& c) { return c.DefenceGoal[5]; }, 4464},
      {"Edit_CityTec", "", [](const CityTable& c) { return c.Technology[5]; }, 77},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Control) + " " + c.Text);
    CityWorld w;
    // A value other than 0 is needed here: it tells an empty box that leaves the field alone from
    // one that is stored as 0.
    w.State.City.Technology[5] = 77;
    CityForm form = LoadCityForm(w.State, 5);
    form.Edit(c.Control) = c.Text;
    EXPECT_FALSE(ConfirmCityPage(w.State, form, 5).Stopped());
    EXPECT_EQ(c.Field(w.State.City), c.Stored);
  }
}

// Every field of city 5 gets a new value from the form; a text that is not a number stops the
// confirm at its box: what comes before it in storing order is stored, the rest is not.
TEST(ConfirmCityPage, StopsAtATextThatIsNoNumber) {
  struct Step {
    const char* Name;
    std::function<uint32_t(const CityTable&)> Get;
    uint32_t New;
  };
  // The order of this list is the storing order, and the check at the end depends on it. Directive
  // and target come between the population box and the four goals, so the boxes are not stored in
  // one unbroken run. A number box expects 1000 plus its index in Edits; public order keeps only
  // the low byte of 1007, which is 239.
  const std::vector<Step> steps{
      {"corps", [](const CityTable& c) { return c.Corps[5]; }, 1},
      {"governor", [](const CityTable& c) { return c.Governor[5]; }, 40},
      {"size", [](const CityTable& c) { return c.Size[5]; }, 1},
      {"Edit_CityMoney", [](const CityTable& c) { return c.Gold[5]; }, 1000},
      {"Edit_CityFood", [](const CityTable& c) { return c.Food[5]; }, 1001},
      {"Edit_CityAgr", [](const CityTable& c) { return c.Agriculture[5]; }, 1002},
      {"Edit_CityCom", [](const CityTable& c) { return c.Commerce[5]; }, 1003},
      {"Edit_CityTec", [](const CityTable& c) { return c.Technology[5]; }, 1004},
      {"Edit_CityDef", [](const CityTable& c) { return c.Defence[5]; }, 1005},
      {"Edit_CityMaxDef", [](const CityTable& c) { return c.MaxDefence[5]; }, 1006},
      {"Edit_CityPol", [](const CityTable& c) { return c.PublicOrder[5]; }, 1007 & 0xFF},
      {"Edit_CityPop", [](const CityTable& c) { return c.Population[5]; }, 1008},
      {"directive", [](const CityTable& c) { return c.Directive[5]; }, 1},
      {"target", [](const CityTable& c) { return c.TargetCity[5]; }, 20},
      {"Edit_CityAAim", [](const CityTable& c) { return c.AgricultureGoal[5]; }, 1009},
      {"Edit_CityCAim", [](const CityTable& c) { return c.CommerceGoal[5]; }, 1010},
      {"Edit_CityTAim", [](const CityTable& c) { return c.TechnologyGoal[5]; }, 1011},
      {"Edit_CityDAim", [](const CityTable& c) { return c.DefenceGoal[5]; }, 1012},
  };
  // The empty string stands for a run without a bad text. The others stop at the first box, at a
  // few in the middle, on both sides of directive and target, and at the last box.
  const char* const cases[] = {"",
                               "Edit_CityMoney",
                               "Edit_CityAgr",
                               "Edit_CityPol",
                               "Edit_CityPop",
                               "Edit_CityAAim",
                               "Edit_CityDAim"};
  for (const std::string bad : cases) {
    SCOPED_TRACE(bad.empty() ? "every text a number" : bad);
    CityWorld w;
    // These starting values differ from those the form will store, as do corps 4 and governor 30
    // from CityWorld. If old and new were equal, a stored field could not be told from a skipped
    // one.
    w.State.City.Size[5] = 2;
    w.State.City.Directive[5] = 255;
    w.State.City.TargetCity[5] = kNone16;
    CityForm form = LoadCityForm(w.State, 5);
    // This is an entry, not a corps number: entry 1 is the first corps row, which here happens to
    // be corps 1.
    form.Corps = 1;
    form.Governor = 40;
    form.Size = 1;
    for (int i = 0; i < kCityEditCount; ++i) form.Edits[i] = std::to_string(1000 + i);
    form.Directive = 1;
    form.Target = 20;
    if (!bad.empty()) form.Edit(bad) = "12x";
    // Taken before the confirm, so that fields after the stop can be compared with their old
    // values.
    const auto before = w.World.Snapshot();

    const auto outcome = ConfirmCityPage(w.State, form, 5);

    if (bad.empty()) {
      EXPECT_FALSE(outcome.Stopped());
      EXPECT_TRUE(outcome.Messages.empty());
    } else {
      // The outcome names the control whose text failed, and the message quotes that text.
      EXPECT_EQ(outcome.StoppedAt, bad);
      EXPECT_EQ(outcome.Messages, std::vector<std::string>{"'12x' is not a valid integer value"});
    }
    bool reached = false;
    for (const Step& step : steps) {
      // Once true it stays true, so the failing box itself and everything after it must keep the
      // old value. With Edit_CityPop bad, for example, directive and target stay as they were
      // although their entries are valid. With no bad box no name matches and every step expects
      // its new value.
      reached = reached || step.Name == bad;
      EXPECT_EQ(step.Get(w.State.City), reached ? step.Get(before->City) : step.New) << step.Name;
    }
  }
}

// Full development in the form, and for every city at once, on city 5 whose goals, owner,
// governor, directive and target stay as they were.
TEST(BestCity, FillsTheFormAndForEveryCityTheState) {
  // For a single city only the form is filled, and the state waits for the confirm. For every city
  // the state is written at once with a population of 1000 while the form shows 2000, so a confirm
  // afterwards raises the chosen city to 2000.
  const struct {
    const char* What;
    bool EveryCity;
    const char* PeopleText;
    uint16_t PeopleAfterConfirm;
  } cases[] = {
      {"内政全满", false, "9999", 9999},
      {"所有城市内政全满", true, "2000", 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    CityWorld w;
    CityTable& city = w.State.City;
    // All cities start from the same modest values, so a change in a city that should be left
    // alone is visible.
    for (int i = 0; i < kCityCount; ++i) {
      city.Size[i] = 1;
      city.Population[i] = 50;
      city.Gold[i] = 123;
      city.AgricultureGoal[i] = 400;
      city.Directive[i] = 1;
      city.TargetCity[i] = 8;
    }
    CityForm form = LoadCityForm(w.State, 5);
    // A copy of the form as loaded, against which the goals and the drop-downs other than size are
    // compared after the fill.
    CityForm loaded = form;
    const auto before = w.World.Snapshot();

    if (c.EveryCity)
      MakeEveryCityBest(w.State, form);
    else
      FillBestCity(form);

    EXPECT_EQ(form.Size, 3);
    for (const char* box : {"Edit_CityMoney", "Edit_CityFood"})
      EXPECT_EQ(form.Edit(box), "9999999");
    for (const char* box :
         {"Edit_CityAgr", "Edit_CityCom", "Edit_CityTec", "Edit_CityDef", "Edit_CityMaxDef"})
      EXPECT_EQ(form.Edit(box), "9999") << box;
    EXPECT_EQ(form.Edit("Edit_CityPol"), "100");
    EXPECT_EQ(form.Edit("Edit_CityPop"), c.PeopleText);
    for (const char* box : {"Edit_CityAAim", "Edit_CityCAim", "Edit_CityTAim", "Edit_CityDAim"})
      EXPECT_EQ(form.Edit(box), loaded.Edit(box)) << box;
    EXPECT_EQ(form.Corps, loaded.Corps);
    EXPECT_EQ(form.Governor, loaded.Governor);
    EXPECT_EQ(form.Directive, loaded.Directive);
    EXPECT_EQ(form.Target, loaded.Target);

    for (int i = 0; i < kCityCount; ++i) {
      SCOPED_TRACE(i);
      // The button for all cities has written the state by now; the one for a single city must not
      // have touched it, not even for city 5.
      if (c.EveryCity) {
        EXPECT_EQ(city.Size[i], 3);
        EXPECT_EQ(city.Gold[i], 9999999u);
        EXPECT_EQ(city.Food[i], 9999999u);
        for (const auto* field :
             {&city.Agriculture, &city.Commerce, &city.Technology, &city.Defence, &city.MaxDefence})
          EXPECT_EQ((*field)[i], 9999);
        EXPECT_EQ(city.PublicOrder[i], 100);
        EXPECT_EQ(city.Population[i], 1000);
      } else {
        EXPECT_EQ(city.Size[i], 1);
        EXPECT_EQ(city.Gold[i], 123u);
        EXPECT_EQ(city.Population[i], 50);
      }
      EXPECT_EQ(city.AgricultureGoal[i], 400);
      EXPECT_EQ(city.Directive[i], 1);
      EXPECT_EQ(city.TargetCity[i], 8);
      EXPECT_EQ(city.Corps[i], before->City.Corps[i]);
      EXPECT_EQ(city.Governor[i], before->City.Governor[i]);
    }

    // The confirm writes the form over city 5 only. Its population goes from 1000 to 2000 in the
    // second case, while city 6 keeps the 1000 it was given directly.
    EXPECT_FALSE(ConfirmCityPage(w.State, form, 5).Stopped());
    EXPECT_EQ(city.Population[5], c.PeopleAfterConfirm);
    EXPECT_EQ(city.Gold[5], 9999999u);
    EXPECT_EQ(city.Size[5], 3);
    EXPECT_EQ(city.Population[6], c.EveryCity ? 1000 : 50);
  }
}

// The governors of all cities. Force 1 rules from corps 2 (person 100) and has a second corps
// 3 (person 101); force 4 rules from corps 7 (person 110). The three leaders live in unowned
// city 49. City 5 belongs to corps 3 unless a case says otherwise; city 6 belongs to corps 7,
// where person 30 of force 4, a 一般, lives alone. Every governor starts as 123.
struct Resident {
  int Person;
  uint8_t Status;
  uint8_t Corps;
  std::array<uint16_t, 5> Abilities;  // 统率 武力 智力 政治 魅力
};

// The sums are 5 for kWeak and 450 for kStrong, so a weak person who wins over a strong one does
// so by status.
constexpr std::array<uint16_t, 5> kWeak{1, 1, 1, 1, 1};
constexpr std::array<uint16_t, 5> kStrong{90, 90, 90, 90, 90};
// 240 and 200: only the sum of all five puts the first above the second.
constexpr std::array<uint16_t, 5> kSumHigh{10, 10, 10, 10, 200};
// Higher than kSumHigh in four of the five abilities. Leaving 魅力 out of the sum would turn the
// order round, with 40 against 200.
constexpr std::array<uint16_t, 5> kSumLow{50, 50, 50, 50, 0};

void PlaceResident(GameState& s, const Resident& r, int city) {
  s.Person.HomeCity[r.Person] = static_cast<uint8_t>(city);
  s.Person.Status[r.Person] = r.Status;
  s.Person.Corps[r.Person] = r.Corps;
  s.Person.Leadership[r.Person] = r.Abilities[0];
  s.Person.War[r.Person] = r.Abilities[1];
  s.Person.Intelligence[r.Person] = r.Abilities[2];
  s.Person.Politics[r.Person] = r.Abilities[3];
  s.Person.Charisma[r.Person] = r.Abilities[4];
}

// Status decides first: a ruler goes before a 都督, and a 都督 before a 太守. Within one status the
// ability sum decides, and then the lower person number. Residents qualify through the force of
// their corps, so someone from corps 2 can govern a city of corps 3, both being of force 1. People
// are met in number order, which matters for the losers: a 太守 met before the winning 都督 keeps his
// status, one met after him becomes 一般.
TEST(PickGovernors, TheBestRankedResidentOfTheOwnerForceGoverns) {
  constexpr uint8_t kOther = 5;
  const struct {
    const char* What;
    std::vector<Resident> Residents;  // of city 5
    uint16_t Governor;
    std::map<int, int> Statuses;  // afterwards
    FileKind Kind = FileKind::Save;
    // Being last in the aggregate, it can only be given together with Kind, which is why the cases
    // with another owner spell out FileKind::Save.
    uint8_t Owner = 3;
  } cases[] = {
      {"two 都督: the lower sum is made 一般",
       {{20, kCommander, 2, kSumHigh}, {21, kCommander, 3, kSumLow}},
       20,
       {{20, kCommander}, {21, kOfficer}}},
      {"two 都督, the stronger met second",
       {{20, kCommander, 3, kSumLow}, {21, kCommander, 2, kSumHigh}},
       21,
       {{20, kOfficer}, {21, kCommander}}},
      {"a lone 一般 becomes 太守", {{20, kOfficer, 2, kWeak}}, 20, {{20, kGovernor}}},
      {"nobody lives there", {}, kNone16, {}},
      {"only 在野 and 其它",
       {{20, kFree, 2, kStrong}, {21, kOther, 3, kStrong}},
       kNone16,
       {{20, kFree}, {21, kOther}}},
      {"a ruler wins over a stronger 都督 met before him",
       {{20, kCommander, 3, kStrong}, {21, kRuler, 2, kWeak}},
       21,
       {{20, kCommander}, {21, kRuler}}},
      {"a 太守 met before a 都督 keeps his status",
       {{20, kGovernor, 3, kStrong}, {21, kCommander, 3, kWeak}},
       21,
       {{20, kGovernor}, {21, kCommander}}},
      {"a 太守 met after a 都督 is made 一般",
       {{20, kCommander, 3, kWeak}, {21, kGovernor, 3, kStrong}},
       20,
       {{20, kCommander}, {21, kOfficer}}},
      {"equal sums: the lower number wins",
       {{20, kCommander, 3, {100, 0, 0, 0, 0}}, {21, kCommander, 3, {0, 0, 0, 0, 100}}},
       20,
       {{20, kCommander}, {21, kOfficer}}},
      {"residents serving another force are neither chosen nor demoted",
       {{20, kCommander, 3, kWeak}, {21, kCommander, 7, kStrong}, {22, kGovernor, 7, kWeak}},
       20,
       {{20, kCommander}, {21, kCommander}, {22, kGovernor}}},
      {"residents without a corps or in a corps not in use",
       {{20, kOfficer, kNoSlot, kStrong}, {21, kGovernor, 9, kStrong}},
       kNone16,
       {{20, kOfficer}, {21, kGovernor}}},
      {"an unowned city",
       {{20, kCommander, 3, kSumHigh}, {21, kCommander, 3, kSumLow}},
       kNone16,
       {{20, kCommander}, {21, kCommander}},
       FileKind::Save,
       kNoSlot},
      {"a city whose corps is not in use",
       {{20, kCommander, 3, kSumHigh}, {21, kCommander, 3, kSumLow}},
       kNone16,
       {{20, kCommander}, {21, kCommander}},
       FileKind::Save,
       9},
      {"a special person never takes part",
       {{20, kOfficer, 3, kWeak}, {770, kCommander, 3, kStrong}},
       20,
       {{20, kGovernor}, {770, kCommander}}},
      {"person 759 takes part in a save",
       {{20, kOfficer, 3, kWeak}, {759, kCommander, 3, kStrong}},
       759,
       {{20, kOfficer}, {759, kCommander}}},
      {"person 700 takes part in a save",
       {{20, kOfficer, 3, kWeak}, {700, kCommander, 3, kStrong}},
       700,
       {{20, kOfficer}, {700, kCommander}}},
      {"person 700 is left out of a scenario",
       {{20, kOfficer, 3, kWeak}, {700, kCommander, 3, kStrong}},
       20,
       {{20, kGovernor}, {700, kCommander}},
       FileKind::Scenario},
      {"person 649 takes part in a scenario, 650 does not",
       {{649, kOfficer, 3, kWeak}, {650, kCommander, 3, kStrong}},
       649,
       {{649, kGovernor}, {650, kCommander}},
       FileKind::Scenario},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    CityWorld w;
    GameState& s = w.State;
    w.World.AddRuledForce(1, 2, 100);
    w.World.AddCorps(3, 1, 2, 101);
    w.World.AddRuledForce(4, 7, 110);
    // The leaders hold the highest statuses and would win in a city of their own force. In city
    // 49, which no corps owns, they neither compete nor lose their status.
    for (const int leader : {100, 101, 110}) s.Person.HomeCity[leader] = 49;
    // Clears the owners that CityWorld gave to cities 5 and 6 before the ones for this test are
    // set.
    s.City.Corps.fill(kNoSlot);
    // 123 is not an expected result anywhere, so a city that the pick passed over without writing
    // would be noticed.
    s.City.Governor.fill(123);
    s.City.Corps[5] = c.Owner;
    s.City.Corps[6] = 7;
    PlaceResident(s, {30, kOfficer, 7, kWeak}, 6);
    for (const Resident& r : c.Residents) PlaceResident(s, r, 5);

    PickGovernors(s, c.Kind);

    EXPECT_EQ(s.City.Governor[5], c.Governor);
    for (const auto& [person, status] : c.Statuses)
      EXPECT_EQ(s.Person.Status[person], status) << "person " << person;
    // City 6 acts as a control: whatever happens in city 5, its lone 一般 must be chosen and made
    // 太守. Person 30 is below the scenario limit of 650, so this holds for both file kinds.
    EXPECT_EQ(s.City.Governor[6], 30);
    EXPECT_EQ(s.Person.Status[30], kGovernor);
    EXPECT_EQ(s.Person.Status[100], kRuler);
    EXPECT_EQ(s.Person.Status[101], kCommander);
    EXPECT_EQ(s.Person.Status[110], kRuler);
    for (int city = 0; city < kCityCount; ++city) {
      // Cities without an owner lose their old governor as well, and that includes city 49, where
      // the three leaders live.
      if (city != 5 && city != 6) {
        EXPECT_EQ(s.City.Governor[city], kNone16) << "city " << city;
      }
    }
  }
}

}  // namespace
}  // namespace kaldur::factions
