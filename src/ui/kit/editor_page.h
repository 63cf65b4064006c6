#pragma once
// A page of the main window. A page shows and edits the shared game state. The window runs the
// pages through the phases of every read (reset; lists; first records; forms), each phase over
// every built page before the next, and tells every page but the one that ran a command when
// the state has changed. A page tells the window when it has changed the state.

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/editor_state.h"
#include "model/game_state.h"
#include "ui/core/person_rosters.h"
#include "ui/core/person_selectors.h"
#include "ui/dialog_service.h"
#include "ui/kit/logic/page_id.h"
#include "ui/kit/page_links.h"
#include "ui/kit/shared_list_models.h"

namespace kaldur {

class EditorPage;
class PortraitShelf;

// What the main window lends every page for the window's life.
struct PageContext {
  GameState& Game;
  EditorState& Editor;
  const PersonSelectorModels& Selectors;  // the texts behind the person selectors
  const PersonRosters& Rosters;           // the name rosters (item names among them)
  kit::SharedListModels& Lists;           // the shared lists: corps, field armies, army cities
  DialogService& Dialogs;                 // every message and question
  kit::PageLinks& Links;                  // the other pages
  PortraitShelf& Portraits;               // the game's portraits
  // Call right after a command of `origin` changed Game: the shared lists and every other built
  // page show the state when it returns; `origin` then shows its own part as its command says.
  std::function<void(EditorPage& origin)> StateChanged;
};

// A current record of a page, by name, as tests and the window read it.
struct PageRecord {
  std::string Name;
  int Value;
  bool operator==(const PageRecord&) const = default;
};

class EditorPage : public QWidget {
  Q_OBJECT

 public:
  EditorPage(PageContext& context, kit::PageId id, QWidget* parent = nullptr);

  kit::PageId Id() const { return id_; }

  // The phases of a read. A page built after a read runs all four on the state as it is then.
  virtual void ResetPage() {}               // before the read: boxes and records to their start
  virtual void BuildLists() {}              // its own lists, after the shared lists
  virtual void SelectFirstRecords() {}      // its current records back to the first, rows selected
  virtual void LoadForms() { LoadPage(); }  // its boxes from the state

  // The state changed by a command of another page (or by the window): the lists show it, on
  // the records selected before where they still exist, and the forms show it too, except a
  // form the user changed since its record was loaded, which keeps what it shows.
  virtual void Refresh();

  // Runs each time the page comes to the front: ends a pending relation pick, except on the
  // two person pages.
  virtual void PageShown();

  // The page's load action ("撤销修改"); pages without one do nothing.
  virtual void LoadPage();

  // The records the page keeps current, by name.
  virtual std::vector<PageRecord> Records() const { return {}; }

  // What every page's controls get once its layout is built: the purple labels start their
  // picks, the pick's selector receives the person, every drop-down has its caption as its
  // accessible name.
  void ConnectKit();

 protected:
  // After a command of this page changed the game state.
  void StateChanged() { context_.StateChanged(*this); }

  // Refresh's lists: the page's own lists as the state has them now, keeping their order and
  // selection where they can; by default built again.
  virtual void RefreshLists() { BuildLists(); }
  // Refresh's forms: by default loaded again, and a form the user changed shown as it was.
  virtual void RefreshForms() { LoadForms(); }

  // After a load showed a form's record in its `boxes` (the page's one form, of every box, when
  // none are named): what they show now is what the user has not changed.
  void FormLoaded();
  void FormLoaded(const std::vector<QWidget*>& boxes);

  PageContext& context_;

 private:
  // What a box shows: a line edit's text, a drop-down's entry, a check box's state.
  struct Shown {
    QString Text;
    int Index = -1;
    bool operator==(const Shown&) const = default;
  };
  static Shown ShownBy(const QWidget* box);
  static void Show(QWidget* box, const Shown& shown);
  static std::vector<Shown> ShownBy(const std::vector<QWidget*>& boxes);

  kit::PageId id_;
  std::map<std::vector<QWidget*>, std::vector<Shown>> loaded_;  // each form as its load left it
};

}  // namespace kaldur
