#pragma once
// The names of the self-created persons 650..759, the only person texts a save holds: showing
// them, and turning the Shift-JIS names of a Japanese edition's save into Big5.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/editor_state.h"
#include "model/game_state.h"

namespace kaldur {

// The three name fields in the order the name boxes show them: surname, given name, courtesy name.
inline constexpr std::array<Column<Block<kNameBytes>, kPersonCount> PersonTable::*, 3> kNameFields =
    {&PersonTable::Surname, &PersonTable::GivenName, &PersonTable::CourtesyName};

// A name field's Big5 text (up to its NUL; all 5 bytes when it has none) as it shows: UTF-8,
// simplified where a character has a GBK counterpart, else the character itself.
std::string NameFieldToUtf8(const Block<kNameBytes>& field);

// Rewrites from Shift-JIS to Big5, in the game state, the Surname of every self-created person
// in `persons` (ascending person number), then their GivenName, then their CourtesyName, then
// the text in their Opaque153. Other persons and repeated numbers are ignored.
void ConvertJapaneseNames(GameState& state, const std::vector<int>& persons);

// The self-created persons among the selected ones, and all of them.
std::vector<int> SelectedCreatedPersons(const std::array<bool, kPersonCount>& selected);
std::vector<int> AllCreatedPersons();

// The texts of the person page's three name boxes (UTF-8): the names of `current` when it is a
// self-created person, else empty. With more than one row selected in the person list, a box
// is emptied when some selected person (in ascending number) is not self-created or has
// another text in that field.
std::array<std::string, 3> NameBoxTexts(const GameState& state, int current,
                                        const std::array<bool, kPersonCount>& selected,
                                        int selectedRows);

// The two Japanese-name commands of the person page: convert, then give the name boxes' texts,
// which also become the texts of the last load (EditorState::NameTextsAtLoad).
std::array<std::string, 3> ConvertSelectedJapaneseNames(GameState& state, EditorState& editor,
                                                        int selectedRows);
std::array<std::string, 3> ConvertAllJapaneseNames(GameState& state, EditorState& editor,
                                                   int selectedRows);

}  // namespace kaldur
