#pragma once
// A tab page of the main window. A page shows and edits the shared game state; it plugs its
// list builders, selections, load action and reset into the window's load pipeline, and tells
// the window when it has changed the state.

#include <QWidget>
#include <functional>

#include "model/editor_state.h"
#include "model/game_state.h"
#include "ui/core/load_pipeline.h"
#include "ui/core/person_rosters.h"
#include "ui/core/person_selectors.h"
#include "ui/dialog_service.h"
#include "ui/kit/logic/page_id.h"
#include "ui/kit/page_links.h"
#include "ui/kit/shared_list_models.h"
#include "ui/portraits/portrait_shelf.h"

namespace kaldur {

// What the main window lends every page for the window's life.
struct PageContext {
  GameState& Game;
  EditorState& Editor;
  const PersonSelectorModels& Selectors;  // the texts behind the person selectors
  const PersonRosters& Rosters;           // the name rosters (item names among them)
  kit::SharedListModels& Lists;           // the corps and field-army lists
  DialogService& Dialogs;                 // every message and question
  kit::PageLinks& Links;                  // the other pages
  PortraitShelf& Portraits;               // the game's portraits
  const LoadPipeline& Pipeline;           // the window's steps, to rebuild another page's lists
  std::function<void()> MarkModified;     // call after a confirm or batch command changed Game
};

class EditorPage : public QWidget {
  Q_OBJECT

 public:
  EditorPage(PageContext& context, kit::PageId id, QWidget* parent = nullptr);

  kit::PageId Id() const { return id_; }

  // Fills the pipeline steps this page provides: the window's, once the page is built, and a
  // pipeline of its own when the page is built after a reset or a load, to catch up.
  virtual void Plug(LoadPipeline& pipeline);

  // Runs each time the page comes to the front: ends a pending relation pick, except on the
  // two person pages.
  virtual void PageShown();

  // The page's load action ("撤销修改"); pages without one do nothing.
  virtual void LoadPage();

  // What every page's controls get once its layout is built: the purple labels start their
  // picks, the pick's selector receives the person, every drop-down has its caption as its
  // accessible name.
  void ConnectKit();

 protected:
  PageContext& context_;

 private:
  kit::PageId id_;
};

}  // namespace kaldur
