/*
 * Carries values between the game state's fields and the controls of a page's binding tables.
 * Loading reads the raw number with Stored, turns it into an entry with EntryOf, and has
 * ShownEntry or ShownText blank the control when the records disagree. Storing runs the other way,
 * through ValueOf or ParseInteger into Store, once per record. Check boxes skip the number form
 * and work on the field's bytes. A blank or grey control is the link between both directions:
 * loading produces it for mixed records, and storing then leaves those records' values alone.
 */
#include "ui/kit/logic/bindings.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "model/queries.h"
#include "ui/kit/logic/integer_text.h"

namespace kaldur::kit {

namespace {

constexpr int kLastLocationValue = kCityCount + kPersonCount - 1;  // 881

// "None" in a field: every bit of its width set (255 in a byte, 0xFFFF in two).
uint32_t NoneValue(const FieldRef& field) {
  // The shift is done in 64 bits because a four-byte field shifts by 32, which a 32-bit operand
  // does not allow.
  return static_cast<uint32_t>((uint64_t{1} << (8 * field.ElementBytes)) - 1);
}

// A value from kCityCount up names an army by its leader's person number. With 50 cities and
// leaders 3 and 7, value 57 counts two armies and gives 49 + 2 = 51, the second army's entry.
// ValueOf reads leaders[1] for that entry, so the two agree only while `leaders` is in ascending
// person order.
int LocationEntry(const GameState& state, FieldArmyLeaders leaders, uint32_t v) {
  const int unknown = kCityCount + static_cast<int>(leaders.size());
  if (v < kCityCount) return static_cast<int>(v);
  if (v > kLastLocationValue) return unknown;
  // Counts every person up to the army's leader whose field army is in use at all.
  int entry = kCityCount - 1;
  for (uint32_t p = 0; p <= v - kCityCount; ++p) entry += state.FieldArmy.Leader[p] != kNoLeader;
  // Keeps the result within the list when the state holds more armies than `leaders` does.
  return std::min(entry, unknown);
}

}  // namespace

uint32_t Stored(const FieldRef& field, const GameState& state, int record) {
  return static_cast<uint32_t>(LoadNumber(field.Element(state, record), field.ElementBytes));
}

// A negative value becomes its two's complement pattern before it is cut, so -1 fills a one-byte
// field with 255.
void Store(const FieldRef& field, GameState& state, int record, int64_t value) {
  StoreNumber(field.Element(state, record), field.ElementBytes, static_cast<uint64_t>(value));
}

int EntryOf(const ComboField& combo, const GameState& state, FieldArmyLeaders leaders, int record) {
  const uint32_t v = Stored(combo.Field, state, record);
  switch (combo.Map) {
    case EntryMap::Clamp:
      // The comparison is unsigned, so a "none" pattern such as 255 lands on LastEntry and not
      // below zero.
      return v < static_cast<uint32_t>(combo.LastEntry) ? static_cast<int>(v) : combo.LastEntry;
    case EntryMap::Exact:
      return v < combo.Entries.size() ? static_cast<int>(v) : -1;
    case EntryMap::NoneFirst:
      // With 15 entries, value 13 shows as entry 14, while 14 and above show as entry 0. A
      // four-byte "none" wraps to 0 in the test and still comes out as entry 0.
      return v + 1 < combo.Entries.size() ? static_cast<int>(v) + 1 : 0;
    case EntryMap::Corps: {
      if (v >= kCorpsCount) return 0;
      // A slot not in use shows no entry rather than the entry of the next corps in use.
      if (!CorpsExists(state, static_cast<int>(v))) return -1;
      return 1 + CorpsRowOf(state, static_cast<int>(v));
    }
    case EntryMap::Location:
      return LocationEntry(state, leaders, v);
  }
  return -1;
}

// Expects an entry that is not negative; StoreCombo filters out the blank drop-down before
// calling.
std::optional<uint32_t> ValueOf(const ComboField& combo, const GameState& state,
                                FieldArmyLeaders leaders, int entry) {
  switch (combo.Map) {
    case EntryMap::Clamp:
      if (entry == combo.LastEntry && combo.LastStores) return combo.LastStores;
      return entry;
    case EntryMap::Exact:
      return entry;
    case EntryMap::NoneFirst:
      return entry == 0 ? NoneValue(combo.Field) : static_cast<uint32_t>(entry - 1);
    case EntryMap::Corps: {
      if (entry == 0) return kNoSlot;
      const int slot = CorpsAtRow(state, entry - 1);
      // A row past the corps in use yields no slot, so nothing is stored for it.
      if (slot >= kCorpsCount) return std::nullopt;
      return slot;
    }
    case EntryMap::Location: {
      if (entry < kCityCount) return entry;
      const std::size_t army = entry - kCityCount;
      if (army >= leaders.size()) return std::nullopt;  // "未知"
      return kCityCount + leaders[army];
    }
  }
  return std::nullopt;
}

std::optional<int> ShownEntry(const ComboField& combo, const GameState& state,
                              FieldArmyLeaders leaders, int current, std::span<const int> records) {
  const int entry = EntryOf(combo, state, leaders, current);
  if (entry < 0) return std::nullopt;
  // A single record shows its entry even under BlankRule::Raw, whose comparison with the stored
  // number would blank any entry that differs from it. With LastEntry 50, a stored 255 shows entry
  // 50 for one record, but blank for two.
  if (records.size() < 2) return entry;
  // The records' boxes go blank at the first one that differs.
  for (const int r : records) {
    const bool differs = combo.Rule == BlankRule::Mapped
                             ? EntryOf(combo, state, leaders, r) != entry
                             : Stored(combo.Field, state, r) != static_cast<uint32_t>(entry);
    if (differs) return std::nullopt;
  }
  return entry;
}

std::string ShownText(const EditField& edit, const GameState& state, int current,
                      std::span<const int> records) {
  const uint32_t value = Stored(edit.Field, state, current);
  for (const int r : records)
    if (Stored(edit.Field, state, r) != value) return {};
  return ShownNumber(value, edit.Field.ElementBytes);
}

// With no records the boxes simply follow `current`.
void ShowBoxes(std::span<Check> checks, const BoxGroup& group, const GameState& state, int current,
               std::span<const int> records) {
  assert(checks.size() == group.Boxes.size());
  for (std::size_t i = 0; i < checks.size(); ++i) {
    const BitBox& box = group.Boxes[i];
    const auto has = [&](int r) {
      return (group.Field.Element(state, r)[box.Byte] & box.Mask) != 0;
    };
    const bool set = has(current);
    checks[i] = set ? Check::Checked : Check::Unchecked;
    if (std::any_of(records.begin(), records.end(), [&](int r) { return has(r) != set; }))
      checks[i] = Check::Grayed;
  }
}

void StoreCombo(const ComboField& combo, const std::optional<int>& entry, GameState& state,
                FieldArmyLeaders leaders, std::span<const int> records) {
  if (!entry) return;
  // Worked out once before the loop, so every record receives the same value.
  const auto value = ValueOf(combo, state, leaders, *entry);
  if (!value) return;
  for (const int r : records) Store(combo.Field, state, r, *value);
}

bool StoreEdit(const EditField& edit, const std::string& text, GameState& state,
               std::span<const int> records, ConfirmOutcome& outcome) {
  if (text.empty()) return true;
  // Parsing comes before the first Store, so a bad text changes no record. Numbers too large for a
  // narrow field pass here and are cut when stored.
  const auto value = ParseInteger(text);
  if (!value) {
    outcome.StopAt(edit.Control, NotAnIntegerMessage(text));
    return false;
  }
  for (const int r : records) Store(edit.Field, state, r, *value);
  return true;
}

// Builds two masks once and applies them to every record. With mask 0x01 checked, 0x02 unchecked
// and 0x04 grey, `set` is 0x01 and `keep` is 0xFD, so a byte 0x06 becomes 0x05.
void MergeBoxes(std::span<const Check> checks, const BoxGroup& group, GameState& state,
                std::span<const int> records) {
  constexpr std::size_t kMaxBytes = 16;
  const std::size_t bytes = group.Field.ElementBytes;
  assert(bytes <= kMaxBytes && checks.size() == group.Boxes.size());
  std::array<uint8_t, kMaxBytes> set{};
  std::array<uint8_t, kMaxBytes> keep;
  keep.fill(0xFF);
  for (std::size_t i = 0; i < checks.size(); ++i) {
    const BitBox& box = group.Boxes[i];
    if (checks[i] == Check::Checked) set[box.Byte] |= box.Mask;
    if (checks[i] == Check::Unchecked) keep[box.Byte] &= static_cast<uint8_t>(~box.Mask);
  }
  for (const int r : records) {
    uint8_t* byte = group.Field.Element(state, r);
    for (std::size_t b = 0; b < bytes; ++b)
      byte[b] = static_cast<uint8_t>((byte[b] & keep[b]) | set[b]);
  }
}

}  // namespace kaldur::kit
