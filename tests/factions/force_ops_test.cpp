// Forces and corps on the game state: creating, deleting and moving forces, relations and
// alliances, creating and deleting corps, and where rows of the force lists land.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "faction_fixture.h"
#include "model/queries.h"
#include "ui/factions/logic/faction_ops.h"
#include "ui/factions/logic/force_page.h"

namespace kaldur::factions {
namespace {

using testing::AllyBit;
using testing::FactionWorld;
using testing::SetAllyBit;

// Force 3 rules from corps 0 (person 5); the new force goes into slot 7, whose stale bytes the
// creation overwrites except for its relations and alliances.
TEST(CreateForce, TakesTheLowestFreeCorpsAsItsFirstCorps) {
  const struct {
    const char* What;
    std::vector<int> UsedCorps;  // further corps of force 3
    bool AllUsed;
    int First;  // -1: no corps made
  } cases[] = {
      {"only corps 0 in use", {}, false, 1},
      {"a gap below used corps", {2, 3}, false, 1},
      {"corps 1 and 2 in use", {1, 2}, false, 3},
      {"every corps in use", {}, true, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    GameState& s = world.State;
    world.AddRuledForce(3, 0, 5);
    for (int used : c.UsedCorps) world.AddCorps(used, 3, 2, 10 + used);
    if (c.AllUsed) world.FillCorpsSlots(3);
    s.Force.Title[7] = 4;
    s.Force.StateName[7] = 9;
    s.Force.Overlord[7] = 3;
    s.Force.Wandering[7] = 1;
    s.Force.OwnNumber[7] = 40;
    s.Force.Relation[7][3] = 99;
    SetAllyBit(s, 7, 3, true);
    s.Person.Corps[20] = 0;
    s.Person.Status[20] = 3;
    const auto before = world.Snapshot();

    CreateForce(s, 7, 20);

    EXPECT_EQ(s.Force.OwnNumber[7], 7);
    EXPECT_EQ(s.Force.Title[7], kNoSlot);
    EXPECT_EQ(s.Force.StateName[7], kNoSlot);
    EXPECT_EQ(s.Force.Overlord[7], kNoSlot);
    EXPECT_EQ(s.Force.Wandering[7], 0);
    EXPECT_EQ(s.Force.Presence[7], 0);
    EXPECT_EQ(s.Force.Relation[7][3], 99);
    EXPECT_TRUE(AllyBit(s, 7, 3));
    EXPECT_EQ(s.Person.Status[20], kRuler);
    EXPECT_EQ(s.Person.Corps[20], 0) << "the ruler's own corps stays as it was";
    EXPECT_EQ(FirstCorpsOf(s, 7), c.First);
    if (c.First >= 0) {
      EXPECT_EQ(s.Corps.Leader[c.First], 20);
      EXPECT_EQ(s.Corps.Policy[c.First], kNoSlot);
      EXPECT_EQ(s.Corps.Target[c.First], kNoSlot);
      EXPECT_EQ(RulerOf(s, 7), 20);
    }
    for (int corps = 0; corps < kCorpsCount; ++corps) {
      if (corps == c.First) continue;
      EXPECT_EQ(s.Corps.Force[corps], before->Corps.Force[corps]) << "corps " << corps;
      EXPECT_EQ(s.Corps.Leader[corps], before->Corps.Leader[corps]) << "corps " << corps;
    }
  }
}

// Force 2: first corps 4 (ruler 10), corps 1 (leader 11) and corps 9 (leader 12); person 13
// serves in corps 9, person 14 in corps 4; cities 3, 5, 6 and regions 0, 1, 2 belong to corps
// 4, 1, 9. Force 6 (corps 0, ruler 30, with city 7, region 8 and person 31) stays untouched.
TEST(DeleteForce, FreesItsCorpsHoldingsAndPersons) {
  const struct {
    const char* What;
    bool Wandering;
    bool FirstCorps;
    std::vector<int> FreedPersons;
  } cases[] = {
      {"a settled force", false, true, {10, 11, 12, 13, 14}},
      {"a wandering force", true, true, {10, 11, 12, 13, 14}},
      {"a force without a first corps", false, false, {11, 12, 13}},
      {"a wandering force without a first corps", true, false, {11, 12, 13}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    GameState& s = world.State;
    world.AddForce(2);
    if (c.FirstCorps) world.AddCorps(4, 2, 1, 10);
    world.AddCorps(1, 2, 2, 11);
    world.AddCorps(9, 2, 3, 12);
    s.Person.Corps[13] = 9;
    s.Person.Corps[14] = c.FirstCorps ? 4 : kNoSlot;
    s.Person.Status[13] = s.Person.Status[14] = kOfficer;
    s.City.Corps[3] = c.FirstCorps ? 4 : kNoSlot;
    s.City.Corps[5] = 1;
    s.City.Corps[6] = 9;
    s.Region.Corps[0] = c.FirstCorps ? 4 : kNoSlot;
    s.Region.Corps[1] = 1;
    s.Region.Corps[2] = 9;
    s.Force.Wandering[2] = c.Wandering ? 1 : 0;
    world.LeadFieldArmy(10, 8, 500, 600);
    world.AddRuledForce(6, 0, 30);
    s.City.Corps[7] = 0;
    s.Region.Corps[8] = 0;
    s.Person.Corps[31] = 0;
    s.Person.Status[31] = kOfficer;

    DeleteForce(s, 2);

    EXPECT_EQ(s.Force.Presence[2], kNoSlot);
    EXPECT_EQ(s.Force.Wandering[2], 0);
    for (int corps : {1, 4, 9}) {
      EXPECT_EQ(s.Corps.Force[corps], kNoSlot) << "corps " << corps;
      EXPECT_EQ(s.Corps.Leader[corps], kNoPerson) << "corps " << corps;
    }
    for (int city : {3, 5, 6}) EXPECT_EQ(s.City.Corps[city], kNoSlot) << "city " << city;
    for (int region : {0, 1, 2}) EXPECT_EQ(s.Region.Corps[region], kNoSlot) << "region " << region;
    for (int p : c.FreedPersons) {
      EXPECT_EQ(s.Person.Corps[p], kNoSlot) << "person " << p;
      EXPECT_EQ(s.Person.Status[p], kFree) << "person " << p;
    }
    // The ruler's field-army row is freed only when it held the wandering force's purse.
    const bool freed = c.Wandering && c.FirstCorps;
    EXPECT_EQ(s.FieldArmy.Leader[10], freed ? kNoLeader : 10);
    EXPECT_EQ(s.FieldArmy.City[10], freed ? kNoSlot : 8);
    EXPECT_EQ(s.Corps.Force[0], 6);
    EXPECT_EQ(s.Corps.Leader[0], 30);
    EXPECT_EQ(s.City.Corps[7], 0);
    EXPECT_EQ(s.Region.Corps[8], 0);
    EXPECT_EQ(s.Person.Corps[31], 0);
    EXPECT_EQ(s.Person.Status[31], kOfficer);
    EXPECT_EQ(s.Person.Status[30], kRuler);
  }
}

// Force 2 has a corps in slot 0, below its first corps 4 (ruler 10) or, without a first corps,
// below its corps 9 (leader 12): corps 0 (leader 11, with person 13, city 3 and region 1). Corps
// 4 holds city 5, corps 9 region 2. Force 6 rules from corps 1 (ruler 30, with city 7, region 8
// and person 31) and stays. The force goes by DeleteForce or by "确认修改" with ruler "无".
TEST(DeleteForce, ACorpsInSlotZeroGoesWithItsForce) {
  const struct {
    const char* What;
    bool FirstCorps;
    bool ThroughThePage;
  } cases[] = {
      {"first corps above slot 0", true, false},
      {"first corps above slot 0, from the page", true, true},
      {"no first corps", false, false},
      {"no first corps, from the page", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    GameState& s = world.State;
    world.AddForce(2);
    world.AddCorps(0, 2, 2, 11);
    if (c.FirstCorps) world.AddCorps(4, 2, 1, 10);
    world.AddCorps(9, 2, 3, 12);
    world.AddRuledForce(6, 1, 30);
    s.Person.Corps[13] = 0;
    s.Person.Corps[31] = 1;
    s.Person.Status[13] = s.Person.Status[31] = kOfficer;
    s.City.Corps[3] = 0;
    s.City.Corps[5] = c.FirstCorps ? 4 : kNoSlot;
    s.City.Corps[7] = 1;
    s.Region.Corps[1] = 0;
    s.Region.Corps[2] = 9;
    s.Region.Corps[8] = 1;

    if (c.ThroughThePage) {
      ASSERT_EQ(ForceAtRow(s, 0), 2);
      ForceForm form = LoadForceForm(s, 0);
      form.Ruler = kPersonCount;  // "无"
      EXPECT_FALSE(ConfirmForcePage(s, form, 0).Stopped());
    } else {
      DeleteForce(s, 2);
    }

    EXPECT_FALSE(ForceExists(s, 2));
    for (int corps = 0; corps < kCorpsCount; ++corps)
      EXPECT_EQ(s.Corps.Force[corps], corps == 1 ? 6 : kNoSlot) << "corps " << corps;
    for (int corps : {0, 4, 9}) EXPECT_EQ(s.Corps.Leader[corps], kNoPerson) << "corps " << corps;
    EXPECT_EQ(FreeCorpsSlot(s), 0);
    EXPECT_EQ(CorpsRows(s, world.PlainNames), std::vector<std::string>{"P30=1="});
    for (int city : {3, 5}) EXPECT_EQ(s.City.Corps[city], kNoSlot) << "city " << city;
    for (int region : {1, 2}) EXPECT_EQ(s.Region.Corps[region], kNoSlot) << "region " << region;
    for (int p : {11, 12, 13}) {
      EXPECT_EQ(s.Person.Corps[p], kNoSlot) << "person " << p;
      EXPECT_EQ(s.Person.Status[p], kFree) << "person " << p;
    }
    if (c.FirstCorps) {
      EXPECT_EQ(s.Person.Corps[10], kNoSlot);
      EXPECT_EQ(s.Person.Status[10], kFree);
    }
    EXPECT_EQ(s.Corps.Leader[1], 30);
    EXPECT_EQ(s.City.Corps[7], 1);
    EXPECT_EQ(s.Region.Corps[8], 1);
    EXPECT_EQ(s.Person.Corps[31], 1);
    EXPECT_EQ(s.Person.Status[31], kOfficer);
    EXPECT_EQ(s.Person.Status[30], kRuler);
  }
}

// One field of the force and corps tables with its value, written as "Relation[2][9]=12"
// (force 2 towards slot 9), "Ally[2][9]=1" (bit 9 of force 2's alliances), "Title[2]=1" or
// "CorpsForce[4]=2" (the force of corps 4).
struct Cell {
  std::string Field;
  int Row = 0, Col = 0, Value = 0;

  explicit Cell(const std::string& text) {
    const auto open = text.find('[');
    Field = text.substr(0, open);
    const char* rest = text.c_str() + open;
    if (std::sscanf(rest, "[%d][%d]=%d", &Row, &Col, &Value) != 3) {
      EXPECT_EQ(std::sscanf(rest, "[%d]=%d", &Row, &Value), 2) << text;
    }
  }

  uint8_t* In(GameState& s) const {
    if (Field == "Presence") return &s.Force.Presence[Row];
    if (Field == "Title") return &s.Force.Title[Row];
    if (Field == "Overlord") return &s.Force.Overlord[Row];
    if (Field == "OwnNumber") return &s.Force.OwnNumber[Row];
    if (Field == "Relation") return &s.Force.Relation[Row][Col];
    if (Field == "CorpsForce") return &s.Corps.Force[Row];
    ADD_FAILURE() << "no field " << Field;
    static uint8_t none;
    return &none;
  }
  int Get(GameState& s) const { return Field == "Ally" ? AllyBit(s, Row, Col) : *In(s); }
  void Set(GameState& s) const {
    if (Field == "Ally")
      SetAllyBit(s, Row, Col, Value != 0);
    else
      *In(s) = static_cast<uint8_t>(Value);
  }
};

// Force A sits in slot 2 and goes to slot 9 (empty, or force B); force T in slot 6 looks on.
TEST(SwapForceSlots, MovesFieldsRelationsAlliancesAndCorps) {
  const struct {
    const char* What;
    int A, B;
    std::vector<std::string> Before, After;
  } cases[] = {
      {"a force moves into an empty colour",
       9,
       2,
       {"Presence[2]=0", "Title[2]=1", "Overlord[2]=6", "OwnNumber[2]=2", "Relation[2][2]=11",
        "Relation[2][9]=12", "Relation[2][6]=13", "Ally[2][2]=1", "Ally[2][6]=1", "CorpsForce[4]=2",
        "CorpsForce[8]=2",
        // the empty slot
        "Presence[9]=255", "Title[9]=7", "OwnNumber[9]=9", "Relation[9][9]=21", "Relation[9][2]=22",
        "Ally[9][2]=1",
        // force T
        "Presence[6]=0", "CorpsForce[5]=6", "Relation[6][2]=40", "Ally[6][2]=1", "Overlord[6]=2"},
       {"Presence[9]=0", "Title[9]=1", "Overlord[9]=6", "OwnNumber[9]=2", "Relation[9][9]=11",
        "Relation[9][2]=12", "Relation[9][6]=13", "Ally[9][9]=1", "Ally[9][2]=0", "Ally[9][6]=1",
        "CorpsForce[4]=9", "CorpsForce[8]=9",
        // the empty slot's bytes
        "Presence[2]=255", "Title[2]=7", "OwnNumber[2]=9", "Relation[2][2]=21", "Relation[2][9]=22",
        "Ally[2][9]=1", "Ally[2][2]=0",
        // force T
        "CorpsForce[5]=6", "Relation[6][2]=40", "Relation[6][9]=0", "Ally[6][2]=1", "Ally[6][9]=0",
        "Overlord[6]=2"}},
      {"two allied forces exchange colours",
       2,
       9,
       {"Presence[2]=0", "Title[2]=1", "Relation[2][2]=11", "Relation[2][9]=12",
        "Relation[2][6]=13", "Ally[2][9]=1", "CorpsForce[4]=2",
        // force B
        "Presence[9]=0", "Title[9]=7", "Relation[9][9]=21", "Relation[9][2]=22", "Ally[9][2]=1",
        "CorpsForce[8]=9",
        // force T
        "Presence[6]=0", "Relation[6][2]=40", "Relation[6][9]=41", "Ally[6][2]=1"},
       {"Title[9]=1", "Relation[9][9]=11", "Relation[9][2]=12", "Relation[9][6]=13", "Ally[9][2]=1",
        "Ally[9][9]=0", "CorpsForce[4]=9",
        // force B
        "Title[2]=7", "Relation[2][2]=21", "Relation[2][9]=22", "Relation[2][6]=0", "Ally[2][9]=1",
        "Ally[2][2]=0", "CorpsForce[8]=2",
        // force T keeps its values towards the slots
        "Relation[6][2]=40", "Relation[6][9]=41", "Ally[6][2]=1", "Ally[6][9]=0"}},
      {"a force with itself",
       2,
       2,
       {"Presence[2]=0", "Relation[2][2]=11", "Relation[2][9]=12", "Ally[2][9]=1",
        "CorpsForce[4]=2"},
       {"Presence[2]=0", "Relation[2][2]=11", "Relation[2][9]=12", "Ally[2][9]=1", "Ally[2][2]=0",
        "CorpsForce[4]=2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    for (const auto& text : c.Before) Cell(text).Set(world.State);
    SwapForceSlots(world.State, c.A, c.B);
    for (const auto& text : c.After)
      EXPECT_EQ(Cell(text).Get(world.State), Cell(text).Value) << text;
  }
}

// A relation keeps the low 8 bits of the number; the alliance is written both ways and the
// other force's relation towards this one stays.
TEST(SetRelation, StoresTheLowByteAndTheAllianceBothWays) {
  const struct {
    int64_t Value;
    bool AlliedBefore, Allied;
    uint8_t Stored;
  } cases[] = {
      {120, false, true, 120}, {300, false, true, 44}, {256, false, false, 0},
      {-1, false, false, 255}, {80, true, false, 80},  {255, true, true, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value);
    FactionWorld world;
    GameState& s = world.State;
    world.AddForce(1);
    world.AddForce(12);
    s.Force.Relation[12][1] = 33;
    SetAllyBit(s, 1, 12, c.AlliedBefore);
    SetAllyBit(s, 12, 1, c.AlliedBefore);
    SetRelation(s, 1, 12, c.Value, c.Allied);
    EXPECT_EQ(s.Force.Relation[1][12], c.Stored);
    EXPECT_EQ(s.Force.Relation[12][1], 33);
    EXPECT_EQ(IsAllied(s, 1, 12), c.Allied);
    EXPECT_EQ(IsAllied(s, 12, 1), c.Allied);
  }
}

TEST(FillRelations, SetsEveryRelationOfTheForceIncludingItselfAndEmptySlots) {
  FactionWorld world;
  GameState& s = world.State;
  world.AddForce(3);
  world.AddForce(10);
  s.Force.Relation[10][3] = 7;
  FillRelations(s, 3);
  for (int j = 0; j < kForceCount; ++j) EXPECT_EQ(s.Force.Relation[3][j], 255) << "towards " << j;
  EXPECT_EQ(s.Force.Relation[10][3], 7);
  EXPECT_EQ(s.Force.Relation[10][10], 0);
}

TEST(AllyWithEveryone, AlliesWithEverySlotIncludingItselfAndEmptySlots) {
  FactionWorld world;
  GameState& s = world.State;
  world.AddForce(3);
  world.AddForce(10);
  AllyWithEveryone(s, 3);
  EXPECT_EQ(s.Force.Allies[3], (Block<7>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03}));
  for (int j = 0; j < kForceCount; ++j) {
    EXPECT_TRUE(IsAllied(s, j, 3)) << "slot " << j;
    if (j != 3) {
      EXPECT_FALSE(IsAllied(s, j, 10)) << "slot " << j;
    }
  }
}

// Force 2 has its first corps in slot 0; another force's corps do not count.
TEST(CreateCorps, NumbersAfterTheForcesCorpsInTheLowestFreeSlot) {
  const struct {
    const char* What;
    std::vector<std::pair<int, int>> Corps;  // further corps of force 2: slot, number
    int Slot, Ordinal;
  } cases[] = {
      {"only the first corps", {}, 2, 2},
      {"corps 2 and 3", {{2, 2}, {3, 3}}, 4, 4},
      {"corps 2 deleted while corps 3 remains", {{5, 3}}, 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    GameState& s = world.State;
    world.AddRuledForce(2, 0, 10);
    world.AddRuledForce(4, 1, 20);
    for (const auto& [slot, number] : c.Corps) world.AddCorps(slot, 2, number, 30 + slot);
    s.Person.Corps[40] = 1;
    s.Person.Status[40] = kOfficer;

    EXPECT_EQ(CreateCorps(s, 2, 40), c.Slot);
    EXPECT_EQ(s.Corps.Force[c.Slot], 2);
    EXPECT_EQ(s.Corps.Leader[c.Slot], 40);
    EXPECT_EQ(s.Corps.Ordinal[c.Slot], c.Ordinal);
    EXPECT_EQ(s.Corps.Policy[c.Slot], kNoSlot);
    EXPECT_EQ(s.Corps.Target[c.Slot], kNoSlot);
    EXPECT_EQ(s.Person.Status[40], kCommander);
    EXPECT_EQ(s.Person.Corps[40], c.Slot);
  }
}

// Force 2's corps 5 (leader 11, with person 12, city 3 and region 7) is deleted; its holdings go
// to the first corps 1, or to nobody when the force has none. A corps created afterwards in the
// freed slot holds nothing.
TEST(DeleteCorps, PassesHoldingsToTheFirstCorpsAndMakesTheLeaderAGovernor) {
  const struct {
    const char* What;
    bool FirstCorps;
    uint8_t Heir;
  } cases[] = {
      {"the force has a first corps", true, 1},
      {"the force has no first corps", false, kNoSlot},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    GameState& s = world.State;
    world.AddForce(2);
    if (c.FirstCorps) world.AddCorps(1, 2, 1, 10);
    world.AddCorps(5, 2, 2, 11);
    world.AddRuledForce(4, 0, 20);
    s.Person.Corps[12] = 5;
    s.Person.Status[12] = kOfficer;
    s.City.Corps[3] = 5;
    s.Region.Corps[7] = 5;
    s.City.Corps[4] = 0;
    s.Region.Corps[8] = 0;

    ASSERT_TRUE(CanDeleteCorps(s, 5));
    DeleteCorps(s, 5);

    EXPECT_EQ(s.Corps.Force[5], kNoSlot);
    EXPECT_EQ(s.Corps.Ordinal[5], kNoSlot);
    EXPECT_EQ(s.Corps.Policy[5], kNoSlot);
    EXPECT_EQ(s.Corps.Target[5], kNoSlot);
    EXPECT_EQ(s.Corps.Leader[5], kNoPerson);
    EXPECT_EQ(s.City.Corps[3], c.Heir);
    EXPECT_EQ(s.Region.Corps[7], c.Heir);
    EXPECT_EQ(s.Person.Corps[12], c.Heir);
    EXPECT_EQ(s.Person.Corps[11], c.Heir);
    EXPECT_EQ(s.Person.Status[11], kGovernor);
    EXPECT_EQ(s.Person.Status[12], kOfficer);
    EXPECT_EQ(s.City.Corps[4], 0);
    EXPECT_EQ(s.Region.Corps[8], 0);

    world.AddRuledForce(9, 2, 30);
    world.AddRuledForce(11, 3, 31);
    world.AddRuledForce(12, 4, 32);
    if (!c.FirstCorps) world.AddRuledForce(13, 1, 33);
    ASSERT_EQ(CreateCorps(s, 4, 40), 5);
    for (int city = 0; city < kCityCount; ++city) EXPECT_NE(s.City.Corps[city], 5) << city;
    for (int region = 0; region < kRegionCount; ++region)
      EXPECT_NE(s.Region.Corps[region], 5) << region;
  }
}

TEST(CanDeleteCorps, RefusesAFirstCorps) {
  FactionWorld world;
  world.AddRuledForce(2, 6, 10);
  world.AddCorps(1, 2, 2, 11);
  world.AddCorps(3, 2, 3, 12);
  EXPECT_FALSE(CanDeleteCorps(world.State, 6));
  EXPECT_TRUE(CanDeleteCorps(world.State, 1));
  EXPECT_TRUE(CanDeleteCorps(world.State, 3));
}

// Slots 0 to 7 hold forces except 3 and 5: slot 7 is list row 5, and as an overlord it is
// entry 6 of the host box, also after a confirm of the unchanged form.
TEST(ForceRows, CountOnlyTheSlotsThatHoldForces) {
  FactionWorld world;
  for (int s : {0, 1, 2, 4, 6, 7}) world.AddRuledForce(s, s, 10 + s);
  EXPECT_EQ(ForceAtRow(world.State, 5), 7);
  EXPECT_EQ(ForceRowOf(world.State, 7), 5);
  EXPECT_EQ(ForceAtRow(world.State, 6), kForceCount);
  EXPECT_EQ(ForceRows(world.State, world.PlainNames),
            (std::vector<std::string>{"P10", "P11", "P12", "P14", "P16", "P17"}));

  const struct {
    int Overlord;
    std::optional<int> Host;  // none: the box shows nothing and confirm keeps the overlord
  } cases[] = {{7, 6}, {0, 1}, {4, 4}, {6, 5}, {kNoSlot, 0}, {3, std::nullopt}, {60, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Overlord);
    world.State.Force.Overlord[1] = static_cast<uint8_t>(c.Overlord);
    const ForceForm form = LoadForceForm(world.State, 1);
    EXPECT_EQ(form.Host, c.Host);
    EXPECT_FALSE(ConfirmForcePage(world.State, form, 1).Stopped());
    EXPECT_EQ(world.State.Force.Overlord[1], c.Host == 0 ? kNoSlot : c.Overlord);
  }
}

}  // namespace
}  // namespace kaldur::factions
