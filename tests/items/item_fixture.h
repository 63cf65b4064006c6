#pragma once
// A small world for the items and regions tests: every force and corps slot empty, no region
// owned or fortified, every item ownerless, items named "I0".."I199" and persons "P0".."P831"
// with entry 832 "无".

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "ui/items/logic/item_page.h"

namespace kaldur::items::testing {

// One item's fields as the page edits them.
struct ItemFields {
  uint16_t Image = 0;
  uint8_t Kind = 0;
  uint8_t Bonus = 0;
  uint8_t Value = 0;
  uint16_t Owner = kNone16;

  bool operator==(const ItemFields&) const = default;
};
void PrintTo(const ItemFields& item, std::ostream* os);

// One region's fields as the page edits them.
struct RegionFields {
  uint8_t Facility = kNoSlot;
  uint8_t Corps = kNoSlot;
  uint16_t Defence = 0;
  uint16_t MaxDefence = 0;

  bool operator==(const RegionFields&) const = default;
};
void PrintTo(const RegionFields& region, std::ostream* os);

struct ItemWorld {
  std::unique_ptr<GameState> Owned = std::make_unique<GameState>();
  GameState& State = *Owned;
  std::vector<std::string> ItemNames;
  std::vector<std::string> PlainNames;

  ItemWorld();

  ItemListSources Sources() const { return {ItemNames, PlainNames}; }

  // Corps slot c is in use (by force 0).
  void AddCorps(int c);

  ItemFields Item(int item) const;
  void SetItem(int item, const ItemFields& fields);
  RegionFields Region(int region) const;
  void SetRegion(int region, const RegionFields& fields);

  // A copy of the state as it is now, to compare with later.
  std::unique_ptr<GameState> Snapshot() const { return std::make_unique<GameState>(State); }
};

// The stored owners of all 200 items.
std::vector<uint16_t> OwnersOf(const GameState& state);

}  // namespace kaldur::items::testing
