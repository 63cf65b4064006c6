#include "ui/kit/logic/shared_lists.h"

#include "model/queries.h"
#include "ui/kit/logic/fixed_lists.h"

namespace kaldur::kit {

namespace {

// The corps whose leader rules c's force: c itself when it is a first corps, else the lowest
// first corps of the same force; -1 when there is none.
int FirstCorpsOfSameForce(const GameState& state, int c) {
  if (state.Corps.Ordinal[c] == 1) return c;
  return FirstCorpsOf(state, state.Corps.Force[c]);
}

std::string NameOf(std::span<const std::string> plainNames, int person) {
  return person >= 0 && static_cast<std::size_t>(person) < plainNames.size() ? plainNames[person]
                                                                             : std::string();
}

}  // namespace

std::vector<std::string> CorpsRowTexts(const GameState& state,
                                       std::span<const std::string> plainNames) {
  std::vector<std::string> rows;
  for (int c = 0; c < kCorpsCount; ++c) {
    if (!CorpsExists(state, c)) continue;
    const int first = FirstCorpsOfSameForce(state, c);
    const std::string ruler =
        first < 0 ? std::string() : NameOf(plainNames, state.Corps.Leader[first]);
    const int ordinal = state.Corps.Ordinal[c];
    rows.push_back(ordinal == 1 ? ruler + "=1="
                                : ruler + "=" + std::to_string(ordinal) + "=" +
                                      NameOf(plainNames, state.Corps.Leader[c]));
  }
  return rows;
}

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
