/*
 * Converts the stored names of self-created persons in place and works out what the three name
 * boxes show afterwards. Both commands take the same path: collect person numbers, rewrite the
 * fields in the game state, then read the boxes back from that state. The order matters, because
 * the box texts are decoded as Big5 and are also kept in the editor state as the last loaded ones.
 */
#include "charset/japanese_names.h"

#include <algorithm>

#include "charset/char_table.h"
#include "charset/name_text.h"

namespace kaldur {

namespace {

// The block's own size is the limit, so a text that fills the field without a NUL stays within it.
template <std::size_t N>
void JisToBig5InField(Block<N>& field) {
  JisToBig5(reinterpret_cast<char*>(field.data()), field.size());
}

std::array<std::string, 3> RefreshNameBoxes(const GameState& state, EditorState& editor,
                                            int selectedRows) {
  editor.NameTextsAtLoad =
      NameBoxTexts(state, editor.CurrentPerson, editor.SelectedPersons, selectedRows);
  return editor.NameTextsAtLoad;
}

}  // namespace

std::string NameFieldToUtf8(const Block<kNameBytes>& field) {
  return Big5NameToUtf8(
      std::string_view(reinterpret_cast<const char*>(field.data()), field.size()));
}

void ConvertJapaneseNames(GameState& state, const std::vector<int>& persons) {
  std::vector<int> order;
  std::copy_if(persons.begin(), persons.end(), std::back_inserter(order), IsCreatedPerson);
  std::sort(order.begin(), order.end());
  // unique drops only neighbours, hence the sort before it. A person left in twice would have the
  // Big5 result of the first pass read as Shift-JIS by the second.
  order.erase(std::unique(order.begin(), order.end()), order.end());

  for (auto field : kNameFields) {
    for (int person : order) JisToBig5InField((state.Person.*field)[person]);
  }
  for (int person : order) JisToBig5InField(state.Person.Opaque153[person]);
}

std::vector<int> SelectedCreatedPersons(const std::array<bool, kPersonCount>& selected) {
  std::vector<int> persons;
  for (int person = kFirstCreatedPerson; person <= kLastCreatedPerson; ++person) {
    if (selected[person]) persons.push_back(person);
  }
  return persons;
}

std::vector<int> AllCreatedPersons() {
  std::vector<int> persons;
  for (int person = kFirstCreatedPerson; person <= kLastCreatedPerson; ++person)
    persons.push_back(person);
  return persons;
}

std::array<std::string, 3> NameBoxTexts(const GameState& state, int current,
                                        const std::array<bool, kPersonCount>& selected,
                                        int selectedRows) {
  std::array<std::string, 3> boxes;
  if (!IsCreatedPerson(current)) return boxes;
  for (std::size_t box = 0; box < boxes.size(); ++box) {
    const auto& field = state.Person.*kNameFields[box];
    boxes[box] = NameFieldToUtf8(field[current]);
    // With one row or none selected, the flags in `selected` are not looked at and the current
    // person's text stands.
    if (selectedRows <= 1) continue;
    for (int person = 0; person < kPersonCount; ++person) {
      if (!selected[person]) continue;
      // Compares the texts as shown, not the stored bytes. With 650 current and persons 12 and 650
      // selected, all three boxes end up empty, as 12 is not self-created.
      if (!IsCreatedPerson(person) || NameFieldToUtf8(field[person]) != boxes[box]) {
        boxes[box].clear();
        break;
      }
    }
  }
  return boxes;
}

std::array<std::string, 3> ConvertSelectedJapaneseNames(GameState& state, EditorState& editor,
                                                        int selectedRows) {
  // The selection flags decide who is converted; the current person is left alone unless selected,
  // though the boxes still show that person's names.
  ConvertJapaneseNames(state, SelectedCreatedPersons(editor.SelectedPersons));
  return RefreshNameBoxes(state, editor, selectedRows);
}

std::array<std::string, 3> ConvertAllJapaneseNames(GameState& state, EditorState& editor,
                                                   int selectedRows) {
  ConvertJapaneseNames(state, AllCreatedPersons());
  return RefreshNameBoxes(state, editor, selectedRows);
}

}  // namespace kaldur
