#pragma once
// The items page: the item list, one item as a form record, its confirm, and the three commands
// that hand items to a person.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "ui/kit/logic/bound_tables.h"
#include "ui/kit/logic/confirm_outcome.h"
#include "ui/kit/logic/report_list.h"

namespace kaldur::items {

inline constexpr int kItemNameCount = kItemCount;

// Every control the page's tables name: the item's edit boxes and its owner.
kit::BoundTables ItemPageTables();

// `ListView_Item`: 编号, 宝物, 种类, 拥有者, 增加能力, 价值.
kit::ReportColumns ItemColumns();

struct ItemListSources {
  std::span<const std::string> ItemNames;   // 200
  std::span<const std::string> PlainNames;  // the plain person names
};
kit::ReportRow ItemRow(const GameState& state, const ItemListSources& sources, int item);
std::vector<kit::ReportRow> ItemRows(const GameState& state, const ItemListSources& sources);

// `ComboBox_ItemSort` for an item: the 26 kinds, and a stored kind past them as an entry of its
// own.
std::vector<std::string> KindEntries(const GameState& state, int item);
// The kind an entry of that list stands for.
int KindOfEntry(const GameState& state, int item, int entry);

struct ItemForm {
  std::string Image;         // `Edit_ItemImage`
  std::optional<int> Kind;   // `ComboBox_ItemSort`
  std::string Bonus;         // `Edit_ItemAdd`
  std::string Value;         // `Edit_ItemValue`
  std::optional<int> Owner;  // `ComboBox_ItemOwner`: person n, 832 "无"
};
ItemForm LoadItemForm(const GameState& state, int item);
kit::ConfirmOutcome ConfirmItemPage(GameState& state, const ItemForm& form, int item);

// The hand-over commands, to person entry `person` (832 "无": no owner). They go through the
// listed items by number, so they work in any sort order.
void GiveItemsOfKind(GameState& state, int person, int kind, std::span<const int> listedItems);
void GiveAllItems(GameState& state, int person, std::span<const int> listedItems);
kit::ConfirmOutcome GiveOwnerlessItems(GameState& state, int person,
                                       std::span<const int> listedItems);

inline constexpr const char* kChoosePerson = "请选择一个武将";

}  // namespace kaldur::items
