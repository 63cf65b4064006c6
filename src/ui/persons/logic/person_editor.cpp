#include "ui/persons/logic/person_editor.h"

#include <algorithm>

#include "charset/japanese_names.h"
#include "model/queries.h"
#include "ui/persons/logic/gbk_codec.h"
#include "ui/persons/logic/integer_text.h"
#include "ui/persons/logic/person_names.h"

namespace kaldur::persons {

namespace {

constexpr int kLastLocationValue = kCityCount + kPersonCount - 1;  // 881

uint32_t Stored(const FieldRef& field, const GameState& state, int person) {
  return static_cast<uint32_t>(LoadNumber(field.Element(state, person), field.ElementBytes));
}

void Store(const FieldRef& field, GameState& state, int person, int64_t value) {
  StoreNumber(field.Element(state, person), field.ElementBytes, static_cast<uint64_t>(value));
}

std::vector<int> Members(const EditorState& editor) {
  std::vector<int> members;
  for (int p = 0; p < kPersonCount; ++p)
    if (editor.SelectedPersons[p]) members.push_back(p);
  return members;
}

int CorpsEntryCount(const GameState& state) {
  int count = 1;  // "无"
  for (int c = 0; c < kCorpsCount; ++c) count += CorpsExists(state, c);
  return count;
}

int LocationEntry(const GameState& state, std::span<const int> leaders, uint32_t v) {
  const int unknown = kCityCount + static_cast<int>(leaders.size());
  if (v < kCityCount) return static_cast<int>(v);
  if (v > kLastLocationValue) return unknown;
  // Counts every person up to the army's leader whose field army is in use at all.
  int entry = kCityCount - 1;
  for (uint32_t p = 0; p <= v - kCityCount; ++p) entry += state.FieldArmy.Leader[p] != kNoLeader;
  return std::min(entry, unknown);
}

// The edit set's boxes go blank at the first member that differs.
void BlankDifferingCombo(const ComboField& combo, const GameState& state,
                         std::span<const int> leaders, std::span<const int> members,
                         std::optional<int>& shown) {
  for (const int p : members) {
    if (!shown) return;
    const bool differs = combo.Rule == BlankRule::Mapped
                             ? EntryOf(combo, state, leaders, p) != *shown
                             : Stored(combo.Field, state, p) != static_cast<uint32_t>(*shown);
    if (differs) shown.reset();
  }
}

std::optional<int> ShownEntry(const ComboField& combo, const GameState& state,
                              std::span<const int> leaders, int current, std::span<const int> members) {
  const int entry = EntryOf(combo, state, leaders, current);
  std::optional<int> shown;
  if (entry >= 0) shown = entry;
  if (members.size() > 1) BlankDifferingCombo(combo, state, leaders, members, shown);
  return shown;
}

std::string ShownText(const EditField& edit, const GameState& state, int current,
                      std::span<const int> members) {
  const uint32_t value = Stored(edit.Field, state, current);
  if (members.size() > 1)
    for (const int p : members)
      if (Stored(edit.Field, state, p) != value) return {};
  return ShownNumber(value, edit.Field.ElementBytes);
}

// The bytes a box table addresses for a person: the six skill bytes or the one weapons byte.
const uint8_t* SkillBytes(const GameState& state, int p) { return state.Person.Skills[p].data(); }
uint8_t* SkillBytes(GameState& state, int p) { return state.Person.Skills[p].data(); }
const uint8_t* WeaponByte(const GameState& state, int p) { return &state.PrivateTroop.Weapons[p]; }
uint8_t* WeaponByte(GameState& state, int p) { return &state.PrivateTroop.Weapons[p]; }

template <std::size_t N>
void LoadBoxes(std::array<Check, N>& boxes, const std::array<BitBox, N>& table,
               const GameState& state, const uint8_t* (*bytes)(const GameState&, int), int current,
               std::span<const int> members) {
  for (std::size_t i = 0; i < N; ++i) {
    const auto has = [&](int p) { return (bytes(state, p)[table[i].Byte] & table[i].Mask) != 0; };
    boxes[i] = has(current) ? Check::Checked : Check::Unchecked;
    if (members.size() > 1)
      for (const int p : members)
        if (boxes[i] != Check::Grayed && has(p) != (boxes[i] == Check::Checked)) boxes[i] = Check::Grayed;
  }
}

// A checked box sets its bit in every member, an unchecked box clears it, a grayed box (and a
// bit without a box) keeps each member's own bit.
template <std::size_t N>
void MergeBoxes(const std::array<Check, N>& boxes, const std::array<BitBox, N>& table,
                GameState& state, uint8_t* (*bytes)(GameState&, int), int byteCount,
                std::span<const int> members) {
  std::array<uint8_t, kSkillBytes> set{};
  std::array<uint8_t, kSkillBytes> keep;
  keep.fill(0xFF);
  for (std::size_t i = 0; i < N; ++i) {
    if (boxes[i] == Check::Checked) set[table[i].Byte] |= table[i].Mask;
    if (boxes[i] == Check::Unchecked) keep[table[i].Byte] &= static_cast<uint8_t>(~table[i].Mask);
  }
  for (const int p : members) {
    uint8_t* byte = bytes(state, p);
    for (int b = 0; b < byteCount; ++b) byte[b] = static_cast<uint8_t>((byte[b] & keep[b]) | set[b]);
  }
}

void StoreCombo(const ComboField& combo, const std::optional<int>& entry, GameState& state,
                std::span<const int> leaders, std::span<const int> members) {
  if (!entry) return;
  const auto value = ValueOf(combo, state, leaders, *entry);
  if (!value) return;
  for (const int p : members) Store(combo.Field, state, p, *value);
}

std::optional<ConfirmStop> StoreEdit(const EditField& edit, const std::string& text,
                                     GameState& state, std::span<const int> members) {
  if (text.empty()) return std::nullopt;
  const auto value = ParseInteger(text);
  if (!value) return ConfirmStop{edit.Control, NotAnIntegerMessage(text)};
  for (const int p : members) Store(edit.Field, state, p, *value);
  return std::nullopt;
}

}  // namespace

std::vector<int> FieldArmyLeaders(const GameState& state) {
  std::vector<int> leaders;
  for (int p = 0; p < kPersonCount; ++p)
    if (state.FieldArmy.Leader[p] == p) leaders.push_back(p);
  return leaders;
}

int EntryOf(const ComboField& combo, const GameState& state, std::span<const int> leaders, int person) {
  const uint32_t v = Stored(combo.Field, state, person);
  switch (combo.Map) {
    case EntryMap::Clamp:
      return v < static_cast<uint32_t>(combo.LastEntry) ? static_cast<int>(v) : combo.LastEntry;
    case EntryMap::Gender: return v <= 1 ? static_cast<int>(v) : -1;
    case EntryMap::TroopType: return v < kTroopTypeEntries.size() - 1 ? static_cast<int>(v) + 1 : 0;
    case EntryMap::Corps: {
      if (v >= kCorpsCount) return 0;
      const int entry = 1 + CorpsRowOf(state, static_cast<int>(v));
      return entry < CorpsEntryCount(state) ? entry : -1;
    }
    case EntryMap::Location: return LocationEntry(state, leaders, v);
  }
  return -1;
}

std::optional<uint32_t> ValueOf(const ComboField& combo, const GameState& state,
                                std::span<const int> leaders, int entry) {
  switch (combo.Map) {
    case EntryMap::Clamp:
      if (entry == combo.LastEntry && combo.LastStores) return combo.LastStores;
      return entry;
    case EntryMap::Gender: return entry;
    case EntryMap::TroopType: return entry == 0 ? uint32_t{255} : static_cast<uint32_t>(entry - 1);
    case EntryMap::Corps: {
      if (entry == 0) return kNoSlot;
      const int slot = CorpsAtRow(state, entry - 1);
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

std::optional<PersonForm> LoadPersonPage(const GameState& state, EditorState& editor,
                                         std::span<const int> selectedPersons) {
  if (editor.PickMode != PersonPickMode::Edit) {
    editor.PickMode = PersonPickMode::Edit;
    return std::nullopt;
  }
  editor.SelectedPersons.fill(false);
  for (const int p : selectedPersons)
    if (p >= 0 && p < kPersonCount) editor.SelectedPersons[p] = true;
  const std::vector<int> members = Members(editor);
  if (!members.empty()) editor.CurrentPerson = members.front();
  // A player reference of "无" after a load selects no row and leaves no person to show.
  if (editor.CurrentPerson < 0 || editor.CurrentPerson >= kPersonCount) editor.CurrentPerson = 0;
  const int current = editor.CurrentPerson;

  PersonForm form;
  form.CurrentPerson = current;
  form.EditSetSize = static_cast<int>(members.size());
  editor.NameTextsAtLoad = NameBoxTexts(state, current, editor.SelectedPersons, form.EditSetSize);
  for (int box = 0; box < 3; ++box) form.Names[box] = GbkToUtf8(editor.NameTextsAtLoad[box]);
  form.FieldArmyLeaders = FieldArmyLeaders(state);
  const auto& leaders = form.FieldArmyLeaders;

  for (int i = 0; i < kPersonComboCount; ++i)
    form.Combos[i] = ShownEntry(PersonCombos()[i], state, leaders, current, members);
  for (int i = 0; i < kPersonEditCount; ++i)
    form.Edits[i] = ShownText(PersonEdits()[i], state, current, members);
  LoadBoxes(form.Skills, SkillBoxes(), state, SkillBytes, current, members);

  form.TroopType = ShownEntry(TroopTypeCombo(), state, leaders, current, members);
  for (int i = 0; i < kTroopEditCount; ++i)
    form.TroopFields[i] = ShownText(TroopEdits()[i], state, current, members);
  LoadBoxes(form.Weapons, WeaponBoxes(), state, WeaponByte, current, members);
  return form;
}

std::optional<ConfirmStop> ConfirmPersonPage(const PersonForm& form, GameState& state,
                                             const EditorState& editor) {
  const std::vector<int> members = Members(editor);
  const auto& leaders = form.FieldArmyLeaders;

  for (int box = 0; box < 3; ++box) {
    if (form.Names[box] == GbkToUtf8(editor.NameTextsAtLoad[box])) continue;
    const Big5Name name = TypedNameToBig5(form.Names[box]);
    if (name.Fault != Big5Name::Problem::None)
      return ConfirmStop{kNameBoxes[box].Control, NameProblemMessage(name, form.Names[box])};
    auto& column = state.Person.*kNameFields[box];
    for (const int p : members)
      if (IsCreatedPerson(p)) StoreName(column[p], name);
  }
  for (int i = 0; i < kPersonComboCount; ++i)
    StoreCombo(PersonCombos()[i], form.Combos[i], state, leaders, members);
  for (int i = 0; i < kPersonEditCount; ++i)
    if (auto stop = StoreEdit(PersonEdits()[i], form.Edits[i], state, members)) return stop;
  MergeBoxes(form.Skills, SkillBoxes(), state, SkillBytes, kSkillBytes, members);

  StoreCombo(TroopTypeCombo(), form.TroopType, state, leaders, members);
  for (int i = 0; i < kTroopEditCount; ++i)
    if (auto stop = StoreEdit(TroopEdits()[i], form.TroopFields[i], state, members)) return stop;
  MergeBoxes(form.Weapons, WeaponBoxes(), state, WeaponByte, 1, members);
  return std::nullopt;
}

std::string PersonGroupCaption(std::string_view numberedEntry, int editSetSize) {
  std::string caption = "当前武将：" + std::string(numberedEntry);
  if (editSetSize > 1) caption += "等共" + std::to_string(editSetSize) + "人";
  return caption;
}

}  // namespace kaldur::persons
