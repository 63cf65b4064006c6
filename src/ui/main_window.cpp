#include "ui/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "model/game_file.h"
#include "model/native_path.h"
#include "portraits/install_dir.h"
#include "ui/core/native_path.h"
#include "ui/core/window_texts.h"
#include "ui/factions/logic/faction_ops.h"
#include "ui/kit/drop_downs.h"
#include "ui/kit/logic/shared_lists.h"
#include "ui/qt_dialog_service.h"
#include "ui_main_window.h"

namespace kaldur {

namespace {

// Enough characters for a name; the box does not measure all 833 entries to size itself.
constexpr int kSelectorTextLength = 10;

}  // namespace

TForm_Main::TForm_Main(const PersonRosters& rosters, std::unique_ptr<DialogService> dialogs,
                       LayoutMemo memo, PageRegistry pages, kit::PageId firstShown)
    : QMainWindow(nullptr),
      ui_(std::make_unique<Ui::TForm_Main>()),
      rosters_(rosters),
      selectors_(rosters_),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogService>(this)),
      links_([this](kit::PageId page) { ShowPage(page); },
             [this](kit::PageId page) { Page(page).LoadPage(); },
             [this](kit::PageId page) { Page(page); }),
      context_{game_,    editor_,    selectors_,
               rosters_, lists_,     *dialogs_,
               links_,   portraits_, [this](EditorPage& origin) { StateChanged(&origin); }},
      memo_(std::move(memo)),
      pages_(pages) {
  kit::KeepDropDownLengths();
  ui_->setupUi(this);
  lists_.SetPlainNames(PlainNameTexts(selectors_));
  MakeTabs(firstShown);
  const std::optional<QSize> pageSize = memo_.Recall();
  if (pageSize)
    BuildPage(ui_->PageControl->currentIndex());
  else
    BuildEveryPage();
  catchUp_ = true;
  ConnectCommands();
  FixWindowSize(pageSize);

  editor_.FileName.clear();
  editor_.NameTextsAtLoad = {};
  Reset();
  editor_.Kind = FileKind::None;
}

TForm_Main::~TForm_Main() {
  // The pages go first: their selectors show models that are members of this window.
  delete takeCentralWidget();
}

void TForm_Main::MakeTabs(kit::PageId firstShown) {
  for (const PageEntry& entry : pages_) {
    auto* tab = new QWidget(ui_->PageControl);
    tab->setObjectName(QString::fromUtf8(entry.Tab));
    auto* layout = new QVBoxLayout(tab);
    layout->setObjectName(QString::fromUtf8(entry.Tab) + QStringLiteral("Layout"));
    layout->setContentsMargins(0, 0, 0, 0);
    ui_->PageControl->addTab(tab, QString::fromUtf8(entry.Caption));
  }
  built_.assign(pages_.size(), nullptr);
  const auto first = std::find_if(pages_.begin(), pages_.end(),
                                  [firstShown](const PageEntry& e) { return e.Id == firstShown; });
  ui_->PageControl->setCurrentIndex(
      first == pages_.end() ? 0 : static_cast<int>(first - pages_.begin()));
}

int TForm_Main::TabIndex(kit::PageId page) const {
  for (std::size_t index = 0; index < pages_.size(); ++index)
    if (pages_[index].Id == page) return static_cast<int>(index);
  return -1;
}

void TForm_Main::BuildEveryPage() {
  for (int index = 0; index < static_cast<int>(built_.size()); ++index) BuildPage(index);
}

bool TForm_Main::IsBuilt(kit::PageId page) const {
  const int index = TabIndex(page);
  return index >= 0 && built_[index] != nullptr;
}

