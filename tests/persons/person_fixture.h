#pragma once
// A game for the person pages' tests: the demo save's world, plain names "P0".."P831" with
// entry 832 "无", and helpers to select persons as the search list would.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/editor_state.h"
#include "model/game_state.h"
#include "ui/persons/logic/person_editor.h"
#include "ui/persons/logic/person_list.h"

namespace kaldur::persons::testing {

struct PersonGame {
  std::unique_ptr<GameState> Owned = std::make_unique<GameState>();
  GameState& State = *Owned;
  EditorState Editor;
  std::vector<std::string> PlainNames;
  std::vector<std::string> CorpsRows;

  PersonGame();  // the demo save

  PersonListSources Sources() const { return {PlainNames, CorpsRows}; }
  // Loads the person editor with these persons' rows selected.
  PersonForm Load(std::initializer_list<int> selected);
  // Confirms the form; fails the test when the confirm stops.
  void Confirm(const PersonForm& form);
};

// Every person with a field army taken away, so that tests can place their own.
void ClearFieldArmies(GameState& state);

}  // namespace kaldur::persons::testing
