#include "ui/portraits/install_dir_window.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <system_error>

#include "portraits/install_dir.h"
#include "ui/core/native_path.h"
#include "ui_install_dir.h"

namespace kaldur {

TForm_InstallDir::TForm_InstallDir(std::filesystem::path settingsFile, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TForm_InstallDir>()),
      folders_(new QFileSystemModel(this)),
      settingsFile_(std::move(settingsFile)) {
  ui_->setupUi(this);
  setFixedSize(size());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  // Folders only, hidden ones too: Wine prefixes (~/.wine, ~/.local/share/wineprefixes, Steam's
  // compatdata) live below folders whose names start with a dot.
  folders_->setFilter(QDir::AllDirs | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot);
  folders_->setRootPath(QString());
  auto* tree = ui_->ShellTreeView_InstallDir;
  tree->setModel(folders_);
  for (int column = 1; column < folders_->columnCount(); ++column) tree->hideColumn(column);
  // The folders above the selected one are listed in the background, and each listing that
  // arrives moves the rows: the selected folder is brought back into view until the user takes
  // the tree in hand.
  connect(folders_, &QFileSystemModel::directoryLoaded, this, &TForm_InstallDir::KeepInView);
  connect(folders_, &QFileSystemModel::rowsInserted, this, &TForm_InstallDir::KeepInView);
  connect(folders_, &QFileSystemModel::layoutChanged, this, &TForm_InstallDir::KeepInView);
  for (QWidget* part : {static_cast<QWidget*>(tree), tree->viewport(),
                        static_cast<QWidget*>(tree->verticalScrollBar()),
                        static_cast<QWidget*>(tree->horizontalScrollBar())})
    part->installEventFilter(this);

  // The folder the settings file names, else the Wine prefix's drive_c, else the home folder.
  selectedDir_ = QString::fromStdString(portraits::ReadSettingsFile(settingsFile_));
  const QString start = QtPath(portraits::ChooserStartFolder());
  if (selectedDir_.isEmpty() || !SelectFolder(selectedDir_))
    if (start.isEmpty() || !SelectFolder(start)) SelectFolder(QDir::homePath());

  connect(ui_->Btn_Ok, &QPushButton::clicked, this, &TForm_InstallDir::Btn_OkClick);
  connect(ui_->Btn_Cancel, &QPushButton::clicked, this, &TForm_InstallDir::Btn_CancelClick);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

TForm_InstallDir::~TForm_InstallDir() = default;

bool TForm_InstallDir::SelectFolder(const QString& dir) {
  const QModelIndex index = folders_->index(QDir::fromNativeSeparators(dir));
  if (!index.isValid()) return false;
  auto* tree = ui_->ShellTreeView_InstallDir;
  for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
    tree->expand(parent);
  tree->setCurrentIndex(index);
  inView_ = folders_->filePath(index);
  KeepInView();
  return true;
}

void TForm_InstallDir::KeepInView() {
  if (inView_.isEmpty()) return;
  auto* tree = ui_->ShellTreeView_InstallDir;
  const QModelIndex current = tree->currentIndex();
  if (!current.isValid() || folders_->filePath(current) != inView_) {
    inView_.clear();  // another folder was chosen
    return;
  }
  tree->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

bool TForm_InstallDir::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
      inView_.clear();
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

QString TForm_InstallDir::CurrentFolder() const {
  const QModelIndex current = ui_->ShellTreeView_InstallDir->currentIndex();
  return current.isValid() ? folders_->filePath(current) : QString();
}

void TForm_InstallDir::Btn_OkClick() {
  // The settings file names the folder as the system writes it ("C:\Games\Kaldur" on Windows).
  selectedDir_ = QDir::toNativeSeparators(CurrentFolder());
  std::error_code error;
  std::filesystem::create_directories(settingsFile_.parent_path(), error);
  settingsWriteFailed_ = !portraits::WriteSettingsFile(settingsFile_, selectedDir_.toStdString());
  accept();
}

void TForm_InstallDir::keyPressEvent(QKeyEvent* event) {
  // Esc is "取 消"; only the title bar's close button keeps the folder the settings file named.
  if (event->key() == Qt::Key_Escape)
    Btn_CancelClick();
  else
    QDialog::keyPressEvent(event);
}

void TForm_InstallDir::Btn_CancelClick() {
  selectedDir_.clear();
  reject();
}

}  // namespace kaldur
