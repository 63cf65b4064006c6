#pragma once
// A tab page of the main window. A page shows and edits the shared game state; it plugs its
// list builders, selections, load action and reset into the window's load pipeline, and tells
// the window when it has changed the state.

#include <functional>

#include <QWidget>

#include "model/editor_state.h"
#include "model/game_state.h"
#include "ui/core/load_pipeline.h"
#include "ui/core/person_selectors.h"
#include "ui/dialog_service.h"

namespace kaldur {

// What the main window lends every page for the window's life.
struct PageContext {
  GameState& Game;
  EditorState& Editor;
  const PersonSelectorModels& Selectors;  // the texts behind the person selectors
  DialogService& Dialogs;                 // every message and question
  std::function<void()> MarkModified;     // call after a confirm or batch command changed Game
  std::function<void(const char* tab)> ShowPage;  // brings a tab to the front ("TabSheet1")
};

class EditorPage : public QWidget {
  Q_OBJECT

 public:
  explicit EditorPage(PageContext& context, QWidget* parent = nullptr);

  // Fills the pipeline steps this page provides; the window calls it once, after building all
  // pages and before the first reset.
  virtual void Plug(LoadPipeline& pipeline);

  // Runs each time the page comes to the front. Every page but the two person pages ends a
  // pending relation pick here.
  virtual void PageShown();

 protected:
  PageContext& context_;
};

}  // namespace kaldur
