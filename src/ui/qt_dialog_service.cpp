#include "ui/qt_dialog_service.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/about/about_window.h"
#include "ui/core/window_texts.h"
#include "ui/portraits/install_dir_window.h"
#include "ui/portraits/pic_window.h"

namespace kaldur {

namespace {

void ShowInformation(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, parent);
  box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace

void QtDialogService::ShowMessage(const QString& text) {
  ShowInformation(parent_, QCoreApplication::applicationName(), text);
}

void QtDialogService::ShowMessageBox(const QString& text, const QString& caption) {
  ShowInformation(parent_, caption, text);
}

DialogService::UnsavedAnswer QtDialogService::AskUnsavedChanges(const QString& fileName) {
  QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                  QString::fromUtf8(kUnsavedChangesQuestion).arg(fileName), QMessageBox::NoButton,
                  parent_);
  auto* save = box.addButton(QStringLiteral("保存(&S)"), QMessageBox::AcceptRole);
  auto* discard = box.addButton(QStringLiteral("不保存(&N)"), QMessageBox::DestructiveRole);
  auto* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return UnsavedAnswer::Save;
  if (box.clickedButton() == discard) return UnsavedAnswer::Discard;
  return UnsavedAnswer::Cancel;
}

DialogService::ChangedAnswer QtDialogService::AskChangedFile(const QString& fileName) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                  QString::fromUtf8(kChangedFileQuestion).arg(fileName), QMessageBox::NoButton,
                  parent_);
  auto* overwrite = box.addButton(QStringLiteral("覆盖"), QMessageBox::AcceptRole);
  auto* reload = box.addButton(QStringLiteral("重新载入"), QMessageBox::DestructiveRole);
  auto* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == overwrite) return ChangedAnswer::Overwrite;
  if (box.clickedButton() == reload) return ChangedAnswer::Reload;
  return ChangedAnswer::Cancel;
}

std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent, QString::fromUtf8(kOpenDialogCaption));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setNameFilters(OpenDialogNameFilters());
  dialog->setFilter(dialog->filter() | QDir::CaseSensitive);
  return dialog;
}

std::optional<QString> QtDialogService::ChooseGameFile() {
  const auto dialog = MakeOpenDialog(parent_);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return dialog->selectedFiles().constFirst();
}

void QtDialogService::ShowAbout() {
  TForm_Help about(*this, parent_);
  about.exec();
}

std::optional<QString> QtDialogService::ChooseInstallDir(
    const std::filesystem::path& settingsFile) {
  TForm_InstallDir chooser(settingsFile, parent_);
  // A settings file that names a folder answers without asking.
  if (chooser.SelectedDir().isEmpty()) chooser.exec();
  if (chooser.SettingsWriteFailed()) ShowMessage(QString::fromUtf8(kSettingsNotWritten));
  if (chooser.SelectedDir().isEmpty()) return std::nullopt;
  return chooser.SelectedDir();
}

int QtDialogService::PickFace(PortraitShelf& shelf) {
  TfrmPic picker(shelf, *this, parent_);
  picker.exec();
  return picker.PickedFace();
}

}  // namespace kaldur
