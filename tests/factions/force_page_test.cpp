// The forces half of the forces and corps page on form records: its load, its confirm that
// creates, changes, moves or deletes a force, the colour exchange and the relation commands.

#include "ui/factions/logic/force_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "faction_fixture.h"
#include "model/queries.h"
#include "ui/factions/logic/faction_ops.h"

namespace kaldur::factions {
namespace {

using testing::AllyBit;
using testing::ExpectFactionsUnchanged;
using testing::FactionWorld;
using testing::SetAllyBit;

void ExpectNewForceForm(const ForceForm& form) {
  EXPECT_EQ(form.Ruler, std::nullopt);
  EXPECT_EQ(form.Title, 0);
  EXPECT_EQ(form.StateName, 0);
  EXPECT_EQ(form.Host, 0);
  EXPECT_EQ(form.Wandering, 0);
  EXPECT_EQ(form.City, 0);
  EXPECT_EQ(form.Colour, 0);
  EXPECT_EQ(form.Money, "0");
  EXPECT_EQ(form.Food, "0");
}

TEST(ForcePage, WithoutAnyForceOnlyTheNewRowIsThere) {
  FactionWorld world;
  GameState& s = world.State;
  const auto before = world.Snapshot();
  const auto rows = ForceRows(s, world.PlainNames);
  EXPECT_TRUE(rows.empty());
  ExpectNewForceForm(LoadForceForm(s, 0));
  EXPECT_TRUE(RelationRows(s, rows, 0).empty());
  EXPECT_EQ(ShowRelation(s, 0, 0), std::nullopt);
  EXPECT_FALSE(StoreRelation(s, 0, 0, "9", true).Stopped());
  FillRelationsAt(s, 0);
  AllyWithEveryoneAt(s, 0);
  EXPECT_TRUE(ExchangeColours(s, 0, 0).Stopped());
  ExpectFactionsUnchanged(*before, s);
}

// Force 2 (row 0) rules from corps 4 (person 10) and has a second corps 6 (person 20); slot 5
// (row 1) holds a force without any corps; force 7 (row 2) rules from corps 8 (person 30);
// force 9 (row 3) has only a second corps 11 (person 40); corps 13 names slot 12, which holds
// no force. Row 4 is "新建".
void PlaceForces(FactionWorld& world) {
  world.AddRuledForce(2, 4, 10);
  world.AddCorps(6, 2, 2, 20);
  world.AddForce(5);
  world.AddRuledForce(7, 8, 30);
  world.AddForce(9);
  world.AddCorps(11, 9, 2, 40);
  world.AddCorps(13, 12, 2, 41);
}
constexpr int kNewForceRow = 4;

TEST(ConfirmForcePage, RefusesWithoutChangingAnything) {
  const struct {
    const char* What;
    int Row;
    std::optional<int> Ruler, Colour;  // set on the loaded form when given
    bool AllCorpsUsed;
    std::string Message, Caption;
  } cases[] = {
      {"a new force in another force's colour", kNewForceRow, 50, 8, false, "此颜色已经有人使用",
       "请换一种颜色"},
      {"a new force in the colour of a force without corps", kNewForceRow, 50, 6, false,
       "此颜色已经有人使用", "请换一种颜色"},
      {"a new force in the colour of a stray corps", kNewForceRow, 50, 13, false,
       "此颜色已经有人使用", "请换一种颜色"},
      {"a force moved into the colour of a force without corps", 0, std::nullopt, 6, false,
       "此颜色已经有人使用", "请换一种颜色"},
      {"a new force without a colour", kNewForceRow, 50, std::nullopt, false,
       "建立新势力，需选择一种颜色", ""},
      {"a new force without a ruler", kNewForceRow, std::nullopt, 1, false, kNewForceNeedsRuler,
       ""},
      {"a new force while all corps are used", kNewForceRow, 50, 1, true, kNoCorpsSlotForForce, ""},
      {"a force with colour --", 0, std::nullopt, 0, false, kForceNeedsColour, ""},
      {"a new ruler for a force without a first corps", 3, 50, std::nullopt, false, kNoFirstCorps,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    PlaceForces(world);
    if (c.AllCorpsUsed) world.FillCorpsSlots(2);
    ForceForm form = LoadForceForm(world.State, c.Row);
    if (c.Ruler) form.Ruler = c.Ruler;
    if (c.Colour) form.Colour = c.Colour;
    form.Title = 2;
    const auto before = world.Snapshot();

    const auto outcome = ConfirmForcePage(world.State, form, c.Row);

    EXPECT_EQ(outcome.Messages, std::vector<std::string>{c.Message});
    EXPECT_EQ(outcome.BoxCaption, c.Caption);
    EXPECT_TRUE(outcome.Stopped());
    ExpectFactionsUnchanged(*before, world.State);
  }
}

// Person 50 serves in force 7's corps 8 and leads a field army in city 8 with 500 gold and 600
// food; he founds a force in slot 0 titled 王 of 蜀, wandering or not, with city entry 12 and
// 900 gold and 950 food typed in.
TEST(ConfirmForcePage, CreatesAForceInTheChosenColour) {
  const struct {
    const char* What;
    int Wandering;
    int16_t Leader;
    uint8_t City;
    uint32_t Gold, Food;
  } cases[] = {
      {"a settled force leaves its ruler's field army alone", 0, 50, 8, 500, 600},
      {"a wandering force keeps its purse in the ruler's row", 1, 50, 11, 900, 950},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    GameState& s = world.State;
    PlaceForces(world);
    world.LeadFieldArmy(50, 8, 500, 600);
    s.Person.Corps[50] = 8;
    s.Person.Status[50] = kOfficer;
    ForceForm form = LoadForceForm(s, kNewForceRow);
    form.Ruler = 50;
    form.Colour = 1;
    form.Title = 2;
    form.StateName = 3;
    form.Wandering = c.Wandering;
    form.City = 12;
    form.Money = "900";
    form.Food = "950";

    const auto outcome = ConfirmForcePage(s, form, kNewForceRow);

    EXPECT_TRUE(outcome.Messages.empty());
    EXPECT_FALSE(outcome.Stopped());
    EXPECT_EQ(s.Force.Presence[0], 0);
    EXPECT_EQ(s.Force.OwnNumber[0], 0);
    EXPECT_EQ(s.Force.Title[0], 1);
    EXPECT_EQ(s.Force.StateName[0], 2);
    EXPECT_EQ(s.Force.Overlord[0], kNoSlot);
    EXPECT_EQ(s.Force.Wandering[0], c.Wandering);
    EXPECT_EQ(FirstCorpsOf(s, 0), 0);
    EXPECT_EQ(RulerOf(s, 0), 50);
    EXPECT_EQ(s.Person.Status[50], kRuler);
    EXPECT_EQ(s.Person.Corps[50], 8);
    EXPECT_EQ(s.FieldArmy.Leader[50], c.Leader);
    EXPECT_EQ(s.FieldArmy.City[50], c.City);
    EXPECT_EQ(s.FieldArmy.Gold[50], c.Gold);
    EXPECT_EQ(s.FieldArmy.Food[50], c.Food);
    EXPECT_EQ(RulerOf(s, 7), 30);
  }
}

// Force 2's ruler 10 is replaced; his own `Corps` field may no longer name the first corps 4.
// Person 20 leads the second corps 6; force 7's first corps 8 is led by 30.
TEST(ConfirmForcePage, ReplacesTheRulerInTheFirstCorps) {
  const struct {
    const char* What;
    uint8_t OldRulerCorps;
    bool FirstCorpsLed;
    int NewRuler;
    uint8_t OldRulerStatus;
  } cases[] = {
      {"the second corps' leader takes over", 4, true, 20, kOfficer},
      {"the old ruler's corps names another force's corps", 8, true, 21, kOfficer},
      {"the old ruler's corps names none", kNoSlot, true, 21, kOfficer},
      {"the first corps had no leader", 4, false, 21, kRuler},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    GameState& s = world.State;
    PlaceForces(world);
    s.Person.Corps[10] = c.OldRulerCorps;
    if (!c.FirstCorpsLed) s.Corps.Leader[4] = kNoPerson;
    ForceForm form = LoadForceForm(s, 0);
    form.Ruler = c.NewRuler;
    const auto before = world.Snapshot();

    EXPECT_FALSE(ConfirmForcePage(s, form, 0).Stopped());

    EXPECT_EQ(s.Corps.Leader[4], c.NewRuler);
    EXPECT_EQ(s.Person.Corps[c.NewRuler], 4);
    EXPECT_EQ(s.Person.Status[c.NewRuler], kRuler);
    EXPECT_EQ(s.Person.Status[10], c.OldRulerStatus);
    EXPECT_EQ(s.Corps.Leader[6], 20) << "a corps the new ruler led still names him";
    EXPECT_EQ(s.Corps.Leader[8], 30);
    EXPECT_EQ(s.Corps.Force[8], 7);
    for (int p = 0; p < kPersonCount; ++p) {
      if (p == 10 || p == c.NewRuler) continue;
      EXPECT_EQ(s.Person.Status[p], before->Person.Status[p]) << "person " << p;
    }
  }
}

// Force 2's ruler 10 leads a field army in city 8 with 500 gold and 600 food; the user also
// changes the title.
TEST(ConfirmForcePage, OnlyAForceThatStopsWanderingFreesItsRulersFieldArmy) {
  const struct {
    const char* What;
    int StoredWandering, ChosenWandering;
    std::optional<int> City;  // set on the loaded form when given
    const char* Money;        // likewise
    int16_t Leader;
    uint8_t CityAfter;
    uint32_t Gold;
  } cases[] = {
      {"a wandering force stops wandering", 1, 0, 0, nullptr, kNoLeader, kNoSlot, 500},
      {"a settled force stays settled", 0, 0, std::nullopt, nullptr, 10, 8, 500},
      {"a settled force starts wandering", 0, 1, 13, "900", 10, 12, 900},
      {"a wandering force keeps wandering", 1, 1, std::nullopt, "700", 10, 8, 700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    GameState& s = world.State;
    PlaceForces(world);
    world.LeadFieldArmy(10, 8, 500, 600);
    s.Force.Wandering[2] = static_cast<uint8_t>(c.StoredWandering);
    ForceForm form = LoadForceForm(s, 0);
    EXPECT_EQ(form.City, 9);
    EXPECT_EQ(form.Money, "500");
    form.Title = 4;
    form.Wandering = c.ChosenWandering;
    if (c.City) form.City = c.City;
    if (c.Money) form.Money = c.Money;

    EXPECT_FALSE(ConfirmForcePage(s, form, 0).Stopped());

    EXPECT_EQ(s.Force.Title[2], 3);
    EXPECT_EQ(s.Force.Wandering[2], c.ChosenWandering);
    EXPECT_EQ(s.FieldArmy.Leader[10], c.Leader);
    EXPECT_EQ(s.FieldArmy.City[10], c.CityAfter);
    EXPECT_EQ(s.FieldArmy.Gold[10], c.Gold);
    EXPECT_EQ(s.FieldArmy.Food[10], 600u);
  }
}

// Forces 2, 5 and 8 (rows 0 to 2, rulers 10 to 12); row 3 is "新建". The host box entry names
// the overlord as the list stood when the page was shown, before the force was created or
// moved.
TEST(ConfirmForcePage, TakesTheOverlordFromTheListAsItWasShown) {
  const struct {
    const char* What;
    int Row;
    std::optional<int> Ruler;  // set on the loaded form when given
    int Colour, Host;
    int Slot, Ruled;  // where the force is afterwards, and its ruler
    uint8_t Overlord;
  } cases[] = {
      {"a new force below its overlord", 3, 50, 1, 2, 0, 50, 5},
      {"a force moved below its overlord", 2, std::nullopt, 1, 2, 0, 12, 5},
      {"a force moved past its overlord", 0, std::nullopt, 10, 3, 9, 10, 8},
      {"a force in place", 1, std::nullopt, 6, 1, 5, 11, 2},
      {"a force without overlord", 1, std::nullopt, 6, 0, 5, 11, kNoSlot},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    GameState& s = world.State;
    for (int f = 0; f < 3; ++f) world.AddRuledForce(2 + 3 * f, f, 10 + f);
    ForceForm form = LoadForceForm(s, c.Row);
    if (c.Ruler) form.Ruler = c.Ruler;
    form.Colour = c.Colour;
    form.Host = c.Host;

    EXPECT_FALSE(ConfirmForcePage(s, form, c.Row).Stopped());

    EXPECT_EQ(RulerOf(s, c.Slot), c.Ruled);
    EXPECT_EQ(s.Force.Overlord[c.Slot], c.Overlord);
  }
}

// Forces 2, 5 and 8 (rows 0 to 2, rulers 10 to 12); force 5 names itself as its overlord, force
// 8 names force 2. The user changes only the colour of force 5; the host box shows what the load
// gave it. Under its new number the force is still its own overlord, and no force names the
// number it left.
TEST(ConfirmForcePage, AForceItsOwnOverlordStaysSoInANewColour) {
  const struct {
    const char* What;
    int Colour;  // the colour box's entry: slot + 1
    int Slot, Row;
  } cases[] = {
      {"to a free colour above the others", 10, 9, 2},
      {"to a free colour below the others", 1, 0, 0},
      {"to a free colour between the others", 4, 3, 1},
      {"in its own colour", 6, 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    GameState& s = world.State;
    for (int f = 0; f < 3; ++f) world.AddRuledForce(2 + 3 * f, f, 10 + f);
    s.Force.Overlord[5] = 5;
    s.Force.Overlord[8] = 2;
    ForceForm form = LoadForceForm(s, 1);
    ASSERT_EQ(form.Host, 2);  // itself
    form.Colour = c.Colour;

    EXPECT_FALSE(ConfirmForcePage(s, form, 1).Stopped());

    EXPECT_EQ(RulerOf(s, c.Slot), 11);
    EXPECT_EQ(s.Force.Overlord[c.Slot], c.Slot);
    EXPECT_EQ(s.Force.Overlord[8], 2);
    for (int slot = 0; slot < kForceCount; ++slot) {
      if (slot == c.Slot) continue;
      EXPECT_NE(s.Force.Overlord[slot], 5) << "slot " << slot;
    }
    // Shown again, the force's host box names itself.
    EXPECT_EQ(LoadForceForm(s, c.Row).Host, c.Row + 1);
  }
}

TEST(ConfirmForcePage, RulerNoneDeletesTheShownForceOnly) {
  const struct {
    const char* What;
    int Row;
    bool Deleted;
  } cases[] = {
      {"on a force", 0, true},
      {"on the 新建 row", kNewForceRow, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    GameState& s = world.State;
    PlaceForces(world);
    const auto before = world.Snapshot();
    ForceForm form = LoadForceForm(s, c.Row);
    form.Ruler = kPersonCount;

    const auto outcome = ConfirmForcePage(s, form, c.Row);

    EXPECT_TRUE(outcome.Messages.empty());
    if (!c.Deleted) {
      ExpectFactionsUnchanged(*before, s);
      continue;
    }
    EXPECT_EQ(s.Force.Presence[2], kNoSlot);
    EXPECT_EQ(s.Corps.Force[4], kNoSlot);
    EXPECT_EQ(s.Corps.Force[6], kNoSlot);
    EXPECT_EQ(s.Person.Status[10], kFree);
    EXPECT_EQ(s.Person.Status[20], kFree);
    EXPECT_EQ(RulerOf(s, 7), 30);
  }
}

// Force 2's ruler 10 leads a field army with 500 gold and 600 food; the user makes the force
// wander in city entry 13 under title entry 3, and mistypes one of the amounts.
TEST(ConfirmForcePage, ANonIntegerAmountStopsAtItsBoxAfterTheEarlierFields) {
  const struct {
    const char* Money;
    const char* Food;
    const char* StoppedAt;
    const char* Message;
    uint32_t Gold;
  } cases[] = {
      {"x", "700", "Edit_OutCastMoney", "'x' is not a valid integer value", 500},
      {"900", "1.5", "Edit_OutCastFood", "'1.5' is not a valid integer value", 900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.StoppedAt);
    FactionWorld world;
    GameState& s = world.State;
    PlaceForces(world);
    world.LeadFieldArmy(10, 8, 500, 600);
    ForceForm form = LoadForceForm(s, 0);
    form.Title = 3;
    form.Wandering = 1;
    form.City = 13;
    form.Money = c.Money;
    form.Food = c.Food;

    const auto outcome = ConfirmForcePage(s, form, 0);

    EXPECT_EQ(outcome.StoppedAt, c.StoppedAt);
    EXPECT_EQ(outcome.Messages, std::vector<std::string>{c.Message});
    EXPECT_EQ(s.Force.Title[2], 2);
    EXPECT_EQ(s.Force.Wandering[2], 1);
    EXPECT_EQ(s.FieldArmy.Leader[10], 10);
    EXPECT_EQ(s.FieldArmy.City[10], 12);
    EXPECT_EQ(s.FieldArmy.Gold[10], c.Gold);
    EXPECT_EQ(s.FieldArmy.Food[10], 600u);
  }
}

// Forces 2 and 7 are rows 0 and 1; row 2 is "新建".
TEST(ExchangeColours, NeedsTwoForces) {
  const struct {
    std::optional<int> First, Second;
  } refused[] = {{std::nullopt, 1}, {0, std::nullopt}, {std::nullopt, std::nullopt}, {0, 2}};
  for (const auto& c : refused) {
    SCOPED_TRACE(::testing::Message() << c.First.value_or(-1) << " " << c.Second.value_or(-1));
    FactionWorld world;
    world.AddRuledForce(2, 4, 10);
    world.AddRuledForce(7, 8, 30);
    const auto before = world.Snapshot();
    const auto outcome = ExchangeColours(world.State, c.First, c.Second);
    EXPECT_EQ(outcome.Messages, std::vector<std::string>{"请选择两个势力"});
    EXPECT_EQ(outcome.BoxCaption, "交换势力");
    ExpectFactionsUnchanged(*before, world.State);
  }
  FactionWorld world;
  world.AddRuledForce(2, 4, 10);
  world.AddRuledForce(7, 8, 30);
  EXPECT_FALSE(ExchangeColours(world.State, 1, 0).Stopped());
  EXPECT_EQ(RulerOf(world.State, 2), 30);
  EXPECT_EQ(RulerOf(world.State, 7), 10);
  EXPECT_EQ(ForceRows(world.State, world.PlainNames), (std::vector<std::string>{"P30", "P10"}));
}

// Forces 1, 4 and 6 (rows 0 to 2, rulers 10, 20, 30); row 3 is "新建". Force 1 holds 5 towards
// itself and 120 towards force 4, with which it is allied.
void PlaceDiplomacy(FactionWorld& world) {
  world.AddRuledForce(1, 0, 10);
  world.AddRuledForce(4, 1, 20);
  world.AddRuledForce(6, 2, 30);
  GameState& s = world.State;
  s.Force.Relation[1][1] = 5;
  s.Force.Relation[1][4] = 120;
  s.Force.Relation[4][1] = 70;
  SetAllyBit(s, 1, 4, true);
  SetAllyBit(s, 4, 1, true);
}

TEST(RelationRows, ShowValueAndAllianceTowardsEachForce) {
  const struct {
    int Row;
    std::vector<std::string> Rows;
  } cases[] = {
      {0, {"P10(5)", "P20(120)=同盟=", "P30(0)"}},
      {1, {"P10(70)=同盟=", "P20(0)", "P30(0)"}},
      {3, {"P10", "P20", "P30"}},
  };
  FactionWorld world;
  PlaceDiplomacy(world);
  const auto forceRows = ForceRows(world.State, world.PlainNames);
  for (const auto& c : cases)
    EXPECT_EQ(RelationRows(world.State, forceRows, c.Row), c.Rows) << "row " << c.Row;
}

TEST(ShowRelation, ShowsTheChosenRowsValueAndAlliance) {
  const struct {
    int Row, RelationRow;
    std::optional<std::string> Value;
    bool Allied;
  } cases[] = {
      {0, 1, "120", true},         {1, 0, "70", true},          {0, 2, "0", false},
      {3, 0, std::nullopt, false}, {0, 3, std::nullopt, false},
  };
  FactionWorld world;
  PlaceDiplomacy(world);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Row << " " << c.RelationRow);
    const auto shown = ShowRelation(world.State, c.Row, c.RelationRow);
    ASSERT_EQ(shown.has_value(), c.Value.has_value());
    if (!shown) continue;
    EXPECT_EQ(shown->Value, *c.Value);
    EXPECT_EQ(shown->Allied, c.Allied);
  }
}

// "修改" on force 1 towards force 4 (rows 0 and 1), which hold 120 and 70 and are allied.
TEST(StoreRelation, StoresOneWayAndAlliesBothWays) {
  const struct {
    const char* What;
    int Row, RelationRow;
    const char* Text;
    bool Allied;
    uint8_t Stored;
    bool AlliedAfter;
    std::optional<std::string> StoppedAt;
  } cases[] = {
      {"a value and an alliance", 0, 1, "200", true, 200, true, std::nullopt},
      {"the alliance broken", 0, 1, "120", false, 120, false, std::nullopt},
      {"300 keeps its low byte", 0, 1, "300", true, 44, true, std::nullopt},
      {"256 keeps its low byte", 0, 1, "256", true, 0, true, std::nullopt},
      {"not a number", 0, 1, "12a", false, 120, true, "Edit_ForceRelation"},
      {"the 新建 row", 3, 1, "9", false, 120, true, std::nullopt},
      {"a relation row past the forces", 0, 3, "9", false, 120, true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    GameState& s = world.State;
    PlaceDiplomacy(world);
    const auto before = world.Snapshot();

    const auto outcome = StoreRelation(s, c.Row, c.RelationRow, c.Text, c.Allied);

    EXPECT_EQ(outcome.StoppedAt, c.StoppedAt);
    if (c.StoppedAt) {
      EXPECT_EQ(outcome.Messages, std::vector<std::string>{std::string("'") + c.Text +
                                                           "' is not a valid integer value"});
    }
    EXPECT_EQ(s.Force.Relation[1][4], c.Stored);
    EXPECT_EQ(s.Force.Relation[4][1], 70);
    EXPECT_EQ(AllyBit(s, 1, 4), c.AlliedAfter);
    EXPECT_EQ(AllyBit(s, 4, 1), c.AlliedAfter);
    if (c.Stored == 120 && c.AlliedAfter) ExpectFactionsUnchanged(*before, s);  // nothing stored
  }
}

TEST(RelationCommands, ActOnTheShownForceAndNotOnTheNewRow) {
  const struct {
    int Row;
    bool Changed;
  } cases[] = {{1, true}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Row);
    FactionWorld world;
    GameState& s = world.State;
    PlaceDiplomacy(world);
    const auto before = world.Snapshot();
    FillRelationsAt(s, c.Row);
    AllyWithEveryoneAt(s, c.Row);
    if (!c.Changed) {
      ExpectFactionsUnchanged(*before, s);
      continue;
    }
    for (int j = 0; j < kForceCount; ++j) {
      EXPECT_EQ(s.Force.Relation[4][j], 255) << j;
      EXPECT_TRUE(AllyBit(s, 4, j)) << j;
      EXPECT_TRUE(AllyBit(s, j, 4)) << j;
    }
    EXPECT_EQ(s.Force.Relation[1][4], 120);
  }
}

}  // namespace
}  // namespace kaldur::factions
