// The binding helpers on tables other than the persons': loading a set of records into a
// control, storing a control into every record, and the entry maps the next pages rely on.

#include "ui/kit/logic/bindings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kaldur::kit {
namespace {

// Owned has to be declared before State, which is bound to the object it holds.
struct Game {
  std::unique_ptr<GameState> Owned = std::make_unique<GameState>();
  GameState& State = *Owned;
};

// The three fields differ in width, as the stored results below show: 16 bits for Population, 8
// for PublicOrder and 32 for Gold.
const EditField kPopulation{
    .Control = "Edit_Population", .Caption = "人口", .Field = KALDUR_FIELD(City, Population)};
const EditField kOrder{
    .Control = "Edit_Order", .Caption = "治安", .Field = KALDUR_FIELD(City, PublicOrder)};
const EditField kGold{.Control = "Edit_Gold", .Caption = "金", .Field = KALDUR_FIELD(City, Gold)};

TEST(Bindings, EditBoxesShowTheValueOrBlankAndStoreItCutToTheField) {
  Game game;
  auto& city = game.State.City;
  city.Population[3] = 120, city.Population[4] = 120, city.Population[5] = 80;
  city.Gold[3] = 0xFFFFFFFF;
  // Cities 3 and 4 both hold 120 while city 5 holds 80, so adding city 5 is what turns the shown
  // text blank.
  const std::vector<int> same{3, 4}, differing{3, 4, 5};
  EXPECT_EQ(ShownText(kPopulation, game.State, 3, same), "120");
  EXPECT_EQ(ShownText(kPopulation, game.State, 3, differing), "");
  // With no records listed, the text comes from the record passed before the list, here city 3.
  EXPECT_EQ(ShownText(kGold, game.State, 3, {}), "-1") << "32-bit values show signed";

  // Each typed number keeps the low bits of its field: 70000 - 65536 = 4464, 300 - 256 = 44, -1 in
  // 8 bits is 255, and -2 in 32 bits is 0xFFFFFFFE.
  const struct {
    const EditField& Edit;
    const char* Typed;
    uint32_t Stored;
  } cases[] = {{kPopulation, "70000", 4464},
               {kOrder, "300", 44},
               {kOrder, "-1", 255},
               {kGold, "-2", 0xFFFFFFFE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    ConfirmOutcome outcome;
    EXPECT_TRUE(StoreEdit(c.Edit, c.Typed, game.State, differing, outcome));
    // All three cities must get the number, including city 5, whose value differed before.
    for (const int r : differing) EXPECT_EQ(Stored(c.Edit.Field, game.State, r), c.Stored);
    EXPECT_FALSE(outcome.Stopped());
  }
}

TEST(Bindings, AnEmptyBoxKeepsTheValueAndANonIntegerStopsTheConfirm) {
  Game game;
  game.State.City.Population[3] = 120;
  ConfirmOutcome outcome;
  // An empty box is what differing records show, so it has to count as success and leave the value
  // alone; otherwise confirming a mixed selection would fail or overwrite it.
  EXPECT_TRUE(StoreEdit(kPopulation, "", game.State, std::vector<int>{3}, outcome));
  EXPECT_EQ(game.State.City.Population[3], 120);
  EXPECT_FALSE(StoreEdit(kPopulation, "12a", game.State, std::vector<int>{3}, outcome));
  EXPECT_EQ(game.State.City.Population[3], 120);
  EXPECT_EQ(outcome.StoppedAt, "Edit_Population");
  // The same outcome went through both calls, so a single message also shows that the empty box
  // added none.
  EXPECT_EQ(outcome.Messages, std::vector<std::string>{"'12a' is not a valid integer value"});
}

TEST(Bindings, EntryMapsBothWays) {
  Game game;
  auto& region = game.State.Region;
  // A Force of kNoSlot marks a corps slot as empty. All are emptied first, so that only 2 and 6
  // count as in use.
  game.State.Corps.Force.fill(kNoSlot);
  for (int c : {2, 6}) game.State.Corps.Force[c] = 0;  // the corps list: "无", corps 2, corps 6
  const ComboField corps{.Control = "ComboBox_FortGroup",
                         .Caption = "军团",
                         .Field = KALDUR_FIELD(Region, Corps),
                         .Map = EntryMap::Corps,
                         .Rule = BlankRule::Mapped};
  // NoneFirst moves every value up by one to make room for the none entry: type 0 is entry 1 and
  // type 13 is entry 14. Type 14 is past the last type and falls back to entry 0.
  const ComboField troop{.Control = "ComboBox_ArmyBingzhong",
                         .Caption = "兵种",
                         .Field = KALDUR_FIELD(Unit, TroopType),
                         .Map = EntryMap::NoneFirst,
                         .Rule = BlankRule::Mapped,
                         .Entries = kTroopTypeEntries};
  static constexpr const char* kTwo[] = {"否", "是"};
  // Exact uses the value itself as the entry. With only two entries a stored 2 has none to show,
  // and there is no none entry to fall back on, so the box stays blank.
  const ComboField exact{.Control = "ComboBox_Two",
                         .Caption = "是否",
                         .Field = KALDUR_FIELD(Region, Facility),
                         .Map = EntryMap::Exact,
                         .Rule = BlankRule::Raw,
                         .Entries = kTwo};
  const struct {
    const char* Note;
    const ComboField& Combo;
    uint32_t Stored;
    int Shown;  // -1: blank
  } loads[] = {
      {"corps 6 is the second corps row", corps, 6, 2},
      {"no corps", corps, 255, 0},
      {"a corps value past the table", corps, 77, 0},
      {"troop type 0", troop, 0, 1},
      {"troop type 13", troop, 13, 14},
      {"troop type 14 means none", troop, 14, 0},
      {"exact 1", exact, 1, 1},
      {"exact past its entries", exact, 2, -1},
  };
  // The cases share one game, and each stores its value into record 0 before asking for the entry.
  for (const auto& c : loads) {
    SCOPED_TRACE(c.Note);
    Store(c.Combo.Field, game.State, 0, c.Stored);
    EXPECT_EQ(EntryOf(c.Combo, game.State, {}, 0), c.Shown);
  }
  // Entry 0 of the mapped boxes writes 255 whatever was loaded. A troop type 14 or corps 77, both
  // shown as entry 0, would therefore not survive storing that entry.
  const struct {
    const ComboField& Combo;
    int Entry;
    uint32_t Stores;
  } stores[] = {{corps, 0, 255}, {corps, 1, 2},   {corps, 2, 6},
                {troop, 0, 255}, {troop, 14, 13}, {exact, 1, 1}};
  for (const auto& c : stores) {
    StoreCombo(c.Combo, c.Entry, game.State, {}, std::vector<int>{0, 1});
    for (int r : {0, 1})
      EXPECT_EQ(Stored(c.Combo.Field, game.State, r), c.Stores)
          << c.Combo.Control << " " << c.Entry;
  }
  // Slot 9 is empty, so 9 can only still be there if nothing was written: entry 0 would have left
  // 255.
  region.Corps[0] = 9;
  StoreCombo(corps, std::nullopt, game.State, {}, std::vector<int>{0});
  EXPECT_EQ(region.Corps[0], 9) << "a blank drop-down stores nothing";
}

// Two boxes over bits 0 and 1 of a unit's one-byte field; the other bits have no box.
TEST(Bindings, CheckBoxesGoGreyWhereRecordsDifferAndMergeBitByBit) {
  static constexpr BitBox kBoxes[] = {
      {.Control = "CB_A", .Caption = "甲", .Byte = 0, .Mask = 0x01},
      {.Control = "CB_B", .Caption = "乙", .Byte = 0, .Mask = 0x02}};
  const BoxGroup group{.Field = KALDUR_FIELD(PrivateTroop, Weapons), .Boxes = kBoxes};
  Game game;
  auto& weapons = game.State.PrivateTroop.Weapons;
  // 0x81 has bits 7 and 0 set, and 0x03 has bits 1 and 0. Bit 0 is thus set in both records, bit 1
  // only in the second, and bit 7 belongs to no box.
  weapons[0] = 0x81, weapons[1] = 0x03;
  std::array<Check, 2> checks{};
  ShowBoxes(checks, group, game.State, 0, std::vector<int>{0, 1});
  EXPECT_EQ(checks, (std::array{Check::Checked, Check::Grayed}));
  // For record 0 alone nothing differs, so the second box goes from grey to unchecked, as bit 1 is
  // clear in 0x81.
  ShowBoxes(checks, group, game.State, 0, std::vector<int>{0});
  EXPECT_EQ(checks, (std::array{Check::Checked, Check::Unchecked}));

  // A grey box leaves its bit as it is in each record. Unchecked and grey clear only bit 0, giving
  // 0x80 and 0x02. Grey and checked set only bit 1, so 0x81 becomes 0x83 and 0x03 stays. Bit 7 of
  // the first record survives every merge, since no mask covers it.
  const struct {
    std::array<Check, 2> Checks;
    uint8_t First, Second;
  } merges[] = {
      {{Check::Unchecked, Check::Grayed}, 0x80, 0x02},
      {{Check::Grayed, Check::Checked}, 0x83, 0x03},
      {{Check::Grayed, Check::Grayed}, 0x81, 0x03},
  };
  for (const auto& m : merges) {
    // The bytes are set anew for each case, because the merge before has changed them.
    weapons[0] = 0x81, weapons[1] = 0x03;
    MergeBoxes(m.Checks, group, game.State, std::vector<int>{0, 1});
    EXPECT_EQ(weapons[0], m.First);
    EXPECT_EQ(weapons[1], m.Second);
  }
}

}  // namespace
}  // namespace kaldur::kit
