#pragma once
// The editor's own state beside the game data; never stored in a file: the file, and the person
// the person pages share. Each page keeps its own current records and list order itself.

#include <array>
#include <string>

#include "model/file_kind.h"
#include "model/game_state.h"

namespace kaldur {

// What the person search page is doing: editing persons, or picking one for another page.
enum class PersonPickMode : int {
  Edit = 0,
  CityGovernor = 1,
  Family = 2,
  Father = 3,
  Mother = 4,
  Spouse = 5,
  SwornBrother = 6,
  Enemy = 7,
  ItemOwner = 8,
  Player = 9,
  FieldArmyLeader = 10,
  ForceRuler = 11,
  CorpsLeader = 12,
};

struct EditorState {
  std::string FileName;
  FileKind Kind = FileKind::None;
  bool SpiesEverywhere = false;
  PersonPickMode PickMode = PersonPickMode::Edit;
  std::array<std::string, 3> NameTextsAtLoad;  // surname, given name, courtesy name (UTF-8)
  int CurrentPerson = 0;
  std::array<bool, kPersonCount> SelectedPersons{};
  std::array<bool, kPersonCount> SearchMatch{};
  int PlayerPersonShown = 0;

  EditorState() { SearchMatch.fill(true); }

  // The reset run before every read: selections and page state go back to their start values;
  // the file name, the kind and the game tables stay.
  void Reset();
};

}  // namespace kaldur