EditorPage& TForm_Main::BuildPage(int index) {
  if (EditorPage* built = built_.at(index)) return *built;
  EditorPage* page = pages_[index].Create(context_);
  built_[index] = page;  // first, so that links the page follows while catching up find it
  ui_->PageControl->widget(index)->layout()->addWidget(page);
  page->ConnectKit();
  AttachPersonSelectors(*page);
  if (catchUp_) {
    // The page runs the phases of the last reset and read, on the state as it is now.
    page->ResetPage();
    if (populated_) {
      page->BuildLists();
      page->SelectFirstRecords();
      page->LoadForms();
    }
  }
  if (std::all_of(built_.begin(), built_.end(), [](const EditorPage* p) { return p; })) {
    const bool editorPages = pages_.data() == EditorPages().data();
    if (editorPages && attachedSelectors_ != static_cast<int>(std::size(kPersonSelectors)))
      qFatal("The page layouts lack %d person selectors",
             static_cast<int>(std::size(kPersonSelectors)) - attachedSelectors_);
    if (memo_.Keeps()) memo_.Remember(PagesNeed());
  }
  return *page;
}

EditorPage& TForm_Main::Page(kit::PageId id) {
  const int index = TabIndex(id);
  if (index < 0) qFatal("The window has no page %d", static_cast<int>(id));
  return BuildPage(index);
}

template <class Phase>
void TForm_Main::ForEachBuiltPage(Phase phase) {
  for (EditorPage* page : built_)
    if (page) phase(*page);
}

void TForm_Main::ShowPage(kit::PageId page) {
  if (const int index = TabIndex(page); index >= 0) ui_->PageControl->setCurrentIndex(index);
}

void TForm_Main::AttachPersonSelectors(EditorPage& page) {
  for (const auto& [name, family] : kPersonSelectors) {
    auto* box = page.findChild<QComboBox*>(name);
    if (!box) continue;
    ++attachedSelectors_;
    box->setModel(&selectors_.Of(family));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kSelectorTextLength);
  }
}

void TForm_Main::ConnectCommands() {
  for (QAction* action : ui_->Menu_File->actions())
    if (action->isSeparator()) action->setObjectName(QStringLiteral("N1"));
  connect(ui_->Menu_Open, &QAction::triggered, this, &TForm_Main::Menu_OpenClick);
  connect(ui_->R1, &QAction::triggered, this, &TForm_Main::Reload);
  connect(ui_->Menu_Save, &QAction::triggered, this, &TForm_Main::Menu_SaveClick);
  // Ctrl+X: edit boxes claim it for Cut first (Qt's shortcut override), so it closes the window
  // only when the focus is elsewhere.
  connect(ui_->Menu_Exit, &QAction::triggered, this, &QWidget::close);
  connect(ui_->Menu_Help, &QAction::triggered, this, &TForm_Main::Menu_HelpClick);
  connect(ui_->I1, &QAction::triggered, this, &TForm_Main::ChooseInstallFolder);
  connect(ui_->PageControl, &QTabWidget::currentChanged, this, [this](int index) {
    if (index >= 0) BuildPage(index).PageShown();
  });
}

void TForm_Main::FixWindowSize(std::optional<QSize> pageSize) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The client area is at least its designed size and grows only when the pages need more.
  // Pages not built yet take no room: the remembered size stands in for them.
  if (pageSize) ui_->PageControl->setMinimumSize(*pageSize);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

QSize TForm_Main::PagesNeed() const {
  return ui_->PageControl->sizeHint().expandedTo(ui_->PageControl->minimumSizeHint());
}

void TForm_Main::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (greeted_) return;
  greeted_ = true;
  QMetaObject::invokeMethod(this, &TForm_Main::Greet, Qt::QueuedConnection);
}

void TForm_Main::Greet() {
  dialogs_->ShowAbout();
  for (const auto& notice : std::as_const(startNotices_)) dialogs_->ShowMessage(notice);
  if (!startFile_.isEmpty()) OpenFile(startFile_);
}

void TForm_Main::OpenAfterGreeting(const QString& file, const QStringList& notices) {
  startFile_ = file;
  startNotices_ = notices;
}

void TForm_Main::closeEvent(QCloseEvent* event) {
  if (SettleUnsavedChanges() != Settled::Stopped) {
    portraits_.Close();
    event->accept();
  } else {
    event->ignore();
  }
}

