#include "ui/kit/logic/shared_lists.h"

#include "ui/kit/logic/fixed_lists.h"

namespace kaldur::kit {

namespace {

std::string NameOf(std::span<const std::string> plainNames, int person) {
  return person >= 0 && static_cast<std::size_t>(person) < plainNames.size() ? plainNames[person]
                                                                             : std::string();
}

}  // namespace

std::vector<int> FieldArmyLeadersOf(const GameState& state) {
  std::vector<int> leaders;
  for (int p = 0; p < kPersonCount; ++p)
    if (state.FieldArmy.Leader[p] == p) leaders.push_back(p);
  return leaders;
}

std::vector<std::string> LocationEntries(std::span<const int> leaders,
                                         std::span<const std::string> plainNames) {
  std::vector<std::string> entries(kCityNames.begin(), kCityNames.end());
  for (const int leader : leaders)
    entries.push_back(std::to_string(leader) + "." + NameOf(plainNames, leader) + "队");
  entries.push_back(kUnknownEntry);
  return entries;
}

}  // namespace kaldur::kit
