#include "ui/portraits/install_dir_window.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <system_error>

#include "portraits/install_dir.h"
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

  folders_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
  folders_->setRootPath(QString());
  auto* tree = ui_->ShellTreeView_InstallDir;
  tree->setModel(folders_);
  for (int column = 1; column < folders_->columnCount(); ++column) tree->hideColumn(column);

  selectedDir_ = QFile::decodeName(portraits::ReadSettingsFile(settingsFile_).c_str());
  SelectFolder(selectedDir_.isEmpty() ? QDir::homePath() : selectedDir_);

  connect(ui_->Btn_Ok, &QPushButton::clicked, this, &TForm_InstallDir::Btn_OkClick);
  connect(ui_->Btn_Cancel, &QPushButton::clicked, this, &TForm_InstallDir::Btn_CancelClick);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

TForm_InstallDir::~TForm_InstallDir() = default;

void TForm_InstallDir::SelectFolder(const QString& dir) {
  const QModelIndex index = folders_->index(dir);
  if (!index.isValid()) return;
  auto* tree = ui_->ShellTreeView_InstallDir;
  for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
    tree->expand(parent);
  tree->setCurrentIndex(index);
  tree->scrollTo(index);
}

void TForm_InstallDir::Btn_OkClick() {
  const QModelIndex current = ui_->ShellTreeView_InstallDir->currentIndex();
  selectedDir_ = current.isValid() ? folders_->filePath(current) : QString();
  std::error_code error;
  std::filesystem::create_directories(settingsFile_.parent_path(), error);
  settingsWriteFailed_ =
      !portraits::WriteSettingsFile(settingsFile_, QFile::encodeName(selectedDir_).toStdString());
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
