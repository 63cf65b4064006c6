/*
 * Moves person data between the game state and a form record. A load turns the selected rows into
 * the edit set, kept in the editor state along with the name texts shown; a confirm reads both
 * back, so it depends on a load having run first. The tables of the person fields drive both
 * directions, and the form's arrays follow their row order.
 */
#include "ui/persons/logic/person_editor.h"

#include <vector>

#include "charset/japanese_names.h"
#include "ui/kit/logic/bindings.h"
#include "ui/kit/logic/gbk_codec.h"
#include "ui/persons/logic/person_names.h"

namespace kaldur::persons {

namespace {

// Walks the flags in person order, so the result is ascending and free of duplicates: selected
// rows 5, 3, 5 give 3, 5.
std::vector<int> Members(const EditorState& editor) {
  std::vector<int> members;
  for (int p = 0; p < kPersonCount; ++p)
    if (editor.SelectedPersons[p]) members.push_back(p);
  return members;
}

}  // namespace

std::optional<PersonForm> LoadPersonPage(const GameState& state, EditorState& editor,
                                         std::span<const int> selectedPersons,
                                         std::span<const int> fieldArmyLeaders) {
  // The pick is ended before returning, so the next load fills the page as usual; the edit set and
  // current person stay untouched here.
  if (editor.PickMode != PersonPickMode::Edit) {
    editor.PickMode = PersonPickMode::Edit;
    return std::nullopt;
  }
  editor.SelectedPersons.fill(false);
  for (const int p : selectedPersons)
    if (p >= 0 && p < kPersonCount) editor.SelectedPersons[p] = true;
  const std::vector<int> members = Members(editor);
  // The lowest selected number becomes the person shown. With no selection the previous one stays,
  // while the edit set is empty and a confirm has nobody to write to.
  if (!members.empty()) editor.CurrentPerson = members.front();
  // A player reference of "无" after a load selects no row and leaves no person to show.
  if (editor.CurrentPerson < 0 || editor.CurrentPerson >= kPersonCount) editor.CurrentPerson = 0;
  const int current = editor.CurrentPerson;

  PersonForm form;
  form.CurrentPerson = current;
  form.EditSetSize = static_cast<int>(members.size());
  editor.NameTextsAtLoad = NameBoxTexts(state, current, editor.SelectedPersons, form.EditSetSize);
  form.Names = editor.NameTextsAtLoad;
  // The form keeps its own copy so that a confirm decodes location entries against the list that
  // was shown, where entry 50 is the first field army.
  form.FieldArmyLeaders.assign(fieldArmyLeaders.begin(), fieldArmyLeaders.end());
  const auto& leaders = form.FieldArmyLeaders;

  for (int i = 0; i < kPersonComboCount; ++i)
    form.Combos[i] = kit::ShownEntry(PersonCombos()[i], state, leaders, current, members);
  for (int i = 0; i < kPersonEditCount; ++i)
    form.Edits[i] = kit::ShownText(PersonEdits()[i], state, current, members);
  kit::ShowBoxes(form.Skills, SkillBoxGroup(), state, current, members);

  form.TroopType = kit::ShownEntry(TroopTypeCombo(), state, leaders, current, members);
  for (int i = 0; i < kTroopEditCount; ++i)
    form.TroopFields[i] = kit::ShownText(TroopEdits()[i], state, current, members);
  kit::ShowBoxes(form.Weapons, WeaponBoxGroup(), state, current, members);
  return form;
}

kit::ConfirmOutcome ConfirmPersonPage(const PersonForm& form, GameState& state,
                                      const EditorState& editor) {
  kit::ConfirmOutcome outcome;
  const std::vector<int> members = Members(editor);
  const auto& leaders = form.FieldArmyLeaders;

  for (int box = 0; box < 3; ++box) {
    // An untouched name is skipped, so it is neither converted nor written over the edit set.
    if (form.Names[box] == editor.NameTextsAtLoad[box]) continue;
    const Big5Name name = TypedNameToBig5(form.Names[box]);
    if (name.Fault != Big5Name::Problem::None) {
      outcome.StopAt(kNameBoxes[box].Control, NameProblemMessage(name, form.Names[box]));
      return outcome;
    }
    auto& column = state.Person.*kNameFields[box];
    // A changed name is checked whoever is selected, but stored only for created persons.
    for (const int p : members)
      if (IsCreatedPerson(p)) StoreName(column[p], name);
  }
  for (int i = 0; i < kPersonComboCount; ++i)
    kit::StoreCombo(PersonCombos()[i], form.Combos[i], state, leaders, members);
  // Stops at the first refused edit; the names and combos before it are already in the state by
  // then.
  for (int i = 0; i < kPersonEditCount; ++i)
    if (!kit::StoreEdit(PersonEdits()[i], form.Edits[i], state, members, outcome)) return outcome;
  kit::MergeBoxes(form.Skills, SkillBoxGroup(), state, members);

  kit::StoreCombo(TroopTypeCombo(), form.TroopType, state, leaders, members);
  for (int i = 0; i < kTroopEditCount; ++i)
    if (!kit::StoreEdit(TroopEdits()[i], form.TroopFields[i], state, members, outcome))
      return outcome;
  kit::MergeBoxes(form.Weapons, WeaponBoxGroup(), state, members);
  return outcome;
}

std::string PersonGroupCaption(std::string_view numberedEntry, int editSetSize) {
  std::string caption = "当前武将：" + std::string(numberedEntry);
  if (editSetSize > 1) caption += "等共" + std::to_string(editSetSize) + "人";
  return caption;
}

}  // namespace kaldur::persons
