#pragma once
// Relation picks: a purple label sends the user to the person search page, and a chosen row
// comes back to the label's page as the entry of its person selector.

#include <array>
#include <optional>
#include <string_view>

#include "model/editor_state.h"
#include "ui/kit/logic/page_id.h"

namespace kaldur::kit {

struct PickTarget {
  PersonPickMode Code;
  const char* Label;  // the purple label whose double-click starts the pick
  const char* Caption;
  PageId Page;             // the page that holds the label and gets the person back
  const char* Selector;    // the person selector that receives the person
  bool RunsChangeHandler;  // the selector's change handler runs after it is set
};
const std::array<PickTarget, 12>& PickTargets();
const PickTarget* PickTargetOf(PersonPickMode code);
const PickTarget* PickTargetOfLabel(std::string_view label);

// A label's double-click: the pick waits; the caller shows the search page.
void StartPick(EditorState& editor, PersonPickMode code);

// A row's double-click or `Btn_Go` during a pick, with the first selected row's person in list
// order. No row selected: the pick stays pending and nothing is answered.
struct FinishedPick {
  const PickTarget* Target;
  int Person;
};
std::optional<FinishedPick> FinishPick(EditorState& editor, std::optional<int> firstSelectedPerson);

// A page came to the front (every page's show handler runs this). Every page but the search
// page ends a pending pick; the person editor does so through its load, which then loads nothing.
void EndPickOnShow(EditorState& editor, PageId page);

// The search page's buttons as its show event sets them.
struct SearchButtons {
  const char* GoCaption;
  bool SelectAllEnabled;
};
SearchButtons SearchButtonsFor(const EditorState& editor);

// The search list's selection changed; `firstSelectedPerson` is the first selected row's person
// in list order. Outside a pick it becomes the current person.
void OnPersonRowsSelected(EditorState& editor, std::optional<int> firstSelectedPerson);

}  // namespace kaldur::kit
