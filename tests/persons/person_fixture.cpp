/*
 * Fills a game from the demo save, gives it plain names and corps rows, and loads and confirms
 * person pages on it, turning a page that does not load or a confirm that stops into a test
 * failure.
 */
#include "person_fixture.h"

#include "demo_state.h"
#include "ui/kit/logic/shared_lists.h"

namespace kaldur::persons::testing {

PersonGame::PersonGame() {
  demo::FillSave(State);
  Editor.Kind = FileKind::Save;
  for (int p = 0; p < kPersonCount; ++p) PlainNames.push_back("P" + std::to_string(p));
  PlainNames.push_back("无");
  for (int c = 0; c < kCorpsCount; ++c)
    if (State.Corps.Force[c] != kNoSlot) CorpsRows.push_back("C" + std::to_string(c));
}

PersonForm PersonGame::Load(std::initializer_list<int> selected) {
  const std::vector<int> rows(selected);
  auto form = LoadPersonPage(State, Editor, rows, kit::FieldArmyLeadersOf(State));
  EXPECT_TRUE(form.has_value());
  return form.value_or(PersonForm{});
}

void PersonGame::Confirm(const PersonForm& form) {
  const kit::ConfirmOutcome outcome = ConfirmPersonPage(form, State, Editor);
  // The streamed text is evaluated only when the expectation fails, so StoppedAt is read only
  // after a stop.
  EXPECT_FALSE(outcome.Stopped()) << *outcome.StoppedAt << ": " << outcome.Messages.back();
}

void ClearFieldArmies(GameState& state) { state.FieldArmy.Leader.fill(kNoLeader); }

}  // namespace kaldur::persons::testing
