// The items page on form records: the item list and its sorting, an item's load and confirm with
// the "none" owner and kinds past the named ones, and the three hand-over commands.

#include "ui/items/logic/item_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "item_fixture.h"

namespace kaldur::items {
namespace {

using kit::SortKey;
using testing::ItemFields;
using testing::ItemWorld;
using testing::OwnersOf;

// Persons take entries 0 to 831, so the entry after them is 832. It is a position in the box and
// differs from kNone16, the value stored for no owner.
constexpr int kNoOwnerEntry = kPersonCount;  // "无"
// The names fill entries 0 to 25. The extra entry has this position whatever number it stands for:
// kinds 30 and 255 both appear at 26.
constexpr int kExtraKindEntry = 26;          // a stored kind past the 26 names

// Checks the text of the cells in column order: number, name, kind, owner, bonus, value. An owner
// of 832 or more shows as "--", and a kind past the names shows as its number.
TEST(ItemRows, ShowNamesKindsOwnersAndNumbers) {
  ItemWorld w;
  const struct {
    int Item;
    ItemFields Stored;
    std::vector<std::string> Cells;
  } cases[] = {
      {0, {1, 0, 5, 10, 0}, {"0", "I0", "名马", "P0", "5", "10"}},
      {1, {1, 20, 0, 0, 900}, {"1", "I1", "酒", "--", "0", "0"}},
      {2, {1, 25, 255, 255, kNone16}, {"2", "I2", "玉玺", "--", "255", "255"}},
      {3, {1, 19, 1, 2, kPersonCount}, {"3", "I3", "装饰", "--", "1", "2"}},
      {4, {1, 26, 7, 8, 831}, {"4", "I4", "26", "P831", "7", "8"}},
      {199, {1, 255, 9, 99, 12}, {"199", "I199", "255", "P12", "9", "99"}},
  };
  // The cases use different items, so they can share one world and one list.
  for (const auto& c : cases) w.SetItem(c.Item, c.Stored);
  const auto rows = ItemRows(w.State, w.Sources());
  ASSERT_EQ(rows.size(), std::size_t{kItemCount});
  for (int item = 0; item < kItemCount; ++item) EXPECT_EQ(rows[item].Record, item);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    EXPECT_EQ(rows[c.Item].Cells, c.Cells);
    // A row built alone must match the same row in the full list, or refreshing one row would show
    // something else than rebuilding all of them.
    EXPECT_EQ(ItemRow(w.State, w.Sources(), c.Item).Cells, c.Cells);
    // Numbers runs parallel to Cells and carries the numeric value of the bonus and value columns,
    // where comparing text would put "10" before "9".
    EXPECT_EQ(rows[c.Item].Numbers[4], c.Stored.Bonus);
    EXPECT_EQ(rows[c.Item].Numbers[5], c.Stored.Value);
  }
}

// The list of kinds depends on the item: it has 26 entries for a stored kind of 0 to 25 and a 27th
// otherwise. Kind 25 is the last that needs no extra entry, 26 the first that does.
TEST(KindEntries, AddAStoredKindPastTheNamesAsItsNumber) {
  ItemWorld w;
  const struct {
    uint8_t Stored;
    std::size_t Count;
    std::string Last;
  } cases[] = {
      {0, 26, "玉玺"}, {20, 26, "玉玺"}, {25, 26, "玉玺"},
      {26, 27, "26"},  {30, 27, "30"},   {255, 27, "255"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.Stored});
    w.State.Item.Kind[9] = c.Stored;
    const auto entries = KindEntries(w.State, 9);
    // Stops the test here on a wrong size, since the lines below index into the list.
    ASSERT_EQ(entries.size(), c.Count);
    EXPECT_EQ(entries.back(), c.Last);
    EXPECT_EQ(entries[0], "名马");
    EXPECT_EQ(entries[20], "酒");
  }
}

