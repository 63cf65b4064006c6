/*
 * Runs the choice of a person for a field on another page. The whole state of a pick is
 * EditorState's PickMode: StartPick sets it, FinishPick turns it and the selected person into a
 * target, and PersonPickMode::Edit means that no pick is pending. The table of targets ties each
 * mode to its label, page and selector.
 */
#include "ui/kit/logic/relation_pick.h"

#include <algorithm>

namespace kaldur::kit {

const std::array<PickTarget, 12>& PickTargets() {
  using enum PersonPickMode;
  static constexpr std::array<PickTarget, 12> targets{{
      {CityGovernor, "Label_CityMayor", "太守", PageId::Cities, "ComboBox_CityMayor", false},
      {Family, "Label_Family", "家族", PageId::PersonEditor, "ComboBox_Family", false},
      {Father, "Label_Father", "父亲", PageId::PersonEditor, "ComboBox_Father", false},
      {Mother, "Label_Mother", "母亲", PageId::PersonEditor, "ComboBox_Mother", false},
      {Spouse, "Label_Another", "配偶", PageId::PersonEditor, "ComboBox_Another", false},
      {SwornBrother, "Label_Brother", "兄弟", PageId::PersonEditor, "ComboBox_Brother", false},
      {Enemy, "Label_Enemy", "仇人", PageId::PersonEditor, "ComboBox_Enemy", false},
      {ItemOwner, "Label_ItemOwner", "拥有者", PageId::Items, "ComboBox_ItemOwner", false},
      {Player, "Label_Player", "武将", PageId::Player, "ComboBox_Player", true},
      {FieldArmyLeader, "Label_ArmyLeader", "将领", PageId::Armies, "ComboBox_ArmyLeader", false},
      {ForceRuler, "Label_ForceKing", "君主", PageId::Forces, "ComboBox_ForceKing", false},
      {CorpsLeader, "Label_GroupLeader", "军团长", PageId::Forces, "ComboBox_GroupLeader", false},
  }};
  return targets;
}

// Gives null for Edit, which has no row in the table. The pointer refers to static data and stays
// valid.
const PickTarget* PickTargetOf(PersonPickMode code) {
  const auto& targets = PickTargets();
  const auto it = std::find_if(targets.begin(), targets.end(),
                               [&](const PickTarget& t) { return t.Code == code; });
  return it == targets.end() ? nullptr : &*it;
}

// Compares the label's characters; null means that the label starts no pick.
const PickTarget* PickTargetOfLabel(std::string_view label) {
  const auto& targets = PickTargets();
  const auto it = std::find_if(targets.begin(), targets.end(),
                               [&](const PickTarget& t) { return label == t.Label; });
  return it == targets.end() ? nullptr : &*it;
}

void StartPick(EditorState& editor, PersonPickMode code) { editor.PickMode = code; }

// Without a selected person the pick stays pending, so the user can select one and try again. The
// early reset compares mode values, so it depends on the order in which PersonPickMode declares
// them.
std::optional<FinishedPick> FinishPick(EditorState& editor,
                                       std::optional<int> firstSelectedPerson) {
  const PickTarget* target = PickTargetOf(editor.PickMode);
  if (!target || !firstSelectedPerson) return std::nullopt;
  // The pages of the items, the player, the armies, the forces and the corps end the pick here
  // as well as in their show events; the others leave it to their show events.
  if (target->Code >= PersonPickMode::ItemOwner) editor.PickMode = PersonPickMode::Edit;
  return FinishedPick{target, *firstSelectedPerson};
}

// The two person pages are left out because the person is chosen there, and moving between them
// must not drop the pick.
void EndPickOnShow(EditorState& editor, PageId page) {
  if (page != PageId::PersonSearch && page != PageId::PersonEditor)
    editor.PickMode = PersonPickMode::Edit;
}

SearchButtons SearchButtonsFor(const EditorState& editor) {
  if (editor.PickMode != PersonPickMode::Edit) return {"返回选择-->", false};
  return {"修改此人-->", true};
}

// While a pick is pending, selecting rows leaves CurrentPerson alone, so choosing a father, say,
// does not switch the person being edited. An empty selection also keeps the current person.
void OnPersonRowsSelected(EditorState& editor, std::optional<int> firstSelectedPerson) {
  if (editor.PickMode == PersonPickMode::Edit && firstSelectedPerson)
    editor.CurrentPerson = *firstSelectedPerson;
}

}  // namespace kaldur::kit
