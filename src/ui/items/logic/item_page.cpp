/*
 * Translates item records into list rows and form values, and writes edited forms and ownership
 * changes back. Image, bonus, value and owner go through bindings shared by loading, storing and
 * the control tables. The kind is handled by hand, because a stored number without a name gets an
 * extra entry that must survive a confirm. The hand-over functions work on the item numbers they
 * are given and change only the owner.
 */
#include "ui/items/logic/item_page.h"

#include "model/fields.h"
#include "ui/items/logic/item_entries.h"
#include "ui/kit/logic/bindings.h"
#include "ui/kit/logic/shared_lists.h"

namespace kaldur::items {

namespace {

using kit::ColumnSort;

// Used as indexes into a row's cells, so the order has to match the columns in ItemColumns.
enum Column { kNumber, kName, kKind, kOwner, kBonus, kValue };

constexpr int kKinds = static_cast<int>(kItemKindEntries.size());
constexpr int kNoPersonEntry = kPersonCount;

const kit::EditField& ImageEdit() {
  static const kit::EditField edit{
      .Control = "Edit_ItemImage", .Caption = "图像", .Field = KALDUR_FIELD(Item, Image)};
  return edit;
}
const kit::EditField& BonusEdit() {
  static const kit::EditField edit{
      .Control = "Edit_ItemAdd", .Caption = "增加能力", .Field = KALDUR_FIELD(Item, Bonus)};
  return edit;
}
const kit::EditField& ValueEdit() {
  static const kit::EditField edit{
      .Control = "Edit_ItemValue", .Caption = "价值", .Field = KALDUR_FIELD(Item, Value)};
  return edit;
}
// The last entry, one past the persons, means no owner. It stores kNone16 instead of its own
// number, the same value that SetOwner writes.
const kit::ComboField& OwnerCombo() {
  static const kit::ComboField combo{.Control = "ComboBox_ItemOwner",
                                     .Caption = "拥有者",
                                     .Field = KALDUR_FIELD(Item, Owner),
                                     .Map = kit::EntryMap::Clamp,
                                     .LastEntry = kNoPersonEntry,
                                     .LastStores = kNone16,
                                     .Rule = kit::BlankRule::Mapped};
  return combo;
}

// A kind of 25 or less has a name; kind 30, for example, is shown as the text "30".
std::string KindText(int kind) {
  return kind < kKinds ? kItemKindEntries[kind] : std::to_string(kind);
}

// A person number of kPersonCount or more, such as the box's last entry, clears the owner.
void SetOwner(GameState& state, int item, int person) {
  state.Item.Owner[item] = person < kPersonCount ? static_cast<uint16_t>(person) : kNone16;
}

// Keeps a record number from outside the item table from being used as an index by the hand-over
// functions.
bool IsItem(int item) { return item >= 0 && item < kItemCount; }

}  // namespace

// The kind box is absent because it has no binding; LoadItemForm and ConfirmItemPage treat it
// themselves.
kit::BoundTables ItemPageTables() {
  return {
      {"QLineEdit", kit::ControlsOf(ImageEdit(), BonusEdit(), ValueEdit())},
      {"QComboBox", kit::ControlsOf(OwnerCombo())},
  };
}

kit::ReportColumns ItemColumns() {
  static constexpr kit::ReportColumn columns[] = {
      {"编号", ColumnSort::RecordNumber, true, 40}, {"宝物", ColumnSort::Text, true, 80},
      {"种类", ColumnSort::Text, false, 45},        {"拥有者", ColumnSort::Text, false, 60},
      {"增加能力", ColumnSort::Number, false, 60},  {"价值", ColumnSort::Number, false, 45},
  };
  return columns;
}

kit::ReportRow ItemRow(const GameState& state, const ItemListSources& sources, int item) {
  kit::ReportRow row = kit::EmptyRow(ItemColumns(), item);
  const ItemTable& items = state.Item;
  kit::SetNumber(row, kNumber, item);
  // A roster with fewer names than there are items leaves the name cell empty instead of reading
  // past its end.
  row.Cells[kName] =
      static_cast<std::size_t>(item) < sources.ItemNames.size() ? sources.ItemNames[item] : "";
  row.Cells[kKind] = KindText(items.Kind[item]);
  row.Cells[kOwner] = kit::PersonText(sources.PlainNames, items.Owner[item]);
  kit::SetNumber(row, kBonus, items.Bonus[item]);
  kit::SetNumber(row, kValue, items.Value[item]);
  return row;
}

std::vector<kit::ReportRow> ItemRows(const GameState& state, const ItemListSources& sources) {
  std::vector<kit::ReportRow> rows;
  rows.reserve(kItemCount);
  for (int item = 0; item < kItemCount; ++item) rows.push_back(ItemRow(state, sources, item));
  return rows;
}

// For an item of stored kind 30 the list has 27 entries, with "30" as the last one at index 26.
// For a named kind it has just the 26 names.
std::vector<std::string> KindEntries(const GameState& state, int item) {
  std::vector<std::string> entries(kItemKindEntries.begin(), kItemKindEntries.end());
  if (const int kind = state.Item.Kind[item]; kind >= kKinds)
    entries.push_back(std::to_string(kind));
  return entries;
}

// Undoes the extra entry: with stored kind 30, entry 26 answers 30, while entry 4 answers 4. The
// item must be the one the entries were built for.
int KindOfEntry(const GameState& state, int item, int entry) {
  return entry < kKinds ? entry : state.Item.Kind[item];
}

ItemForm LoadItemForm(const GameState& state, int item) {
  const std::vector<int> record{item};
  ItemForm form;
  form.Image = kit::ShownText(ImageEdit(), state, item, record);
  const int kind = state.Item.Kind[item];
  form.Kind = kind < kKinds ? kind : kKinds;  // past the names: the extra entry
  form.Bonus = kit::ShownText(BonusEdit(), state, item, record);
  form.Value = kit::ShownText(ValueEdit(), state, item, record);
  form.Owner = kit::ShownEntry(OwnerCombo(), state, {}, item, record);
  return form;
}

// Stores in a fixed order and stops at the first text that fails. Fields before it keep their new
// values, so a bad bonus leaves image and kind changed but value and owner as they were.
kit::ConfirmOutcome ConfirmItemPage(GameState& state, const ItemForm& form, int item) {
  kit::ConfirmOutcome outcome;
  const std::vector<int> record{item};
  if (!kit::StoreEdit(ImageEdit(), form.Image, state, record, outcome)) return outcome;
  // The extra entry is skipped, since its index 26 is not the kind it shows; the stored number
  // stays.
  if (form.Kind && *form.Kind < kKinds) state.Item.Kind[item] = static_cast<uint8_t>(*form.Kind);
  if (!kit::StoreEdit(BonusEdit(), form.Bonus, state, record, outcome)) return outcome;
  if (!kit::StoreEdit(ValueEdit(), form.Value, state, record, outcome)) return outcome;
  kit::StoreCombo(OwnerCombo(), form.Owner, state, {}, record);
  return outcome;
}

// Takes matching items from their present owners too; only GiveOwnerlessItems looks at who holds
// an item.
void GiveItemsOfKind(GameState& state, int person, int kind, std::span<const int> listedItems) {
  for (const int item : listedItems)
    if (IsItem(item) && state.Item.Kind[item] == kind) SetOwner(state, item, person);
}

void GiveAllItems(GameState& state, int person, std::span<const int> listedItems) {
  for (const int item : listedItems)
    if (IsItem(item)) SetOwner(state, item, person);
}

kit::ConfirmOutcome GiveOwnerlessItems(GameState& state, int person,
                                       std::span<const int> listedItems) {
  kit::ConfirmOutcome outcome;
  // Both a blank box and the entry for no owner are refused, as giving ownerless items to nobody
  // would change nothing useful.
  if (person < 0 || person >= kPersonCount) {
    outcome.Refuse(kChoosePerson);
    return outcome;
  }
  // Every owner number from kPersonCount upwards counts as ownerless, not just kNone16.
  for (const int item : listedItems)
    if (IsItem(item) && state.Item.Owner[item] >= kPersonCount) SetOwner(state, item, person);
  return outcome;
}

}  // namespace kaldur::items
