// The regions page on form records: the region list and its sorting, a region's load and
// confirm with the "none" fortification and corps, references to empty corps slots, and "最大".

#include "ui/items/logic/region_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "item_fixture.h"

namespace kaldur::items {
namespace {

using kit::SortKey;
using testing::ItemWorld;
using testing::RegionFields;

// Corps slots 0..2 are empty; slots 3 and 7 are in use, so corps row 0 is slot 3 ("C3") and row
// 1 slot 7 ("C7"), and the corps box lists "无", "C3", "C7".
struct RegionWorld {
  ItemWorld World;
  // Bound to the World above it, so World has to stay declared first. A copy of the struct would
  // still refer to the State of the one it was copied from.
  GameState& State = World.State;
  // Names of the used slots in slot order. They have to match the AddCorps calls below, since a
  // name's position here decides which slot its entry stands for.
  std::vector<std::string> Corps{"C3", "C7"};

  RegionWorld() {
    World.AddCorps(3);
    World.AddCorps(7);
  }
};

constexpr int kEmptySlotEntry = 3;  // 1 + the two corps in use

TEST(RegionRows, ShowNamesFortsOwnersAndDefences) {
  RegionWorld w;
  // Facilities 0 to 4 have names, while 5, 7 and 255 give "--". A corps cell is "--" for 255, for
  // 50, which lies past the table, and for the empty slots 0, 5 and 49. Region 68 holds 65535, the
  // largest value the 16-bit defences can take.
  const struct {
    int Region;
    RegionFields Stored;
    std::vector<std::string> Cells;
  } cases[] = {
      {0, {7, kNoSlot, 100, 200}, {"0", "乐浪", "--", "--", "100", "200"}},
      {1, {2, 3, 0, 0}, {"1", "白狼山", "城塞", "C3", "0", "0"}},
      {2, {0, 7, 1, 2}, {"2", "恒山", "阵", "C7", "1", "2"}},
      {3, {4, 5, 3, 4}, {"3", "易京", "石兵", "--", "3", "4"}},
      {4, {5, 0, 5, 6}, {"4", "钜鹿", "--", "--", "5", "6"}},
      {5, {1, 50, 7, 8}, {"5", "界桥", "砦", "--", "7", "8"}},
      {68, {3, 49, 65535, 5000}, {"68", "合浦", "关", "--", "65535", "5000"}},
      {67, {kNoSlot, 3, 9, 10}, {"67", "苍梧", "--", "C3", "9", "10"}},
  };
  for (const auto& c : cases) w.World.SetRegion(c.Region, c.Stored);
  const auto rows = RegionRows(w.State, w.Corps);
  ASSERT_EQ(rows.size(), std::size_t{kRegionCount});
  // Unsorted rows stand in region order, which is what lets the checks below index them by region
  // number.
  for (int region = 0; region < kRegionCount; ++region) EXPECT_EQ(rows[region].Record, region);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Region);
    EXPECT_EQ(rows[c.Region].Cells, c.Cells);
    // A single rebuilt row must equal the one in the full list, or a list updated row by row would
    // drift from a freshly loaded one.
    EXPECT_EQ(RegionRow(w.State, w.Corps, c.Region).Cells, c.Cells);
    // Numbers holds the defences as numbers next to their text, under the same column indexes 4
    // and 5 as in Cells.
    EXPECT_EQ(rows[c.Region].Numbers[4], c.Stored.Defence);
    EXPECT_EQ(rows[c.Region].Numbers[5], c.Stored.MaxDefence);
  }
}

TEST(RegionCorpsChoices, NameACorpsNotInUseInAnEntryOfItsOwn) {
  const std::vector<std::string> listed{"无", "C3", "C7"};
  const struct {
    uint8_t Stored;
    std::optional<std::string> Slot;  // the number the extra entry names
  } cases[] = {
      {kNoSlot, {}}, {50, "50"}, {254, "254"}, {3, {}}, {7, {}}, {5, "5"}, {0, "0"}, {49, "49"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.Stored});
    // A new world for each case, so that only the corps of region 9 differs between them.
    RegionWorld w;
    w.State.Region.Corps[9] = c.Stored;
    const auto entries = RegionCorpsChoices(w.State, w.Corps, 9).Entries;
    // 255, 3 and 7 are covered by the regular entries, so the list must not grow for them.
    if (!c.Slot) {
      EXPECT_EQ(entries, listed);
      continue;
    }
    ASSERT_EQ(entries.size(), listed.size() + 1);
    // The extra entry comes last, so the indexes of "无", "C3" and "C7" stay the same whether it is
    // there or not.
    EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.end() - 1), listed);
    // Only the slot number is looked for, which leaves the rest of the wording free to change.
    EXPECT_NE(entries.back().find(*c.Slot), std::string::npos) << entries.back();
    // The extra text must not equal a regular entry, or the user could not tell the two apart.
    EXPECT_EQ(std::find(listed.begin(), listed.end(), entries.back()), listed.end());
  }
}

