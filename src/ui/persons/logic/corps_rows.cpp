#include "ui/persons/logic/corps_rows.h"

#include "model/queries.h"

namespace kaldur::persons {

namespace {

// The corps whose leader rules c's force: c itself when it is a first corps, else the lowest
// first corps of the same force; -1 when there is none.
int FirstCorpsOfSameForce(const GameState& state, int c) {
  if (state.Corps.Ordinal[c] == 1) return c;
  return FirstCorpsOf(state, state.Corps.Force[c]);
}

}  // namespace

std::vector<std::string> CorpsRowTexts(const GameState& state, std::span<const std::string> plainNames) {
  const auto name = [&](int person) {
    return person >= 0 && static_cast<std::size_t>(person) < plainNames.size() ? plainNames[person]
                                                                              : std::string();
  };
  std::vector<std::string> rows;
  for (int c = 0; c < kCorpsCount; ++c) {
    if (!CorpsExists(state, c)) continue;
    const int first = FirstCorpsOfSameForce(state, c);
    const std::string ruler = first < 0 ? std::string() : name(state.Corps.Leader[first]);
    const int ordinal = state.Corps.Ordinal[c];
    rows.push_back(ordinal == 1 ? ruler + "=1="
                                : ruler + "=" + std::to_string(ordinal) + "=" + name(state.Corps.Leader[c]));
  }
  return rows;
}

}  // namespace kaldur::persons
