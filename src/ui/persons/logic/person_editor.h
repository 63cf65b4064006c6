#pragma once
// The person editor's load and confirm, on the game state and a form record. The edit set is
// the persons whose rows are selected in the search list when the page is loaded.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/editor_state.h"
#include "model/game_state.h"
#include "ui/persons/logic/person_form.h"

namespace kaldur::persons {

// The field-army leaders that `ComboBox_CurCity` lists after the 50 cities: every person whose
// field army names the person as its leader, in person order.
std::vector<int> FieldArmyLeaders(const GameState& state);

// The entry a drop-down shows for a person's stored value; -1 leaves the box blank.
int EntryOf(const ComboField& combo, const GameState& state, std::span<const int> fieldArmyLeaders,
            int person);
// What choosing an entry stores; nothing for "未知" of the location list.
std::optional<uint32_t> ValueOf(const ComboField& combo, const GameState& state,
                                std::span<const int> fieldArmyLeaders, int entry);

// Loads the page. `selectedPersons` are the person numbers of the search list's selected rows.
// While a relation pick is pending the load only ends it and answers nothing: the controls keep
// what they hold.
std::optional<PersonForm> LoadPersonPage(const GameState& state, EditorState& editor,
                                         std::span<const int> selectedPersons);

// Where a confirm stopped, if it did; the fields stored before that stay stored.
struct ConfirmStop {
  std::string Control;
  std::string Message;
};
std::optional<ConfirmStop> ConfirmPersonPage(const PersonForm& form, GameState& state,
                                             const EditorState& editor);

// "当前武将：" and the person's numbered entry, then "等共" N "人" when N > 1 are edited.
std::string PersonGroupCaption(std::string_view numberedEntry, int editSetSize);

}  // namespace kaldur::persons