// The reverse of the list above. With 30 stored, entry 26 gives back 30 while entry 20 gives kind
// 20, so the stored kind matters for the extra entry alone.
TEST(KindOfEntry, NamedEntriesAreTheirKindAndTheExtraOneTheStoredKind) {
  ItemWorld w;
  const struct {
    uint8_t Stored;
    int Entry;
    int Kind;
  } cases[] = {
      {30, kExtraKindEntry, 30},
      {255, kExtraKindEntry, 255},
      {30, 20, 20},
      {30, 0, 0},
      {5, 0, 0},
      {5, 25, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Stored) + " entry " + std::to_string(c.Entry));
    w.State.Item.Kind[9] = c.Stored;
    EXPECT_EQ(KindOfEntry(w.State, 9, c.Entry), c.Kind);
  }
}

// Three different stored owners, 832, 900 and 0xFFFF, load as the same none entry, and kinds 26
// and 200 load as the same extra entry. The form therefore does not tell such values apart; the
// kind can be recovered from the item, the owner cannot.
TEST(LoadItemForm, ShowsTheStoredFieldsAndTheNoneEntries) {
  const struct {
    const char* What;
    ItemFields Stored;
    std::string Image;
    int Kind;
    std::string Bonus;
    std::string Value;
    int Owner;
  } cases[] = {
      {"a person's item", {12, 3, 4, 5, 6}, "12", 3, "4", "5", 6},
      {"owned by person 0", {0, 0, 0, 0, 0}, "0", 0, "0", "0", 0},
      {"owned by person 831", {65535, 25, 255, 255, 831}, "65535", 25, "255", "255", 831},
      {"owner 832", {1, 1, 1, 1, kPersonCount}, "1", 1, "1", "1", kNoOwnerEntry},
      {"owner 900", {1, 1, 1, 1, 900}, "1", 1, "1", "1", kNoOwnerEntry},
      {"owner 0xFFFF", {1, 1, 1, 1, kNone16}, "1", 1, "1", "1", kNoOwnerEntry},
      {"kind 26", {1, 26, 1, 1, 0}, "1", kExtraKindEntry, "1", "1", 0},
      {"kind 200", {1, 200, 1, 1, 0}, "1", kExtraKindEntry, "1", "1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ItemWorld w;
    w.SetItem(9, c.Stored);
    const ItemForm form = LoadItemForm(w.State, 9);
    EXPECT_EQ(form.Image, c.Image);
    EXPECT_EQ(form.Kind, c.Kind);
    EXPECT_EQ(form.Bonus, c.Bonus);
    EXPECT_EQ(form.Value, c.Value);
    EXPECT_EQ(form.Owner, c.Owner);
  }
}

// The loaded form of item 9, changed as the user would, then confirmed; the list row then shows
// what is stored, never the text typed.
TEST(ConfirmItemPage, StoresTheFormIntoTheItem) {
  // Numbers too large for their field wrap: 70000 - 65536 = 4464 for the 16-bit image, 300 - 256 =
  // 44 for the 8-bit bonus and value, and -1 becomes 65535 or 255. A confirm without edits can
  // still change an item, because an owner such as 900 loads as none and is written back as
  // 0xFFFF.
  const struct {
    const char* What;
    ItemFields Stored;
    std::function<void(ItemForm&)> Change;
    ItemFields After;
  } cases[] = {
      {"nothing changed", {1, 2, 3, 4, 5}, [](ItemForm&) {}, {1, 2, 3, 4, 5}},
      {"owner 900 untouched is written as none",
       {1, 2, 3, 4, 900},
       [](ItemForm&) {},
       {1, 2, 3, 4, kNone16}},
      {"owner 0xFFFF untouched", {1, 2, 3, 4, kNone16}, [](ItemForm&) {}, {1, 2, 3, 4, kNone16}},
      {"无 chosen stores 0xFFFF, not 832",
       {1, 2, 3, 4, 5},
       [](ItemForm& f) { f.Owner = kNoOwnerEntry; },
       {1, 2, 3, 4, kNone16}},
      {"person 0 chosen", {1, 2, 3, 4, kNone16}, [](ItemForm& f) { f.Owner = 0; }, {1, 2, 3, 4, 0}},
      {"person 831 chosen",
       {1, 2, 3, 4, 900},
       [](ItemForm& f) { f.Owner = 831; },
       {1, 2, 3, 4, 831}},
      {"image 70000 keeps its low 16 bits",
       {1, 2, 3, 4, 5},
       [](ItemForm& f) { f.Image = "70000"; },
       {4464, 2, 3, 4, 5}},
      {"image 65535", {1, 2, 3, 4, 5}, [](ItemForm& f) { f.Image = "65535"; }, {65535, 2, 3, 4, 5}},
      {"image -1", {1, 2, 3, 4, 5}, [](ItemForm& f) { f.Image = "-1"; }, {65535, 2, 3, 4, 5}},
      {"bonus 300 keeps its low 8 bits",
       {1, 2, 3, 4, 5},
       [](ItemForm& f) { f.Bonus = "300"; },
       {1, 2, 44, 4, 5}},
      {"bonus -1", {1, 2, 3, 4, 5}, [](ItemForm& f) { f.Bonus = "-1"; }, {1, 2, 255, 4, 5}},
      {"value 300 keeps its low 8 bits",
       {1, 2, 3, 4, 5},
       [](ItemForm& f) { f.Value = "300"; },
       {1, 2, 3, 44, 5}},
      {"value 256", {1, 2, 3, 4, 5}, [](ItemForm& f) { f.Value = "256"; }, {1, 2, 3, 0, 5}},
      {"value 255", {1, 2, 3, 4, 5}, [](ItemForm& f) { f.Value = "255"; }, {1, 2, 3, 255, 5}},
      {"kind 酒 chosen", {1, 2, 3, 4, 5}, [](ItemForm& f) { f.Kind = 20; }, {1, 20, 3, 4, 5}},
      {"kind 玉玺 chosen", {1, 2, 3, 4, 5}, [](ItemForm& f) { f.Kind = 25; }, {1, 25, 3, 4, 5}},
      {"kind 30 kept on its own entry", {1, 30, 3, 4, 5}, [](ItemForm&) {}, {1, 30, 3, 4, 5}},
      {"kind 26 kept on its own entry", {1, 26, 3, 4, 5}, [](ItemForm&) {}, {1, 26, 3, 4, 5}},
      {"kind 30 made 酒", {1, 30, 3, 4, 5}, [](ItemForm& f) { f.Kind = 20; }, {1, 20, 3, 4, 5}},
      {"kind 30 made 名马", {1, 30, 3, 4, 5}, [](ItemForm& f) { f.Kind = 0; }, {1, 0, 3, 4, 5}},
      {"every field at once",
       {1, 2, 3, 4, 5},
       [](ItemForm& f) {
         f.Image = "600";
         f.Kind = 11;
         f.Bonus = "7";
         f.Value = "90";
         f.Owner = 0;
       },
       {600, 11, 7, 90, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ItemWorld w;
    w.SetItem(9, c.Stored);
    // The neighbour gets values of its own, so a write to the wrong index shows up below.
    w.SetItem(10, {11, 12, 13, 14, 15});
    // Each change starts from the loaded form, so the fields a case leaves alone also go through a
    // load and a store.
    ItemForm form = LoadItemForm(w.State, 9);
    c.Change(form);

    const kit::ConfirmOutcome outcome = ConfirmItemPage(w.State, form, 9);

    EXPECT_FALSE(outcome.Stopped());
    EXPECT_TRUE(outcome.Messages.empty());
    EXPECT_EQ(w.Item(9), c.After);
    EXPECT_EQ(w.Item(10), (ItemFields{11, 12, 13, 14, 15})) << "another item changed";
    // For a typed bonus of 300 the cell must read 44. The image has no cell in the list, so it is
    // checked by loading the form again.
    const kit::ReportRow row = ItemRow(w.State, w.Sources(), 9);
    EXPECT_EQ(row.Cells[4], std::to_string(c.After.Bonus));
    EXPECT_EQ(row.Cells[5], std::to_string(c.After.Value));
    EXPECT_EQ(LoadItemForm(w.State, 9).Image, std::to_string(c.After.Image));
  }
}

// Every field of item 9 gets a new value from the form; a text that is not a number stops the
// confirm at its box: what comes before it in storing order is stored, the rest is not.
TEST(ConfirmItemPage, StopsAtATextThatIsNoNumber) {
  const ItemFields before{1, 2, 3, 4, kNone16};
  // Differs from the starting item in all five fields, so the point where storing stopped can be
  // read from the result.
  const ItemFields changed{100, 7, 11, 12, 40};
  const struct {
    const char* Bad;  // "": every text a number
    // The expected items spell out the storing order: image, kind, bonus, value, owner. A bad
    // bonus leaves the new image and kind in place, and a bad image keeps even the kind and owner
    // from being stored, though those are valid.
    ItemFields After;
  } cases[] = {
      {"", changed},
      {"Edit_ItemImage", before},
      {"Edit_ItemAdd", {changed.Image, changed.Kind, before.Bonus, before.Value, before.Owner}},
      {"Edit_ItemValue", {changed.Image, changed.Kind, changed.Bonus, before.Value, before.Owner}},
  };
  for (const auto& c : cases) {
    // Made a std::string so that the comparisons below compare text; on const char pointers they
    // would compare addresses.
    const std::string bad = c.Bad;
    SCOPED_TRACE(bad.empty() ? "every text a number" : bad);
    ItemWorld w;
    w.SetItem(9, before);
    ItemForm form = LoadItemForm(w.State, 9);
    form.Image = "100";
    form.Kind = 7;
    form.Bonus = "11";
    form.Value = "12";
    form.Owner = 40;
    // At most one text is spoiled per case. Even "12x", which begins with digits, must be refused
    // as a whole.
    if (bad == "Edit_ItemImage") form.Image = "12x";
    if (bad == "Edit_ItemAdd") form.Bonus = "12x";
    if (bad == "Edit_ItemValue") form.Value = "12x";

    const kit::ConfirmOutcome outcome = ConfirmItemPage(w.State, form, 9);

    if (bad.empty()) {
      EXPECT_FALSE(outcome.Stopped());
      EXPECT_TRUE(outcome.Messages.empty());
    } else {
      EXPECT_EQ(outcome.StoppedAt, bad);
      EXPECT_EQ(outcome.Messages, std::vector<std::string>{"'12x' is not a valid integer value"});
    }
    EXPECT_EQ(w.Item(9), c.After);
  }
}

// Items 0..6 are the ones of interest; every other item is a 名马 owned by person 7. Values
// differ, so a sort by value lists the items out of number order.
struct HandOverWorld {
  ItemWorld World;
  GameState& State = World.State;
  std::vector<int> Listed;  // the items in the order the list shows them after a sort by 价值

  HandOverWorld() {
    for (int item = 0; item < kItemCount; ++item) {
      // 37 is odd and so shares no factor with 256, which makes the 200 values distinct: item 7
      // gets 259 % 256 = 3. Without ties the sorted order is fully determined.
      World.SetItem(item,
                    {static_cast<uint16_t>(item), 0, 1, static_cast<uint8_t>(item * 37 % 256), 7});
    }
    // Items 0, 1, 5 and 6 share kind 20 but differ in owner: person 0, none, person 831 and the
    // out-of-range 900. Item 2 alone has kind 21, and item 4 has a kind past the names and owner
    // 832.
    State.Item.Kind[0] = 20;
    State.Item.Owner[0] = 0;
    State.Item.Kind[1] = 20;
    State.Item.Owner[1] = kNone16;
    State.Item.Kind[2] = 21;
    State.Item.Owner[2] = 900;
    State.Item.Kind[3] = 19;
    State.Item.Owner[3] = 5;
    State.Item.Kind[4] = 30;
    State.Item.Owner[4] = kPersonCount;
    State.Item.Kind[5] = 20;
    State.Item.Owner[5] = 831;
    State.Item.Kind[6] = 20;
    State.Item.Owner[6] = 900;
    const auto rows = ItemRows(State, World.Sources());
    // One click on column 5 from the default key sorts by value, highest first, as it would in a
    // new window.
    const SortKey key = kit::ClickedSort(ItemColumns(), SortKey{}, 5);
    // The sort yields positions in rows, not item numbers; Record turns them into the numbers the
    // commands take.
    for (const int row : kit::SortedRowOrder(ItemColumns(), rows, key))
      Listed.push_back(rows[row].Record);
  }
};

enum class Command { OfKind, All, Ownerless };

// Compares the owners of all 200 items with an expected list, so an item changed by mistake fails
// as surely as one left out. Ownerless means any stored owner from 832 up, which covers items 1,
// 2, 4 and 6.
TEST(HandOver, GivesTheListedItemsToThePersonChosen) {
  const struct {
    const char* What;
    Command Run;
    int Person;
    int CurrentItem;  // whose kind list the kind entry is taken from
    // An entry has a meaning only together with CurrentItem: entry 26 taken from item 4 is its
    // stored kind 30.
    int KindEntry;
    // Items that already hold the target owner are left out. Giving all to 无 omits item 1, and
    // giving all to P831 omits item 5.
    std::map<int, uint16_t> Changed;  // among items 0..6
    // Optional because kNone16 is itself an owner to expect here; an empty value means these items
    // keep person 7.
    std::optional<uint16_t> Rest;     // items 7..199 when they change
    bool Refused = false;
  } cases[] = {
      {"酒 to P12", Command::OfKind, 12, 0, 20, {{0, 12}, {1, 12}, {5, 12}, {6, 12}}, {}},
      {"酒 to 无",
       Command::OfKind,
       kNoOwnerEntry,
       0,
       20,
       {{0, kNone16}, {5, kNone16}, {6, kNone16}},
       {}},
      {"药 to P0", Command::OfKind, 0, 0, 21, {{2, 0}}, {}},
      {"the kind 30 of item 4 to P12", Command::OfKind, 12, 4, kExtraKindEntry, {{4, 12}}, {}},
      {"名马 to P3", Command::OfKind, 3, 0, 0, {}, 3},
      {"玉玺, which no item has", Command::OfKind, 3, 0, 25, {}, {}},
      {"all to 无",
       Command::All,
       kNoOwnerEntry,
       0,
       0,
       {{0, kNone16}, {2, kNone16}, {3, kNone16}, {4, kNone16}, {5, kNone16}, {6, kNone16}},
       kNone16},
      {"all to P0", Command::All, 0, 0, 0, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}, 0},
      {"all to P831",
       Command::All,
       831,
       0,
       0,
       {{0, 831}, {1, 831}, {2, 831}, {3, 831}, {4, 831}, {6, 831}},
       831},
      {"ownerless to P12", Command::Ownerless, 12, 0, 0, {{1, 12}, {2, 12}, {4, 12}, {6, 12}}, {}},
      {"ownerless to P0", Command::Ownerless, 0, 0, 0, {{1, 0}, {2, 0}, {4, 0}, {6, 0}}, {}},
      {"ownerless to 无", Command::Ownerless, kNoOwnerEntry, 0, 0, {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    HandOverWorld w;
    // If the list were in number order, code that mistook a list position for an item number would
    // pass unnoticed.
    ASSERT_FALSE(std::is_sorted(w.Listed.begin(), w.Listed.end()));
    const auto before = w.World.Snapshot();
    // The expectation is built from the owners before the command runs: single changes first, then
    // items 7 and up in one go.
    std::vector<uint16_t> owners = OwnersOf(w.State);
    for (const auto& [item, owner] : c.Changed) owners[item] = owner;
    if (c.Rest) std::fill(owners.begin() + 7, owners.end(), *c.Rest);

    // Stays in its default, unstopped state for the two commands whose cases set no outcome, so
    // the checks below serve all three.
    kit::ConfirmOutcome outcome;
    switch (c.Run) {
      case Command::OfKind:
        // The entry is turned into a kind before the call, so the command compares stored kinds
        // and needs no knowledge of the current item.
        GiveItemsOfKind(w.State, c.Person, KindOfEntry(w.State, c.CurrentItem, c.KindEntry),
                        w.Listed);
        break;
      case Command::All:
        GiveAllItems(w.State, c.Person, w.Listed);
        break;
      case Command::Ownerless:
        outcome = GiveOwnerlessItems(w.State, c.Person, w.Listed);
        break;
    }

    // Choosing 无 for ownerless items is refused with a request for a person. The owner check below
    // also runs in this case and shows that nothing was written.
    if (c.Refused) {
      EXPECT_TRUE(outcome.Stopped());
      EXPECT_EQ(outcome.Messages, std::vector<std::string>{"请选择一个武将"});
    } else {
      EXPECT_FALSE(outcome.Stopped());
      EXPECT_TRUE(outcome.Messages.empty());
    }
    EXPECT_EQ(OwnersOf(w.State), owners);
    // A hand-over may write owners and nothing else.
    EXPECT_EQ(w.State.Item.Kind, before->Item.Kind);
    EXPECT_EQ(w.State.Item.Bonus, before->Item.Bonus);
    EXPECT_EQ(w.State.Item.Value, before->Item.Value);
    EXPECT_EQ(w.State.Item.Image, before->Item.Image);
    const auto rows = ItemRows(w.State, w.World.Sources());
    for (int item = 0; item < kItemCount; ++item) {
      // Owners from 832 up are shown as "--", so items left at 900 and items set to 0xFFFF look
      // the same in the list.
      const std::string shown =
          owners[item] < kPersonCount ? "P" + std::to_string(owners[item]) : "--";
      EXPECT_EQ(rows[item].Cells[3], shown) << "item " << item;
    }
  }
}

// Clicks on the headers, starting from the state a new window has; values and bonuses differ
// from item to item.
TEST(ItemRows, SortByHeaderClicks) {
  // Both factors, 37 and 101, are odd, so neither column has ties. Item 83 has the top value, 3071
  // % 256 = 255, followed by 166 with 254. Item 249 would have 253 but does not exist, so 76 with
  // 252 comes third.
  ItemWorld w;
  for (int item = 0; item < kItemCount; ++item) {
    w.State.Item.Value[item] = static_cast<uint8_t>(item * 37 % 256);
    w.State.Item.Bonus[item] = static_cast<uint8_t>(item * 101 % 256);
  }
  const struct {
    const char* What;
    // Columns clicked one after another. Value and bonus start descending, number and name
    // ascending; a second click on the same column reverses it, while a click on another column
    // uses that column's own first direction.
    std::vector<int> Clicks;
    SortKey Key;
    // Names sort as text, which puts I10 and I100 directly after I1 and leaves I99 last.
    std::vector<int> First;  // the items of the first rows
    int Last;                // the item of the last row
  } cases[] = {
      {"价值 once: descending", {5}, {5, false}, {83, 166, 76, 159}, 0},
      {"价值 twice: ascending", {5, 5}, {5, true}, {0, 173, 90, 7}, 83},
      {"增加能力 once: descending", {4}, {4, false}, {147, 38, 185, 76}, 0},
      {"价值 after 增加能力: descending", {4, 5}, {5, false}, {83, 166, 76, 159}, 0},
      {"编号 once: ascending", {0}, {0, true}, {0, 1, 2, 3}, 199},
      {"编号 twice: descending", {0, 0}, {0, false}, {199, 198, 197, 196}, 0},
      {"宝物 once: ascending as text", {1}, {1, true}, {0, 1, 10, 100}, 99},
  };
  const auto rows = ItemRows(w.State, w.Sources());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    SortKey key;
    // The key is fed back in because the result of a click depends on the column and direction
    // before it.
    for (const int column : c.Clicks) key = kit::ClickedSort(ItemColumns(), key, column);
    EXPECT_EQ(key.Column, c.Key.Column);
    EXPECT_EQ(key.Ascending, c.Key.Ascending);
    const std::vector<int> order = kit::SortedRowOrder(ItemColumns(), rows, key);
    ASSERT_EQ(order.size(), std::size_t{kItemCount});
    std::vector<int> first;
    // The rows stay where they are; order lists their positions, so reading a displayed row takes
    // two steps.
    for (std::size_t row = 0; row < c.First.size(); ++row) first.push_back(rows[order[row]].Record);
    EXPECT_EQ(first, c.First);
    EXPECT_EQ(rows[order.back()].Record, c.Last);
    // Selecting a row makes the item of its caption current, not the row's position.
    for (int row = 0; row < kItemCount; ++row) {
      const kit::ReportRow& shown = rows[order[row]];
      const int record = shown.Record;
      // Checked for every row, since code that loaded the item at the row's position would show
      // another item's fields once the list is sorted.
      ASSERT_EQ(shown.Cells[0], std::to_string(record)) << "row " << row;
      const ItemForm form = LoadItemForm(w.State, record);
      EXPECT_EQ(form.Value, shown.Cells[5]) << "row " << row;
      EXPECT_EQ(form.Bonus, shown.Cells[4]) << "row " << row;
    }
  }
}

}  // namespace
}  // namespace kaldur::items