void TForm_Main::FindGame(const portraits::InstallSources& sources) {
  settingsFile_ = sources.SettingsFile;
  std::optional<std::filesystem::path> unusable;
  const auto found = portraits::FindInstallDir(sources, &unusable);
  if (unusable)
    dialogs_->ShowMessage(QString::fromUtf8(kNoArchivesInSettingsDir) +
                          QDir::toNativeSeparators(QtPath(*unusable)));
  if (found) {
    portraits_.Open(found->Dir);
  } else if (sources.StartFile.empty()) {
    findGameBesideFirstFile_ = true;
  } else {
    ChooseGameFolder();
  }
}

void TForm_Main::ChooseGameFolder() {
  if (const auto dir = dialogs_->ChooseInstallDir(settingsFile_)) portraits_.Open(LocalPath(*dir));
}

void TForm_Main::ChooseInstallFolder() {
  const auto dir = dialogs_->ChooseInstallDir(settingsFile_);
  if (!dir) {
    dialogs_->ShowMessage(QString::fromUtf8(kNoInstallDir));
    return;
  }
  findGameBesideFirstFile_ = false;  // chosen: the first file opened does not ask again
  portraits_.Open(LocalPath(*dir));
}

void TForm_Main::Reset() {
  editor_.Reset();
  ForEachBuiltPage([](EditorPage& page) { page.ResetPage(); });
  populated_ = false;
}

void TForm_Main::Menu_OpenClick() {
  const auto path = dialogs_->ChooseGameFile();
  if (!path) return;
  OpenFile(*path);
}

void TForm_Main::OpenFile(const QString& path) {
  // A save or scenario that cannot be read changes nothing: the open file keeps its pages, its
  // title and its unsaved changes, and nothing is asked about them.
  const std::string file = Utf8FromPath(LocalPath(path));
  const FileKind kind = FileKindOf(file);
  std::optional<GameImage> image;
  if (kind != FileKind::None) {
    std::string message;
    image = LoadGameImage(PathFromUtf8(file), kind, &message);
    if (!image) {
      dialogs_->ShowMessage(QString::fromStdString(message));
      return;
    }
  }
  const bool sameFile = file == editor_.FileName;
  const Settled settled = SettleUnsavedChanges();
  if (settled == Settled::Stopped) return;
  if (settled == Settled::Saved && sameFile && image) {
    // The file just saved is the one to open: its bytes are new.
    std::string message;
    image = LoadGameImage(PathFromUtf8(file), kind, &message);
  }
  editor_.FileName = file;
  editor_.Kind = kind;
  Reset();
  if (!ReadFile(std::move(image))) return;
  setWindowTitle(TitleAfterLoad(editor_.Kind, editor_.FileName));
  if (std::exchange(findGameBesideFirstFile_, false)) {
    if (const auto beside = portraits::InstallDirBeside(PathFromUtf8(file)))
      portraits_.Open(*beside);
    else
      ChooseGameFolder();
  }
}

void TForm_Main::Reload() {
  Reset();
  ReadFile();
  ShowPage(kit::PageId::Player);
}

void TForm_Main::Menu_SaveClick() { SaveFile(); }

void TForm_Main::Menu_HelpClick() { dialogs_->ShowAbout(); }

bool TForm_Main::ReadFile(std::optional<GameImage> image) {
  std::string message;
  if (!image) image = LoadGameImage(PathFromUtf8(editor_.FileName), editor_.Kind, &message);
  if (!image) {
    dialogs_->ShowMessage(QString::fromStdString(message));
    if (editor_.Kind == FileKind::None) Menu_OpenClick();  // a nested open titles the window itself
    return false;
  }
  ReadGameImage(game_, *image, editor_.Kind);
  loaded_ = std::move(image);
  Populate();
  populated_ = true;
  modified_ = false;
  return true;
}

