#pragma once
// Binding tables: which field of the game state each drop-down, edit box and check box of a
// page shows, how a drop-down maps stored values to entries and back, and how a box goes blank
// when several records are edited at once. A page is mostly such tables, run in the order the
// page stores them; the functions below load a table's controls from a set of records and
// store them back.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/fields.h"
#include "model/game_state.h"
#include "ui/kit/logic/check.h"
#include "ui/kit/logic/confirm_outcome.h"
#include "ui/kit/logic/fixed_lists.h"

namespace kaldur::kit {

// How a drop-down shows a stored value v, and what its entries store.
enum class EntryMap {
  Clamp,      // v below LastEntry shows as entry v, any other value as LastEntry; entry k stores k,
              // except that LastEntry stores LastStores when that is given
  Exact,      // v within the entries shows as entry v, a larger value leaves the box blank; entry k
              // stores k
  NoneFirst,  // entry 0 is "无": v below the entry count - 1 shows as entry v+1, any other value as
              // entry 0; entry 0 stores "none" (every bit set), entry k stores k-1
  Corps,     // a corps slot shows as 1 + its row in the corps list, no corps as entry 0 "无"
  Location,  // cities, then the field armies by leader, then "未知" (which stores nothing)
};

// When several records are edited: Mapped goes blank when some member would show another entry;
// Raw goes blank when some member's stored value differs from the number of the entry shown.
enum class BlankRule { Mapped, Raw };

struct ComboField {
  const char* Control;
  const char* Caption;
  FieldRef Field;
  EntryMap Map;
  int LastEntry = 0;
  std::optional<uint32_t> LastStores = std::nullopt;
  BlankRule Rule = BlankRule::Mapped;
  EntryList Entries = {};  // the fixed entries; empty for lists filled at run time
};

struct EditField {
  const char* Control;
  const char* Caption;  // the label beside the box
  FieldRef Field;
};

// One check box for one bit of a byte block (or of a one-byte field).
struct BitBox {
  const char* Control;
  const char* Caption;
  int Byte;
  uint8_t Mask;
};
// The check boxes of one field.
struct BoxGroup {
  FieldRef Field;
  std::span<const BitBox> Boxes;
};

// Index of a control in its table, or -1.
template <class Table>
int IndexOf(const Table& table, std::string_view control) {
  int index = 0;
  for (const auto& entry : table) {
    if (control == entry.Control) return index;
    ++index;
  }
  return -1;
}

// A record's stored value as an unsigned bit pattern, and storing a value cut to the field.
uint32_t Stored(const FieldRef& field, const GameState& state, int record);
void Store(const FieldRef& field, GameState& state, int record, int64_t value);

// What the location map needs beyond the state: the leaders of the field armies in list order.
using FieldArmyLeaders = std::span<const int>;

// The entry a drop-down shows for a record's stored value; -1 leaves the box blank.
int EntryOf(const ComboField& combo, const GameState& state, FieldArmyLeaders leaders, int record);
// What choosing an entry stores; nothing for an entry that stores nothing ("未知" of a location).
std::optional<uint32_t> ValueOf(const ComboField& combo, const GameState& state,
                                FieldArmyLeaders leaders, int entry);

// Loading: what a control shows for `current`, blank when the records differ in it.
std::optional<int> ShownEntry(const ComboField& combo, const GameState& state,
                              FieldArmyLeaders leaders, int current, std::span<const int> records);
std::string ShownText(const EditField& edit, const GameState& state, int current,
                      std::span<const int> records);
// Checked or unchecked as `current` has the bit; grey when the records differ in it.
void ShowBoxes(std::span<Check> checks, const BoxGroup& group, const GameState& state, int current,
               std::span<const int> records);

// Storing into every record. A blank drop-down and an empty edit box leave the field alone. A
// text that is not an integer stops the confirm with the conversion message (false).
void StoreCombo(const ComboField& combo, const std::optional<int>& entry, GameState& state,
                FieldArmyLeaders leaders, std::span<const int> records);
bool StoreEdit(const EditField& edit, const std::string& text, GameState& state,
               std::span<const int> records, ConfirmOutcome& outcome);
// A checked box sets its bit in every record, an unchecked box clears it, a grey box (and a bit
// without a box) keeps each record's own bit.
void MergeBoxes(std::span<const Check> checks, const BoxGroup& group, GameState& state,
                std::span<const int> records);

}  // namespace kaldur::kit
