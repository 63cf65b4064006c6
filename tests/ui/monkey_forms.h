#pragma once
// What the GUI monkey knows of the pages' forms, and what it checks of them after every action.
//
// A form is the set of boxes one "确认修改" stores: the player page, the person editor, an item,
// a city, a force, a force's diplomacy towards another, a corps, a unit, a field army, a region.
// A form is touched once the user types into one of its boxes, chooses in one of its drop-downs
// or check boxes, or presses a button that only fills its boxes (内政全满, 全满, 最大, ...); it is
// untouched again when the user selects a row of its record list or presses its 撤销修改.
//
// After every action (and after each untouched confirm the watch presses itself):
//  - A form's list selects the record the form shows.
//  - An untouched form shows what loading its record shows: every box the stored value, every
//    drop-down the entry of the stored value (or the entry of its own a value outside its list
//    gets), never an entry a refilled list fell back to. The page's own load action tells (the
//    diplomacy boxes load when their relation row is chosen); it also puts a stale form right,
//    so that a fault is told where it first shows.
//  - 确认修改 on an untouched form changes nothing in the game state but the values a confirm
//    normalizes on purpose (the table kNormalizations in the .cpp, each with its reason). The
//    state the confirm leaves is kept, as a user pressing it would keep it.
//  - What the user typed into or chose in a touched form stays there while the user works
//    elsewhere; the form's own confirm keeps it too, or shows the record as it stored it.
// The person editor loads itself whenever it comes to the front, so it counts only while it
// shows. Each finding names the action that led to it (its number and what it did), the form
// and the control or field, and is told once per kind; Summary() counts how often each kind
// was seen.

#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/editor_state.h"
#include "model/game_state.h"
#include "ui/main_window.h"

namespace kaldur::monkey {

// One user action as the monkey took it.
struct Action {
  enum class Kind {
    None,
    Tab,   // Entry: the tab index
    Menu,  // Entry: 0 save, 1 reload (重新载入), 2 install folder, 3 about
    Button,
    CheckBox,
    DropDown,  // Entry: the entry chosen
    Edit,
    SortList,        // a header click
    SelectRow,       // Entry: the row; a click or a Ctrl-click on it
    DoubleClickRow,  // Entry: the row
    CurrentRow,      // Entry: the row; the keyboard moves there
    Picture,
    PickLabel,
  };
  Kind What = Kind::None;
  QWidget* Control = nullptr;
  int Entry = -1;
  std::string Text;     // what the user did to which control, without the values
  std::string Details;  // the values: the text typed, the entry or row chosen, dialogs answered
};

enum class FormId {
  Persons,
  Player,
  Items,
  Cities,
  Force,
  Diplomacy,
  Corps,
  Units,
  FieldArmy,
  Regions
};

class FormWatch {
 public:
  explicit FormWatch(TForm_Main& window);

  // The checks on the window as the file left it, before the first action.
  void Start();
  // Just before the monkey acts, and right after (`number` counts from 1).
  void Before();
  void After(int number, const Action& action);

  // One line per kind of finding: how often, and first after which action.
  std::string Summary() const;
  int FindingKinds() const { return static_cast<int>(findings_.size()); }

 private:
  struct ControlView {
    QWidget* Widget = nullptr;
    QString Text;    // an edit box's text, a drop-down's current text
    int Index = -1;  // a drop-down's current entry
    int Count = 0;   // a drop-down's entry count
    int Check = -1;  // a check box's state
  };
  using FormView = std::vector<ControlView>;

  // What led to a check: the monkey's action, or the untouched confirm pressed after it.
  struct Cause {
    int Number = 0;
    std::string Trigger;     // the kind of action, which tells findings apart
    std::string Text;        // the action in full
    const QWidget* Command;  // the button the user pressed, if that was the action
  };

  struct Finding {
    int Count = 0;
    int FirstAction = 0;
    std::string Summary;
  };

  // The forms of the built pages, with their controls found once.
  void FindControls();
  const std::vector<QWidget*>& ControlsOf(FormId form) const;
  std::optional<FormId> FormOfControl(const QWidget* control) const;
  bool Built(FormId form) const;
  QWidget* Find(const char* name) const;  // a control of the window by its name, found once
  QTabWidget* Tabs() const;
  bool Checked(FormId form) const;  // the person editor only while it shows
  FormView ViewOf(FormId form) const;
  std::vector<FormId> AreaOf(const Action& action) const;

  void Track(const Action& action);
  void Load(FormId form) { touched_[static_cast<int>(form)] = false; }
  void Touch(FormId form) { touched_[static_cast<int>(form)] = true; }
  bool Touched(FormId form) const { return touched_[static_cast<int>(form)]; }
  bool NewUnitRowSelected() const;

  // The checks; `area` are the forms the cause itself was about.
  void CheckAll(const Cause& cause, const std::vector<FormId>& area, bool byMonkey);
  void CheckKept(const Cause& cause, const std::vector<FormId>& area);
  void CheckSelection(const Cause& cause);
  void CheckShown(const Cause& cause, bool byMonkey);
  void CompareWithLoad(const Cause& cause, FormId form, const FormView& before);
  void RunLoad(FormId form);
  static bool Same(const FormView& a, const FormView& b);
  void PressUntouchedConfirms(const Cause& after);
  void ConfirmChangesNothing(const Cause& cause, FormId form);
  void RememberTouched();

  std::optional<int> ListRecord(const char* list) const;  // the one selected row's record
  std::string RecordText(FormId form) const;
  // A page's current record by name ("person": the editor's); -1 while the page is not built.
  int PageRecord(kit::PageId page, std::string_view name) const;
  void Report(const std::string& invariant, FormId form, const std::string& what,
              const Cause& cause, const std::string& details);

  TForm_Main& window_;
  mutable std::map<std::string, QWidget*> found_;
  std::map<FormId, std::vector<QWidget*>> controls_;
  std::vector<bool> touched_;
  std::map<FormId, FormView> kept_;   // what each touched form held after the last action
  std::set<std::string> mismatched_;  // selections that disagree with their forms now
  std::map<std::string, Finding> findings_;
  std::deque<std::string> recent_;  // the last actions, for the messages

  // Before the action.
  int tabBefore_ = -1;
  PersonPickMode pickBefore_ = PersonPickMode::Edit;
  std::map<std::string, std::vector<int>> rowsBefore_;
  std::optional<FormId> delivered_;  // the form a pick handed a person to
};

}  // namespace kaldur::monkey