// The phases, each over every built page before the next: the lists first, because selections
// read them; the selections before the forms, because the person editor loads the persons the
// search list selects.
void TForm_Main::Populate() {
  RebuildSharedLists(SharedListsFor::Read);
  ForEachBuiltPage([](EditorPage& page) { page.BuildLists(); });
  editor_.CurrentPerson = game_.PlayerState.PlayerPerson;
  ForEachBuiltPage([](EditorPage& page) { page.SelectFirstRecords(); });
  ForEachBuiltPage([](EditorPage& page) { page.LoadForms(); });
}

// The shared lists in the order they read each other: every list shows the persons' names, the
// armies page's cities show the corps rows.
void TForm_Main::RebuildSharedLists(SharedListsFor reason) {
  RebuildNames();
  RebuildCorpsRows();
  RebuildArmyCities(reason);
  RebuildLocations();
}

void TForm_Main::RebuildNames() {
  RefreshNewPersonNames(game_, selectors_);
  lists_.SetPlainNames(PlainNameTexts(selectors_));
}

void TForm_Main::RebuildCorpsRows() {
  lists_.SetCorpsRows(game_, factions::CorpsRows(game_, lists_.Texts().PlainNames));
}

// After a read the armies page's city list is back in record order; after a change it keeps its
// order and selection.
void TForm_Main::RebuildArmyCities(SharedListsFor reason) {
  auto rows = kit::ArmyCityRows(game_, lists_.Texts().CorpsRows, lists_.Texts().PlainNames);
  if (reason == SharedListsFor::Read)
    lists_.ArmyCities().Rebuild(std::move(rows));
  else
    lists_.ArmyCities().Refresh(std::move(rows));
}

void TForm_Main::RebuildLocations() {
  lists_.SetFieldArmies(kit::FieldArmyLeadersOf(game_), lists_.Texts().PlainNames);
}

void TForm_Main::StateChanged(const EditorPage* origin) {
  // Changes to a state that belongs to no file have nowhere to be saved.
  if (editor_.Kind != FileKind::None) modified_ = true;
  RebuildSharedLists(SharedListsFor::Change);
  ForEachBuiltPage([origin](EditorPage& page) {
    if (&page != origin) page.Refresh();
  });
}

bool TForm_Main::SaveFile() {
  WriteOptions options{.SpiesEverywhere = editor_.SpiesEverywhere,
                       .Loaded = loaded_ ? &*loaded_ : nullptr};
  WriteResult result = WriteGameFile(game_, PathFromUtf8(editor_.FileName), editor_.Kind, options);
  if (result.Changed) {
    switch (dialogs_->AskChangedFile(ShownFileName())) {
      case DialogService::ChangedAnswer::Overwrite:
        options.Overwrite = true;
        result = WriteGameFile(game_, PathFromUtf8(editor_.FileName), editor_.Kind, options);
        break;
      case DialogService::ChangedAnswer::Reload:
        Reload();
        return false;
      case DialogService::ChangedAnswer::Cancel:
        return false;
    }
  }
  if (!result.Ok) {
    dialogs_->ShowMessage(QString::fromStdString(result.Message));
    if (editor_.Kind == FileKind::None) Menu_OpenClick();
    return false;
  }
  loaded_ = std::move(result.Written);
  modified_ = false;
  return true;
}

TForm_Main::Settled TForm_Main::SettleUnsavedChanges() {
  if (!modified_) return Settled::Nothing;
  switch (dialogs_->AskUnsavedChanges(ShownFileName())) {
    case DialogService::UnsavedAnswer::Save:
      return SaveFile() ? Settled::Saved : Settled::Stopped;
    case DialogService::UnsavedAnswer::Discard:
      modified_ = false;
      return Settled::Discarded;
    case DialogService::UnsavedAnswer::Cancel:
      break;
  }
  return Settled::Stopped;
}

QString TForm_Main::ShownFileName() const {
  const auto bare = BareName(editor_.FileName);
  return QtPath(PathFromUtf8(bare));
}

}  // namespace kaldur