// Region 9 loaded, its drop-downs perhaps changed, and confirmed.
TEST(RegionForm, DropDownsShowAndStoreTheNoneEntries) {
  // A facility's entry is its number plus 1, with 0 for none: 4 is shown at 5, and choosing entry
  // 3 stores 2. The two boxes treat odd values differently. Facility 7 has no entry of its own, so
  // it shows as none and a plain confirm turns it into 255. Corps 50 gets the extra entry, so a
  // plain confirm keeps 50.
  const struct {
    const char* What;
    uint8_t Facility;
    uint8_t Corps;
    int ShownFacility;
    int ShownCorps;
    std::optional<int> ChosenFacility;  // none: the entry shown
    std::optional<int> ChosenCorps;
    uint8_t FacilityAfter;
    uint8_t CorpsAfter;
  } cases[] = {
      {"facility 7 is none and written as 255", 7, kNoSlot, 0, 0, {}, {}, kNoSlot, kNoSlot},
      {"facility 5 is none", 5, kNoSlot, 0, 0, {}, {}, kNoSlot, kNoSlot},
      {"facility 255", kNoSlot, kNoSlot, 0, 0, {}, {}, kNoSlot, kNoSlot},
      {"facility 阵", 0, kNoSlot, 1, 0, {}, {}, 0, kNoSlot},
      {"facility 石兵", 4, kNoSlot, 5, 0, {}, {}, 4, kNoSlot},
      {"城塞 made none", 2, kNoSlot, 3, 0, 0, {}, kNoSlot, kNoSlot},
      {"facility 7 made 城塞", 7, kNoSlot, 0, 0, 3, {}, 2, kNoSlot},
      {"no corps stays 255", kNoSlot, kNoSlot, 0, 0, {}, {}, kNoSlot, kNoSlot},
      {"corps 50 kept", kNoSlot, 50, 0, kEmptySlotEntry, {}, {}, kNoSlot, 50},
      {"corps 200 made none", kNoSlot, 200, 0, kEmptySlotEntry, {}, 0, kNoSlot, kNoSlot},
      {"the first corps entry is slot 3", kNoSlot, kNoSlot, 0, 0, {}, 1, kNoSlot, 3},
      {"the second corps entry is slot 7", kNoSlot, kNoSlot, 0, 0, {}, 2, kNoSlot, 7},
      {"corps 3", kNoSlot, 3, 0, 1, {}, {}, kNoSlot, 3},
      {"corps 7", kNoSlot, 7, 0, 2, {}, {}, kNoSlot, 7},
      {"corps 3 made 7", kNoSlot, 3, 0, 1, {}, 2, kNoSlot, 7},
      {"corps 7 made none", kNoSlot, 7, 0, 2, {}, 0, kNoSlot, kNoSlot},
      {"empty slot 5 kept", kNoSlot, 5, 0, kEmptySlotEntry, {}, {}, kNoSlot, 5},
      {"empty slot 0 kept", kNoSlot, 0, 0, kEmptySlotEntry, {}, {}, kNoSlot, 0},
      {"empty slot 49 kept", kNoSlot, 49, 0, kEmptySlotEntry, {}, {}, kNoSlot, 49},
      {"empty slot 5 made none", kNoSlot, 5, 0, kEmptySlotEntry, {}, 0, kNoSlot, kNoSlot},
      {"empty slot 5 made corps 3", kNoSlot, 5, 0, kEmptySlotEntry, {}, 1, kNoSlot, 3},
      {"empty slot 5 made corps 7", kNoSlot, 5, 0, kEmptySlotEntry, {}, 2, kNoSlot, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    RegionWorld w;
    // 123 and 456 differ from each other, so swapped or lost defences would show up in the final
    // comparison.
    w.World.SetRegion(9, {c.Facility, c.Corps, 123, 456});
    // The neighbouring region is given values of its own to catch a confirm that writes to the
    // wrong record.
    w.World.SetRegion(10, {1, 3, 11, 12});
    RegionForm form = LoadRegionForm(w.State, 9);
    EXPECT_EQ(form.Facility, c.ShownFacility);
    EXPECT_EQ(form.Corps, c.ShownCorps);
    EXPECT_EQ(form.Defence, "123");
    EXPECT_EQ(form.MaxDefence, "456");
    // Without a choice the form keeps the entry it was loaded with, so the confirm writes back
    // whatever that entry maps to.
    if (c.ChosenFacility) form.Facility = c.ChosenFacility;
    if (c.ChosenCorps) form.Corps = c.ChosenCorps;

    const kit::ConfirmOutcome outcome = ConfirmRegionPage(w.State, form, 9);

    EXPECT_FALSE(outcome.Stopped());
    EXPECT_TRUE(outcome.Messages.empty());
    // The whole record is compared, so the defences must survive a change made only in the
    // drop-downs.
    EXPECT_EQ(w.World.Region(9), (RegionFields{c.FacilityAfter, c.CorpsAfter, 123, 456}));
    EXPECT_EQ(w.World.Region(10), (RegionFields{1, 3, 11, 12})) << "another region changed";
  }
}

// A number wider than its field keeps the bits that fit; the list row shows what is stored.
TEST(ConfirmRegionPage, StoresTheLowBitsOfTheDefences) {
  // The fields have 16 bits: 70000 - 65536 leaves 4464, 65536 leaves 0 and -1 becomes 65535. A
  // plus sign and leading zeros are accepted, so "+12" and "0012" both store 12. The wide number
  // appears once in each box, since each is cut on its own.
  const struct {
    const char* Defence;
    const char* MaxDefence;
    uint16_t DefenceAfter;
    uint16_t MaxDefenceAfter;
  } cases[] = {
      {"70000", "5000", 4464, 5000}, {"5000", "70000", 5000, 4464}, {"65535", "0", 65535, 0},
      {"65536", "-1", 0, 65535},     {"+12", "0012", 12, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Defence) + " " + c.MaxDefence);
    RegionWorld w;
    w.World.SetRegion(9, {2, 3, 1, 2});
    RegionForm form = LoadRegionForm(w.State, 9);
    form.Defence = c.Defence;
    form.MaxDefence = c.MaxDefence;

    EXPECT_FALSE(ConfirmRegionPage(w.State, form, 9).Stopped());

    EXPECT_EQ(w.World.Region(9), (RegionFields{2, 3, c.DefenceAfter, c.MaxDefenceAfter}));
    // The row is built after the confirm, so its cells must show 4464 for a typed 70000 and not
    // the typed text.
    const kit::ReportRow row = RegionRow(w.State, w.Corps, 9);
    EXPECT_EQ(row.Cells[4], std::to_string(c.DefenceAfter));
    EXPECT_EQ(row.Cells[5], std::to_string(c.MaxDefenceAfter));
  }
}

