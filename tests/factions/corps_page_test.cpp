// The corps half of the forces and corps page on form records: its load, the target list of a
// policy, and the confirm that creates, changes or deletes a corps.

#include "ui/factions/logic/corps_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "faction_fixture.h"
#include "model/queries.h"
#include "ui/factions/logic/faction_entries.h"
#include "ui/factions/logic/faction_ops.h"
#include "ui/kit/logic/fixed_lists.h"

namespace kaldur::factions {
namespace {

using testing::ExpectFactionsUnchanged;
using testing::FactionWorld;

// Force 2 (force row 0) rules from corps 4 (person 10) and has a second corps 1 (person 11,
// policy 都市功略 towards city 6) holding city 3, region 5 and person 12; force 6 (row 1) rules
// from corps 7 (person 20); force 9 (row 2) from corps 8 (person 25). Corps rows: 0 is corps 1,
// 1 is corps 4, 2 is corps 7, 3 is corps 8 and 4 is "新建".
void PlaceCorps(FactionWorld& world) {
  world.AddRuledForce(2, 4, 10);
  world.AddCorps(1, 2, 2, 11);
  world.AddRuledForce(6, 7, 20);
  world.AddRuledForce(9, 8, 25);
  GameState& s = world.State;
  // The stored policy is one less than the entry in the box, because entry 0 means none: this 2 is
  // shown as entry 3.
  s.Corps.Policy[1] = 2;
  s.Corps.Target[1] = 6;
  // The city, the region and person 12 are what corps 1 has to hand over when it is deleted.
  s.City.Corps[3] = 1;
  s.Region.Corps[5] = 1;
  s.Person.Corps[12] = 1;
  s.Person.Status[12] = kOfficer;
}
// Four corps are in use and take rows 0 to 3, so the row for a new one is 4. This holds only for
// the world PlaceCorps builds.
constexpr int kNewCorpsRow = 4;

// The form's values are leader, force, policy and target. As leader, kPersonCount is the entry 无
// and asks for deletion, whereas nullopt means that nothing is selected and brings a message. On
// the new row there is nothing to delete, so 无 ends without one. Forces are given by row, 0 to 2,
// which makes 3 the first row past them.
TEST(ConfirmCorpsPage, RefusesWithoutChangingAnything) {
  const struct {
    const char* What;
    std::optional<int> Row;
    CorpsForm Form;
    std::vector<std::string> Messages;
    std::string Caption;
  } cases[] = {
      {"no row selected", std::nullopt, {30, 0, 1, 0}, {kChooseCorps}, ""},
      {"a first corps deleted",
       1,
       {kPersonCount, 0, 0, std::nullopt},
       {"不能删除"},
       "删除第一军团请直接删除势力"},
      {"a new corps without leader",
       kNewCorpsRow,
       {std::nullopt, 0, 0, std::nullopt},
       {kChooseCorpsLeader},
       ""},
      {"a new corps without force",
       kNewCorpsRow,
       {30, std::nullopt, 0, std::nullopt},
       {kChooseCorpsForce},
       ""},
      {"a new corps of a force row past the forces",
       kNewCorpsRow,
       {30, 3, 0, std::nullopt},
       {kChooseCorpsForce},
       ""},
      {"a corps without force", 0, {11, std::nullopt, 0, std::nullopt}, {kChooseCorpsForce}, ""},
      {"a corps without leader", 0, {std::nullopt, 0, 0, std::nullopt}, {kChooseCorpsLeader}, ""},
      {"无 on the 新建 row", kNewCorpsRow, {kPersonCount, 0, 3, 1}, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    PlaceCorps(world);
    const auto before = world.Snapshot();

    const auto outcome = ConfirmCorpsPage(world.State, c.Form, c.Row);

    EXPECT_EQ(outcome.Messages, c.Messages);
    EXPECT_EQ(outcome.BoxCaption, c.Caption);
    // The refusal has to come before the first write: a corps slot taken or a leader changed ahead
    // of the check would differ from the snapshot.
    ExpectFactionsUnchanged(*before, world.State);
  }
}

TEST(ConfirmCorpsPage, DeletingASecondCorpsPassesItsHoldingsToTheFirst) {
  FactionWorld world;
  PlaceCorps(world);
  GameState& s = world.State;

  const auto outcome = ConfirmCorpsPage(s, {kPersonCount, 0, 0, std::nullopt}, 0);

  EXPECT_TRUE(outcome.Messages.empty());
  // Force and leader are both reset, which frees the slot.
  EXPECT_EQ(s.Corps.Force[1], kNoSlot);
  EXPECT_EQ(s.Corps.Leader[1], kNoPerson);
  // Corps 4 is the first corps of force 2, the one that remains, so city, region and people all
  // move there.
  EXPECT_EQ(s.City.Corps[3], 4);
  EXPECT_EQ(s.Region.Corps[5], 4);
  EXPECT_EQ(s.Person.Corps[12], 4);
  EXPECT_EQ(s.Person.Corps[11], 4);
  // The leader of a deleted corps ends as 太守, unlike a leader who is merely replaced and becomes
  // 一般.
  EXPECT_EQ(s.Person.Status[11], kGovernor);
  EXPECT_EQ(s.Person.Status[10], kRuler);
  EXPECT_EQ(CorpsRows(s, world.PlainNames),
            (std::vector<std::string>{"P10=1=", "P20=1=", "P25=1="}));
}

// A form confirmed on a corps row: the corps slot it lands in, with its leader, force, number,
// policy and target afterwards.
TEST(ConfirmCorpsPage, StoresLeaderForcePolicyAndTarget) {
  // A new corps takes slot 0, the lowest one free, since 1, 4, 7 and 8 are in use. Its ordinal
  // follows those its force already has: 2 for force 6 with one corps, 3 for force 2 with two. A
  // corps moved to force 9 is numbered anew there as 2. Policy entry 3 is stored as 2 and entry 0
  // as kNoSlot. With no policy selected the old policy stays, yet the target is still stored.
  const struct {
    const char* What;
    int Row;
    CorpsForm Form;
    int Slot;
    uint8_t LeaderStatus;
    std::optional<int> OldLeader;  // demoted to 一般
    uint8_t Force, Ordinal, Policy, Target;
  } cases[] = {
      {"a new corps", kNewCorpsRow, {30, 1, 3, 5}, 0, kCommander, std::nullopt, 6, 2, 2, 5},
      {"a new corps attacking the third force",
       kNewCorpsRow,
       {30, 0, 4, 2},
       0,
       kCommander,
       std::nullopt,
       2,
       3,
       3,
       2},
      {"a new first corps leader", 1, {13, 0, 6, std::nullopt}, 4, kRuler, 10, 2, 1, 5, kNoSlot},
      {"a new second corps leader", 0, {14, 0, 0, 2}, 1, kCommander, 11, 2, 2, kNoSlot, 2},
      {"a second corps moved to another force",
       0,
       {11, 2, 8, std::nullopt},
       1,
       kCommander,
       std::nullopt,
       9,
       2,
       7,
       kNoSlot},
      {"a policy box without selection",
       0,
       {11, 0, std::nullopt, 0},
       1,
       kCommander,
       std::nullopt,
       2,
       2,
       2,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    PlaceCorps(world);
    GameState& s = world.State;
    // Each case here names a leader, so the optional can be read without a check.
    const int leader = *c.Form.Leader;

    const auto outcome = ConfirmCorpsPage(s, c.Form, c.Row);

    EXPECT_TRUE(outcome.Messages.empty());
    EXPECT_FALSE(outcome.Stopped());
    EXPECT_EQ(s.Corps.Leader[c.Slot], leader);
    EXPECT_EQ(s.Corps.Force[c.Slot], c.Force);
    EXPECT_EQ(s.Corps.Ordinal[c.Slot], c.Ordinal);
    EXPECT_EQ(s.Corps.Policy[c.Slot], c.Policy);
    EXPECT_EQ(s.Corps.Target[c.Slot], c.Target);
    EXPECT_EQ(s.Person.Corps[leader], c.Slot);
    // The status follows the kind of corps: the leader of a first corps becomes ruler, the leader
    // of any later one 都督.
    EXPECT_EQ(s.Person.Status[leader], c.LeaderStatus);
    if (c.OldLeader) {
      EXPECT_EQ(s.Person.Status[*c.OldLeader], kOfficer);
    }
  }
}

TEST(LoadCorpsForm, ShowsTheCorpsOrNothingOnTheNewRow) {
  const struct {
    const char* What;
    int Row;
    uint8_t Policy;   // stored into corps 7 first
    uint16_t Leader;  // likewise
    CorpsForm Form;
  } cases[] = {
      {"a second corps", 0, 0, 20, {11, 0, 3, std::nullopt}},
      {"a first corps of the second force", 2, 8, 20, {20, 1, 9, std::nullopt}},
      {"no policy", 2, kNoSlot, 20, {20, 1, 0, std::nullopt}},
      {"a policy past the list", 2, 9, 20, {20, 1, 0, std::nullopt}},
      {"no leader", 2, 0, kNoPerson, {kPersonCount, 1, 1, std::nullopt}},
      {"the 新建 row", kNewCorpsRow, 0, 20, {std::nullopt, std::nullopt, 0, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    PlaceCorps(world);
    // Corps 7 is row 2, so these two values matter only to the cases on that row. Policy 8 is the
    // last with an entry, 9; a stored 9 falls back to entry 0, as kNoSlot does.
    world.State.Corps.Policy[7] = c.Policy;
    world.State.Corps.Leader[7] = c.Leader;
    const CorpsForm form = LoadCorpsForm(world.State, c.Row);
    // The target is not compared here, because what it selects depends on the list that
    // FillTargetList builds for the policy.
    EXPECT_EQ(form.Leader, c.Form.Leader);
    EXPECT_EQ(form.Force, c.Form.Force);
    EXPECT_EQ(form.Policy, c.Form.Policy);
  }
}

// A corps whose force byte names a slot without a force (or a number past the slots) shows it as
// the entry after the force rows, and a confirm keeps it unless another force is chosen.
TEST(CorpsForm, AForceNotInUseIsKeptUnlessChanged) {
  const struct {
    const char* What;
    uint8_t Stored;                // corps 1's force
    std::optional<int> Chosen;     // none: the entry shown
    uint8_t After;
  } cases[] = {
      {"a free force slot kept", 4, {}, 4},
      {"force 70 kept", 70, {}, 70},
      {"a free force slot given to the first force", 4, 0, 2},
      {"force 70 given to the third force", 70, 2, 9},
  };
  // The same index is refused for a new corps, which has no stored force that the entry could
  // stand for.
  constexpr int kOwnEntry = 3;  // after the three force rows
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    FactionWorld world;
    PlaceCorps(world);
    world.State.Corps.Force[1] = c.Stored;
    CorpsForm form = LoadCorpsForm(world.State, 0);
    EXPECT_EQ(form.Force, kOwnEntry);
    // A chosen entry is a force row, not a force number: row 0 stores force 2 and row 2 stores
    // force 9.
    if (c.Chosen) form.Force = c.Chosen;
    const auto outcome = ConfirmCorpsPage(world.State, form, 0);
    EXPECT_TRUE(outcome.Messages.empty());
    EXPECT_EQ(world.State.Corps.Force[1], c.After);
  }
}

// Turns the C strings into std::string, so that lists are compared by their text and not by
// pointer.
std::vector<std::string> Texts(std::span<const char* const> entries) {
  return {entries.begin(), entries.end()};
}

TEST(FillTargetList, FollowsThePolicyEntry) {
  FactionWorld world;
  PlaceCorps(world);
  const auto forceRows = ForceRows(world.State, world.PlainNames);
  ASSERT_EQ(forceRows, (std::vector<std::string>{"P10", "P20", "P25"}));
  const auto cities = Texts(kit::kCityNames);
  // The policy entry picks the list: 1 gives regions, 2 provinces, 3 and 7 cities, 4 forces, while
  // 0 and 5 give none. The stored target is a position in that list, so among the forces 2 selects
  // the third row, "P25", although its force number is 9. Target 3 is past the three rows and
  // selects nothing.
  const struct {
    const char* What;
    int Row;
    uint8_t Target;  // stored into corps 1 (row 0) first
    int PolicyEntry;
    std::vector<std::string> Entries;
    std::optional<int> Selected;
  } cases[] = {
      {"the forces, by list position", 0, 2, 4, forceRows, 2},
      {"a target past the forces", 0, 3, 4, forceRows, std::nullopt},
      {"the cities", 0, 49, 3, cities, 49},
      {"the cities for a restart", 0, 6, 7, cities, 6},
      {"the regions", 0, 5, 1, Texts(kRegionGroupEntries), 5},
      {"the provinces", 0, 16, 2, Texts(kProvinceEntries), 16},
      {"no target", 0, kNoSlot, 3, cities, std::nullopt},
      {"policy 无", 0, 0, 0, {}, std::nullopt},
      {"a policy without targets", 0, 0, 5, {}, std::nullopt},
      {"the 新建 row", kNewCorpsRow, 0, 3, cities, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Only row 0 reads this value. On the new row 0 would be a valid city, yet nothing may be
    // selected there.
    world.State.Corps.Target[1] = c.Target;
    const TargetList list = FillTargetList(world.State, c.Row, c.PolicyEntry, forceRows);
    EXPECT_EQ(list.Entries, c.Entries);
    EXPECT_EQ(list.Selected, c.Selected);
  }
  EXPECT_EQ(cities.size(), 50u);
  EXPECT_EQ(Texts(kRegionGroupEntries).front(), "河北");
  EXPECT_EQ(Texts(kProvinceEntries).back(), "交州");
}

TEST(CorpsRows, FiftyLiveCorpsGiveFiftyRows) {
  FactionWorld world;
  world.AddRuledForce(2, 4, 10);
  // Fills the remaining slots with corps of force 2, so the table has no free slot left.
  world.FillCorpsSlots(2);
  const auto rows = CorpsRows(world.State, world.PlainNames);
  ASSERT_EQ(rows.size(), 50u);
  // Rows follow the slots and not the ordinals: the first corps sits in slot 4, so row 0 already
  // shows the second corps and row 49 the fiftieth.
  EXPECT_EQ(rows[4], "P10=1=");
  EXPECT_EQ(rows[0], "P10=2=P700");
  EXPECT_EQ(rows[49], "P10=50=P749");
}

}  // namespace
}  // namespace kaldur::factions
