// The person search list: its cells, the search and the sort comparison.

#include "ui/persons/logic/person_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "charset/char_table.h"
#include "person_fixture.h"

namespace kaldur::persons {
namespace {

using kit::SortKey;
using testing::PersonGame;

// Indexes into a report row's Cells, used as well as the column numbers of header clicks. Columns
// 5 to 13 have no name here; the first test reads column 8, the sum of the five abilities, by its
// number.
enum Col {
  kNumber = 0,
  kName = 1,
  kGender = 2,
  kLeadership = 3,
  kWar = 4,
  kStatus = 14,
  kCorps = 15,
  kHomeCity = 16,
  kFamily = 17,
  kLifeState = 18
};

TEST(PersonList, CellsShowSentinelsAndSpecialPersons) {
  const struct {
    const char* What;
    int Person;
    void (*Change)(GameState&, int);
    int Column;
    const char* Cell;
  } cases[] = {
      {"gender above 1", 7, [](GameState& s, int p) { s.Person.Gender[p] = 2; }, kGender, ""},
      {"female", 7, [](GameState& s, int p) { s.Person.Gender[p] = 1; }, kGender, "女"},
      {"ruler", 7, [](GameState& s, int p) { s.Person.Status[p] = 0; }, kStatus, "君主"},
      {"status 7", 7, [](GameState& s, int p) { s.Person.Status[p] = 7; }, kStatus, "其它"},
      {"special person", 800, [](GameState& s, int p) { s.Person.Status[p] = 2; }, kStatus, "特殊"},
      {"special person, status 5", 800, [](GameState& s, int p) { s.Person.Status[p] = 5; },
       kStatus, "其它"},
      {"no corps", 7, [](GameState& s, int p) { s.Person.Corps[p] = 255; }, kCorps, "--"},
      {"special person in a corps", 800, [](GameState& s, int p) { s.Person.Corps[p] = 0; }, kCorps,
       "--"},
      {"corps 0", 7, [](GameState& s, int p) { s.Person.Corps[p] = 0; }, kCorps, "C0"},
      // The special persons start at 760: the first of them shows no corps, the last created
      // person before them does.
      {"first special person in a corps", 760, [](GameState& s, int p) { s.Person.Corps[p] = 0; },
       kCorps, "--"},
      {"last created person in a corps", 759, [](GameState& s, int p) { s.Person.Corps[p] = 0; },
       kCorps, "C0"},
      {"first special person's status", 760, [](GameState& s, int p) { s.Person.Status[p] = 2; },
       kStatus, "特殊"},
      {"home city 60", 7, [](GameState& s, int p) { s.Person.HomeCity[p] = 60; }, kHomeCity, "--"},
      {"home city 49", 7, [](GameState& s, int p) { s.Person.HomeCity[p] = 49; }, kHomeCity,
       "交趾 "},
      {"family 30", 7, [](GameState& s, int p) { s.Person.Family[p] = 30; }, kFamily, "P30"},
      {"family 832", 7, [](GameState& s, int p) { s.Person.Family[p] = 832; }, kFamily, "无"},
      {"family 0xFFFF", 7, [](GameState& s, int p) { s.Person.Family[p] = 0xFFFF; }, kFamily, ""},
      {"life state 9", 7, [](GameState& s, int p) { s.Person.LifeState[p] = 9; }, kLifeState,
       "不登场"},
      {"leadership 300", 7, [](GameState& s, int p) { s.Person.Leadership[p] = 300; }, kLeadership,
       "300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    PersonGame game;
    c.Change(game.State, c.Person);
    EXPECT_EQ(MakePersonRow(game.State, game.Sources(), c.Person).Cells[c.Column], c.Cell);
  }
  PersonGame game;
  const kit::ReportRow row = MakePersonRow(game.State, game.Sources(), 7);
  EXPECT_EQ(row.Cells[kNumber], "7");
  EXPECT_EQ(row.Cells[kName], "P7");
  const auto& p = game.State.Person;
  // Column 8 must equal the sum of the five stored abilities: with 50, 60, 70, 80 and 90 it would
  // show "350".
  EXPECT_EQ(row.Cells[8], std::to_string(p.Leadership[7] + p.War[7] + p.Intelligence[7] +
                                         p.Politics[7] + p.Charisma[7]));
}

TEST(PersonList, RowsFollowTheSearchFlagsInPersonOrder) {
  PersonGame game;
  game.Editor.SearchMatch.fill(false);
  for (int p : {700, 3, 42}) game.Editor.SearchMatch[p] = true;
  std::vector<int> persons;
  for (const auto& row : BuildPersonRows(game.State, game.Editor, game.Sources()))
    persons.push_back(row.Record);
  EXPECT_EQ(persons, (std::vector<int>{3, 42, 700}));
}

// A click on the sorted column flips its direction. A click on another column drops the old
// direction and takes the new column's own first one: from {1, true}, a click on 14 gives {14,
// false}.
TEST(PersonList, HeaderClicksSetTheSortColumnAndDirection) {
  const struct {
    SortKey Before;
    int Clicked;
    SortKey After;
  } cases[] = {
      {{0, false}, 3, {3, false}},  {{3, false}, 3, {3, true}}, {{3, true}, 0, {0, true}},
      {{0, true}, 0, {0, false}},   {{0, true}, 1, {1, true}},  {{1, true}, 14, {14, false}},
      {{14, false}, 2, {2, false}},
  };
  for (const auto& c : cases) {
    const SortKey after = kit::ClickedSort(PersonColumns(), c.Before, c.Clicked);
    EXPECT_EQ(after.Column, c.After.Column);
    EXPECT_EQ(after.Ascending, c.After.Ascending) << "click " << c.Clicked;
  }
}

// Replays header clicks from the key {0, false} and returns the person numbers in display order.
// Column 0 already counts as the sorted column at the start, so a first click on it flips the
// direction, while other columns begin with their own first direction.
std::vector<int> SortedPersons(PersonGame& game, std::initializer_list<int> clicks) {
  const auto rows = BuildPersonRows(game.State, game.Editor, game.Sources());
  SortKey key{0, false};
  for (int column : clicks) key = kit::ClickedSort(PersonColumns(), key, column);
  std::vector<int> persons;
  // SortedRowOrder gives positions in rows, so each has to be looked up for its person: with
  // persons 10, 20, 30 and 800 listed, position 3 stands for person 800.
  for (const int row : kit::SortedRowOrder(PersonColumns(), rows, key))
    persons.push_back(rows[row].Record);
  return persons;
}

// Clears all flags first, because BuildPersonRows lists the flagged persons and leftovers would
// add rows to the expected orders.
void OnlyPersons(PersonGame& game, std::initializer_list<int> persons) {
  game.Editor.SearchMatch.fill(false);
  for (int p : persons) game.Editor.SearchMatch[p] = true;
}

TEST(PersonList, SortingByHeaderClicks) {
  PersonGame game;
  OnlyPersons(game, {10, 20, 30, 800});
  auto& p = game.State.Person;
  // The four columns give four different orders, none of them the plain number order, so a sort by
  // the wrong column shows up. Leadership 90, 70, 50, 10 gives 20, 30, 10, 800, while home cities
  // 0, 3, 49, 60 give 30, 800, 10, 20.
  p.Leadership[10] = 50, p.Leadership[20] = 90, p.Leadership[30] = 70, p.Leadership[800] = 10;
  p.Status[10] = 3, p.Status[20] = 0, p.Status[30] = 1, p.Status[800] = 2;  // 800 shows "特殊"
  // Families sort by stored number and not by shown name: 5, 30, 832, 65535 gives 800, 20, 30, 10.
  // As text, "P30" would come before "P5".
  p.Family[10] = 0xFFFF, p.Family[20] = 30, p.Family[30] = 832, p.Family[800] = 5;
  p.HomeCity[10] = 49, p.HomeCity[20] = 60, p.HomeCity[30] = 0, p.HomeCity[800] = 3;
  const struct {
    std::initializer_list<int> Clicks;
    std::vector<int> Order;
  } cases[] = {
      {{kLeadership}, {20, 30, 10, 800}},  // strongest first
      {{kLeadership, kLeadership}, {800, 10, 30, 20}},
      {{kLeadership, kNumber}, {10, 20, 30, 800}},
      {{kStatus}, {20, 30, 800, 10}},  // by stored status, rulers first
      {{kStatus, kStatus}, {10, 800, 30, 20}},
      {{kFamily}, {800, 20, 30, 10}},  // no family (0xFFFF) last
      {{kHomeCity}, {30, 800, 10, 20}},
  };
  // The first click does not mean largest first for every column: Leadership puts 90 first, but
  // Status puts the stored 0 first.
  for (const auto& c : cases) EXPECT_EQ(SortedPersons(game, c.Clicks), c.Order);
}

TEST(PersonList, TextColumnsSortByTheirGbkBytes) {
  ASSERT_TRUE(LoadCharTable());
  PersonGame game;
  OnlyPersons(game, {1, 2, 3, 4});
  game.PlainNames[1] = "张飞";  // GBK D5 C5
  game.PlainNames[2] = "关羽";  // GBK B9 D8
  game.PlainNames[3] = "zhao";
  game.PlainNames[4] = "Zhang";
  // Ascending on the first click: "Zhang" < "zhao" (a-z as A-Z), ASCII before GBK, 关 < 张.
  EXPECT_EQ(SortedPersons(game, {kName}), (std::vector<int>{4, 3, 2, 1}));
  auto& p = game.State.Person;
  p.Gender[1] = 0, p.Gender[2] = 1, p.Gender[3] = 2, p.Gender[4] = 0;
  // Descending on the first click: 女 (C5 AE) before 男 (C4 D0), the empty cell last.
  const auto byGender = SortedPersons(game, {kGender});
  // Persons 1 and 4 both have gender 0, and their order among themselves is not checked; only the
  // two ends are fixed.
  EXPECT_EQ(byGender.front(), 2);
  EXPECT_EQ(byGender.back(), 3);
}

// A box with 0 or a negative number filters nothing, like an empty box. A positive number must
// equal the stored value, and all filled boxes must match together. The name part may stand
// anywhere in the name, but its case counts.
TEST(PersonList, SearchNarrowsTheListByExactAbilitiesAndANamePart) {
  const struct {
    const char* What;
    PersonSearch Search;
    int Matches;
  } cases[] = {
      {"all boxes empty", {}, kPersonCount},
      {"武 0", {"", {"", "0", "", "", ""}}, kPersonCount},
      {"武 -3", {"", {"", "-3", "", "", ""}}, kPersonCount},
      {"武 100, nobody has it", {"", {"", "100", "", "", ""}}, 0},
      {"武 99", {"", {"", "99", "", "", ""}}, 2},
      {"武 99 and 统 50", {"", {"50", "99", "", "", ""}}, 1},
      {"part of a name", {"un", {}}, 1},
      {"same letters, other case", {"UN", {}}, 0},
      {"a Chinese name part in the middle", {"中", {}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    PersonGame game;
    // Overwrites the demo save's values, so that only persons 5 and 6 can match 99 and nobody 100.
    // Leadership is not filled: the count 1 for 武 99 and 统 50 also needs person 5's saved value to
    // be something other than 50.
    game.State.Person.War.fill(1);
    game.State.Person.War[5] = 99, game.State.Person.War[6] = 99;
    game.State.Person.Leadership[6] = 50;
    game.PlainNames[8] = "Sun Jian";
    game.PlainNames[9] = "诸葛中郎";
    EXPECT_FALSE(RunPersonSearch(game.State, game.PlainNames, c.Search, game.Editor).has_value());
    EXPECT_EQ(std::count(game.Editor.SearchMatch.begin(), game.Editor.SearchMatch.end(), true),
              c.Matches);
  }
}

TEST(PersonList, ANonIntegerAbilityStopsTheSearchBeforeAnyFlagChanges) {
  PersonGame game;
  game.Editor.SearchMatch.fill(false);
  // With all flags false, a search that cleared them before it stopped would go unnoticed, so one
  // is set. The valid "50" in the box before the bad one must not change any flag either.
  game.Editor.SearchMatch[3] = true;
  const auto before = game.Editor.SearchMatch;
  const PersonSearch search{"", {"50", "x1", "", "", ""}};
  EXPECT_EQ(RunPersonSearch(game.State, game.PlainNames, search, game.Editor),
            "'x1' is not a valid integer value");
  EXPECT_EQ(game.Editor.SearchMatch, before);
}

}  // namespace
}  // namespace kaldur::persons
