/*
 * Pairs drop-down entries with stored values, so a form can find its value again after the rows
 * change. CorpsChoices builds the list, while CorpsEntryOf and CorpsValueOf compute the same
 * numbering from the state alone, so a change to the entry order must be made in all three.
 */
#include "ui/kit/logic/choice_list.h"

#include <algorithm>

#include "model/queries.h"
#include "ui/kit/logic/fixed_lists.h"

namespace kaldur::kit {

void ChoiceList::Add(std::string entry, int value) {
  Entries.push_back(std::move(entry));
  Values.push_back(value);
}

// The first match wins if a value was added twice.
std::optional<int> ChoiceList::EntryOf(int value) const {
  const auto at = std::find(Values.begin(), Values.end(), value);
  if (at == Values.end()) return std::nullopt;
  return static_cast<int>(at - Values.begin());
}

std::optional<int> ChoiceList::ValueAt(std::optional<int> entry) const {
  if (!entry || *entry < 0 || *entry >= static_cast<int>(Values.size())) return std::nullopt;
  return Values[*entry];
}

// `corpsRows` must match the state's current corps, since each row's slot is looked up by row
// number.
ChoiceList CorpsChoices(const GameState& state, std::span<const std::string> corpsRows,
                        int stored) {
  ChoiceList list;
  list.Add(kNoneEntry, kNoSlot);
  for (std::size_t row = 0; row < corpsRows.size(); ++row)
    list.Add(corpsRows[row], CorpsAtRow(state, static_cast<int>(row)));
  if (stored != kNoSlot && !list.EntryOf(stored)) {
    const bool slot = stored >= 0 && stored < kCorpsCount;
    list.Add((slot ? "(空军团 " : "(军团 ") + std::to_string(stored) + ")", stored);
  }
  return list;
}

int CorpsEntryOf(const GameState& state, int stored) {
  if (stored == kNoSlot) return 0;
  const bool live = stored >= 0 && stored < kCorpsCount && CorpsExists(state, stored);
  return 1 + CorpsRowOf(state, live ? stored : kCorpsCount);  // past the rows: its own entry
}

// With three corps in use, entries 1 to 3 are their slots. Entry 4 exists only while `stored`
// itself names no corps in use.
std::optional<int> CorpsValueOf(const GameState& state, int entry, int stored) {
  if (entry == 0) return kNoSlot;
  const int liveCorps = CorpsRowOf(state, kCorpsCount);
  if (entry >= 1 && entry <= liveCorps) return CorpsAtRow(state, entry - 1);
  if (entry == liveCorps + 1 && CorpsEntryOf(state, stored) == entry) return stored;
  return std::nullopt;
}

ChoiceList ForceChoices(const GameState& state, std::span<const std::string> forceRows,
                        std::optional<int> stored, const char* first) {
  ChoiceList list;
  if (first) list.Add(first, kNoSlot);
  for (std::size_t row = 0; row < forceRows.size(); ++row)
    list.Add(forceRows[row], ForceAtRow(state, static_cast<int>(row)));
  // Checked after the rows are in, so a force in use gets no second entry.
  if (stored && !list.EntryOf(*stored))
    list.Add("(空势力 " + std::to_string(*stored) + ")", *stored);
  return list;
}

}  // namespace kaldur::kit
