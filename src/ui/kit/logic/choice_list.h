#pragma once
// A drop-down's entries together with the stored value each entry stands for. Lists that are
// rebuilt while a form shows a record (the corps rows, the force rows) are kept as choice lists,
// so that the form can show the same value again after the rebuild instead of whatever entry the
// row number now lands on. A reference the list does not offer (a slot no longer in use, a number
// past the slots) gets an entry of its own, so that a confirm keeps it unless the user chooses
// another.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/game_state.h"

namespace kaldur::kit {

struct ChoiceList {
  std::vector<std::string> Entries;
  std::vector<int> Values;  // one per entry

  void Add(std::string entry, int value);
  // The entry that stands for `value`; none when the list does not offer it.
  std::optional<int> EntryOf(int value) const;
  // The value an entry stands for; none for no entry or one past the list.
  std::optional<int> ValueAt(std::optional<int> entry) const;
};

// "无" (255), the corps rows (their slots), and an entry of its own for `stored` when it names
// no corps in use: "(空军团 n)" for a free slot, "(军团 n)" for a number past the slots.
ChoiceList CorpsChoices(const GameState& state, std::span<const std::string> corpsRows,
                        int stored);

// The same entries told from the state alone, for the page logic: the entry `stored` shows as,
// and what an entry stores (the entry of its own keeps `stored`; none past the list).
int CorpsEntryOf(const GameState& state, int stored);
std::optional<int> CorpsValueOf(const GameState& state, int entry, int stored);

// The force rows (their slots), after `first` (255) when given, and an entry of its own for
// `stored` when it names no force in use ("(空势力 n)"). Without a stored value (a new record)
// there is no such entry.
ChoiceList ForceChoices(const GameState& state, std::span<const std::string> forceRows,
                        std::optional<int> stored, const char* first = nullptr);

}  // namespace kaldur::kit
