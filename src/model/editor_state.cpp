/*
 * Restores the editor's selections in place, with every person matching the search.
 */
#include "model/editor_state.h"

namespace kaldur {

void EditorState::Reset() {
  SpiesEverywhere = false;
  CurrentPerson = 0;
  PickMode = PersonPickMode::Edit;
  SearchMatch.fill(true);
  SelectedPersons.fill(false);
}

}  // namespace kaldur
