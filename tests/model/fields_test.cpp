// Every field the file layout reads or writes is one that the field list names, so that
// `kaldur-cli dump` shows it and `kaldur-cli set` can reach it by its table and name.

#include "model/fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/file_layout.h"

namespace kaldur {
namespace {

std::vector<const FieldSlot*> EverySlot() {
  std::vector<const FieldSlot*> slots;
  for (const Section& section : Sections())
    for (const FieldSlot& slot : section.Fields) slots.push_back(&slot);
  for (const KeyedValue& value : ScenarioFieldArmies().Values) slots.push_back(&value.Slot);
  return slots;
}

TEST(FieldList, ReachesEverySlotOfTheFileLayout) {
  const auto all = AllFields();
  const auto slots = EverySlot();
  ASSERT_FALSE(slots.empty());
  for (const FieldSlot* slot : slots) {
    const FieldRef& field = slot->Field;
    const std::string name = std::string(TableOf(field.Table).Name) + "." + field.Name;
    EXPECT_TRUE(std::find(all.begin(), all.end(), field) != all.end())
        << name << " is not in the field list";
    const FieldRef* found = FindField(TableOf(field.Table).Name, field.Name);
    ASSERT_NE(found, nullptr) << name << " cannot be found by its name";
    EXPECT_EQ(*found, field) << name;
  }
}

}  // namespace
}  // namespace kaldur