// "最大" fills both boxes; "撤销修改" shows the stored values again, "确认修改" stores the boxes.
TEST(FillBestFort, FillsTheBoxesAndStoresOnlyOnConfirm) {
  // Both cases run the same steps up to the confirm. The cancel is played by leaving the confirm
  // out and loading the form again, as the form is the only place where the new values exist until
  // then.
  const struct {
    const char* What;
    bool Confirm;
    RegionFields After;
  } cases[] = {
      {"最大, then 撤销修改", false, {2, 3, 100, 200}},
      {"最大, then 确认修改", true, {2, 3, 5000, 5000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    RegionWorld w;
    w.World.SetRegion(9, {2, 3, 100, 200});
    RegionForm form = LoadRegionForm(w.State, 9);

    FillBestFort(form);

    EXPECT_EQ(form.Defence, "5000");
    EXPECT_EQ(form.MaxDefence, "5000");
    // Entry 3 is the stored facility 2 and entry 1 is slot 3, so filling the boxes leaves both
    // drop-downs as loaded.
    EXPECT_EQ(form.Facility, 3);
    EXPECT_EQ(form.Corps, 1);
    EXPECT_EQ(w.World.Region(9), (RegionFields{2, 3, 100, 200})) << "stored before the confirm";
    if (c.Confirm) {
      EXPECT_FALSE(ConfirmRegionPage(w.State, form, 9).Stopped());
    }
    EXPECT_EQ(w.World.Region(9), c.After);
    // Loaded from the state and not from the old form, so it shows 100 and 200 after a cancel and
    // 5000 twice after a confirm.
    const RegionForm reloaded = LoadRegionForm(w.State, 9);
    EXPECT_EQ(reloaded.Defence, std::to_string(c.After.Defence));
    EXPECT_EQ(reloaded.MaxDefence, std::to_string(c.After.MaxDefence));
  }
}

// The drop-downs are stored before the defences: a text that is not a number stops the confirm
// at its box with what comes before it stored.
TEST(ConfirmRegionPage, StopsAtADefenceThatIsNoNumber) {
  // Each of the four values differs from what the form will store, so the result shows exactly how
  // far the confirm got.
  const RegionFields before{7, kNoSlot, 1, 2};
  // Entries 1 and 2 become facility 0 and slot 7 in all three cases. A bad first defence leaves 1
  // and 2 in place, although the maximum typed is a good 400. A bad maximum comes after the 300
  // was stored, so only the 2 stays.
  const struct {
    const char* Bad;  // "": every text a number
    RegionFields After;
  } cases[] = {
      {"", {0, 7, 300, 400}},
      {"Edit_FortDef", {0, 7, 1, 2}},
      {"Edit_FortMaxDef", {0, 7, 300, 2}},
  };
  for (const auto& c : cases) {
    const std::string bad = c.Bad;
    SCOPED_TRACE(bad.empty() ? "every text a number" : bad);
    RegionWorld w;
    w.World.SetRegion(9, before);
    RegionForm form = LoadRegionForm(w.State, 9);
    form.Facility = 1;
    form.Corps = 2;
    // A blank between digits makes the text no number; it must not be read as 3 or as 300.
    form.Defence = bad == "Edit_FortDef" ? "3 00" : "300";
    form.MaxDefence = bad == "Edit_FortMaxDef" ? "3 00" : "400";

    const kit::ConfirmOutcome outcome = ConfirmRegionPage(w.State, form, 9);

    if (bad.empty()) {
      EXPECT_FALSE(outcome.Stopped());
      EXPECT_TRUE(outcome.Messages.empty());
    } else {
      // StoppedAt holds the name of the offending box, and the single message quotes its text as
      // typed.
      EXPECT_EQ(outcome.StoppedAt, bad);
      EXPECT_EQ(outcome.Messages, std::vector<std::string>{"'3 00' is not a valid integer value"});
    }
    EXPECT_EQ(w.World.Region(9), c.After);
  }
}

// Clicks on the headers, starting from the state a new window has; every defence differs.
TEST(RegionRows, SortByHeaderClicks) {
  RegionWorld w;
  // Evaluated from the left as ((region * 29) % 69) * 10. Since 29 and 69 share no factor, the 69
  // regions get 69 different values from 0 to 680. Region 19 gives 551 % 69 = 68 and so 680, the
  // largest, followed by 38 with 670, 57 with 660 and 7 with 650; region 0 has the smallest.
  for (int region = 0; region < kRegionCount; ++region)
    w.State.Region.Defence[region] = static_cast<uint16_t>(region * 29 % 69 * 10);
  // An empty First and a Last of -1 leave the order unchecked. The cases for 地域, 建筑 and 最大防御 thus
  // pin down only the direction of a first click.
  const struct {
    const char* What;
    std::vector<int> Clicks;
    SortKey Key;
    std::vector<int> First;
    int Last;
  } cases[] = {
      {"防御 once: descending", {4}, {4, false}, {19, 38, 57, 7}, 0},
      {"防御 twice: ascending", {4, 4}, {4, true}, {0}, 19},
      {"编号 once: ascending", {0}, {0, true}, {0, 1, 2}, 68},
      {"地域 once: ascending", {1}, {1, true}, {}, -1},
      {"建筑 once: descending", {2}, {2, false}, {}, -1},
      {"最大防御 once: descending", {5}, {5, false}, {}, -1},
  };
  const auto rows = RegionRows(w.State, w.Corps);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Begins as the default key, and each click is worked out from the key before it: two clicks
    // on column 4 give descending, then ascending.
    SortKey key;
    for (const int column : c.Clicks) key = kit::ClickedSort(RegionColumns(), key, column);
    EXPECT_EQ(key.Column, c.Key.Column);
    EXPECT_EQ(key.Ascending, c.Key.Ascending);
    // Each element is an index into rows, listed in display order; rows itself is not reordered.
    const std::vector<int> order = kit::SortedRowOrder(RegionColumns(), rows, key);
    ASSERT_EQ(order.size(), std::size_t{kRegionCount});
    std::vector<int> first;
    for (std::size_t row = 0; row < c.First.size(); ++row) first.push_back(rows[order[row]].Record);
    EXPECT_EQ(first, c.First);
    if (c.Last >= 0) {
      EXPECT_EQ(rows[order.back()].Record, c.Last);
    }
    // Selecting a row makes the region of its caption current, not the row's position.
    for (int row = 0; row < kRegionCount; ++row) {
      const kit::ReportRow& shown = rows[order[row]];
      ASSERT_EQ(shown.Cells[0], std::to_string(shown.Record)) << "row " << row;
      // As every defence is different, loading by row position instead of by Record would show
      // another number here.
      EXPECT_EQ(LoadRegionForm(w.State, shown.Record).Defence, shown.Cells[4]) << "row " << row;
    }
  }
}

}  // namespace
}  // namespace kaldur::items
