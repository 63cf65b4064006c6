#include "model/editor_state.h"

namespace kaldur {

void EditorState::Reset() {
  SpiesEverywhere = false;
  CurrentPerson = 0;
  CurrentItem = 0;
  CurrentCity = 0;
  CurrentArmyCity = kCityCount;
  CurrentUnit = -1;
  CurrentForceRow = 0;
  CurrentRelationRow = 0;
  CurrentRegion = 0;
  CurrentCorpsRow = 0;
  PickMode = PersonPickMode::Edit;
  SearchMatch.fill(true);
  SelectedPersons.fill(false);
}

}  // namespace kaldur
