#pragma once
// The editor's main window: a tab per page of its registry, the file workflow (open, reload,
// save, close), the phases that fill the pages after every read, and the one refresh that brings
// every built page to the state after a command. With a remembered page size the window shows at
// once with the first page only and builds every other page when it is first needed; without one
// it builds them all to find the size, and remembers it.

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <vector>

#include "model/editor_state.h"
#include "model/game_file.h"
#include "model/game_state.h"
#include "ui/core/person_rosters.h"
#include "ui/core/person_selectors.h"
#include "ui/dialog_service.h"
#include "ui/editor_pages.h"
#include "ui/kit/editor_page.h"
#include "ui/kit/page_links.h"
#include "ui/kit/page_registry.h"
#include "ui/kit/shared_list_models.h"
#include "ui/layout_memo.h"
#include "ui/portraits/portrait_shelf.h"

namespace kaldur::portraits {
struct InstallSources;
}

class QComboBox;

namespace Ui {
class TForm_Main;
}

namespace kaldur {

class TForm_Main final : public QMainWindow {
  Q_OBJECT

 public:
  // `dialogs` answers every message and question; none means the real Qt dialogs. `memo` keeps
  // the pages' size between runs. `pages` are the window's pages in tab order; `firstShown` is
  // the one shown when the window opens.
  explicit TForm_Main(const PersonRosters& rosters,
                      std::unique_ptr<DialogService> dialogs = nullptr, LayoutMemo memo = {},
                      PageRegistry pages = EditorPages(), kit::PageId firstShown = kFirstPageShown);
  ~TForm_Main() override;

  // The menu commands.
  void Menu_OpenClick();       // open dialog, then OpenFile
  void Reload();               // the file again, unsaved changes dropped, the player page shown
  void Menu_SaveClick();       // write the state into the file, after a ".bak" copy
  void Menu_HelpClick();       // the about window
  void ChooseInstallFolder();  // the game's install folder again, its portraits reopened

  // The open command after its dialog: asks about unsaved changes, then reads `path`.
  void OpenFile(const QString& path);

  // Finds the game's install folder and opens its portraits: the registry entry, the settings
  // file, the folder of the start file or its parent. When none gives a folder, the user chooses
  // one, at once when there is a start file, else at the first file opened, after looking beside
  // that file.
  void FindGame(const portraits::InstallSources& sources);
  PortraitShelf& Portraits() { return portraits_; }

  // After a command changed the game state: the state is marked unsaved, the shared lists are
  // rebuilt, and every built page but `origin` shows the state.
  void StateChanged(const EditorPage* origin = nullptr);
  bool IsModified() const { return modified_; }

  // After the about window that greets the user: show `notices`, then open `file` if not empty.
  void OpenAfterGreeting(const QString& file, const QStringList& notices = {});
  // No about window when first shown (start-up timing).
  void SkipGreeting() { greeted_ = true; }

  GameState& Game() { return game_; }
  EditorState& Editor() { return editor_; }
  const PersonSelectorModels& Selectors() const { return selectors_; }
  DialogService& Dialogs() { return *dialogs_; }

  // Builds the pages not built yet; each shows what it would had it been built from the start.
  void BuildEveryPage();
  bool IsBuilt(kit::PageId page) const;
  // The page, built first when it is not yet.
  EditorPage& Page(kit::PageId page);
  template <class Page>
  Page& PageAs(kit::PageId page) {
    return dynamic_cast<Page&>(this->Page(page));
  }
  PageRegistry Pages() const { return pages_; }

 protected:
  void showEvent(QShowEvent* event) override;    // FormShow
  void closeEvent(QCloseEvent* event) override;  // asks about unsaved changes

 private:
  void MakeTabs(kit::PageId firstShown);
  int TabIndex(kit::PageId page) const;  // -1 for a page the window does not have
  EditorPage& BuildPage(int index);      // the page of that tab, built when it is not yet
  void ShowPage(kit::PageId page);
  template <class Phase>
  void ForEachBuiltPage(Phase phase);
  enum class SharedListsFor { Read, Change };
  void RebuildSharedLists(SharedListsFor reason);
  void RebuildNames();
  void RebuildCorpsRows();
  void RebuildArmyCities(SharedListsFor reason);
  void RebuildLocations();
  void AttachPersonSelectors(EditorPage& page);
  void ConnectCommands();
  void FixWindowSize(std::optional<QSize> pageSize);
  QSize PagesNeed() const;
  void Greet();

  void Reset();
  // The reader (of `image`, else of the file) and the population; false when nothing was read.
  bool ReadFile(std::optional<GameImage> image = std::nullopt);
  void Populate();  // the phases after a read, over every built page
  bool SaveFile();
  enum class Settled { Nothing, Saved, Discarded, Stopped };
  Settled SettleUnsavedChanges();  // Stopped when the user keeps them and stops
  void ChooseGameFolder();         // the chooser; nothing changes when it gives no folder
  QString ShownFileName() const;

  std::unique_ptr<Ui::TForm_Main> ui_;
  GameState game_;
  EditorState editor_;
  PersonRosters rosters_;
  PersonSelectorModels selectors_;
  kit::SharedListModels lists_;
  std::unique_ptr<DialogService> dialogs_;
  kit::PageLinks links_;
  PortraitShelf portraits_;
  PageContext context_;
  LayoutMemo memo_;
  PageRegistry pages_;
  std::vector<EditorPage*> built_;  // per tab, none until the page is first needed
  bool catchUp_ = false;            // pages built from now on catch up with the reset and load
  int attachedSelectors_ = 0;
  bool populated_ = false;  // the pages show a file
  bool modified_ = false;
  bool greeted_ = false;
  std::optional<GameImage> loaded_;  // what the state was read from, or last written
  std::filesystem::path settingsFile_;
  bool findGameBesideFirstFile_ = false;
  QString startFile_;
  QStringList startNotices_;
};

}  // namespace kaldur
