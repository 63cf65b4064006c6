/*
 * Builds a world in which nothing is owned or in use, and lets a test write and read back one item
 * or region as a single value. The tables keep a separate array per field, so these helpers gather
 * and scatter the fields of one index. Tests then compare whole records, and the printers make a
 * failed comparison readable.
 */
#include "item_fixture.h"

#include <ostream>

namespace kaldur::items::testing {

// GoogleTest finds this by argument-dependent lookup. The byte fields are widened to int because a
// stream would print uint8_t as a character.
void PrintTo(const ItemFields& item, std::ostream* os) {
  *os << "{Image " << item.Image << ", Kind " << int{item.Kind} << ", Bonus " << int{item.Bonus}
      << ", Value " << int{item.Value} << ", Owner " << item.Owner << "}";
}

void PrintTo(const RegionFields& region, std::ostream* os) {
  *os << "{Facility " << int{region.Facility} << ", Corps " << int{region.Corps} << ", Defence "
      << region.Defence << ", MaxDefence " << region.MaxDefence << "}";
}

// Zero is a real slot or person number, so emptiness has to be written explicitly.
ItemWorld::ItemWorld() {
  State.Force.Presence.fill(kNoSlot);
  State.Corps.Force.fill(kNoSlot);
  State.Corps.Leader.fill(kNoPerson);
  State.Region.Facility.fill(kNoSlot);
  State.Region.Corps.fill(kNoSlot);
  State.Item.Owner.fill(kNone16);
  for (int n = 0; n < kItemCount; ++n) ItemNames.push_back("I" + std::to_string(n));
  for (int p = 0; p < kPersonCount; ++p) PlainNames.push_back("P" + std::to_string(p));
  // Lands at index kPersonCount, right behind the last person, where the owner box expects its
  // none entry.
  PlainNames.emplace_back("无");
}

void ItemWorld::AddCorps(int c) {
  State.Corps.Force[c] = 0;
  State.Corps.Ordinal[c] = 1;
}

ItemFields ItemWorld::Item(int item) const {
  const ItemTable& t = State.Item;
  return {t.Image[item], t.Kind[item], t.Bonus[item], t.Value[item], t.Owner[item]};
}

void ItemWorld::SetItem(int item, const ItemFields& fields) {
  ItemTable& t = State.Item;
  t.Image[item] = fields.Image;
  t.Kind[item] = fields.Kind;
  t.Bonus[item] = fields.Bonus;
  t.Value[item] = fields.Value;
  t.Owner[item] = fields.Owner;
}

RegionFields ItemWorld::Region(int region) const {
  const RegionTable& t = State.Region;
  return {t.Facility[region], t.Corps[region], t.Defence[region], t.MaxDefence[region]};
}

void ItemWorld::SetRegion(int region, const RegionFields& fields) {
  RegionTable& t = State.Region;
  t.Facility[region] = fields.Facility;
  t.Corps[region] = fields.Corps;
  t.Defence[region] = fields.Defence;
  t.MaxDefence[region] = fields.MaxDefence;
}

std::vector<uint16_t> OwnersOf(const GameState& state) {
  return {state.Item.Owner.begin(), state.Item.Owner.end()};
}

}  // namespace kaldur::items::testing
