#pragma once
// The person editor's load and confirm, on the game state and a form record. The edit set is
// the persons whose rows are selected in the search list when the page is loaded.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/editor_state.h"
#include "model/game_state.h"
#include "ui/kit/logic/confirm_outcome.h"
#include "ui/persons/logic/person_form.h"

namespace kaldur::persons {

// Loads the page. `selectedPersons` are the person numbers of the search list's selected rows;
// `fieldArmyLeaders` are the field armies the location list shows after the 50 cities. While a
// relation pick is pending the load only ends it and answers nothing: the controls keep what
// they hold.
std::optional<PersonForm> LoadPersonPage(const GameState& state, EditorState& editor,
                                         std::span<const int> selectedPersons,
                                         std::span<const int> fieldArmyLeaders);

kit::ConfirmOutcome ConfirmPersonPage(const PersonForm& form, GameState& state,
                                      const EditorState& editor);

// "当前武将：" and the person's numbered entry, then "等共" N "人" when N > 1 are edited.
std::string PersonGroupCaption(std::string_view numberedEntry, int editSetSize);

}  // namespace kaldur::persons
