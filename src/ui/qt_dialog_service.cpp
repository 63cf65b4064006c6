/*
 * Answers the program's requests for dialogs with modal Qt windows, each created for one call and
 * closed before the method returns. Plain messages share ShowInformation, and questions go through
 * AskAmong, which turns the clicked button into an enum value. The file, folder and portrait
 * choosers return an empty optional when nothing was chosen.
 */
#include "ui/qt_dialog_service.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <span>
#include <vector>

#include "ui/about/about_window.h"
#include "ui/core/window_texts.h"
#include "ui/portraits/install_dir_window.h"
#include "ui/portraits/pic_window.h"

namespace kaldur {

namespace {

void ShowInformation(QWidget* parent, const QString& caption, const QString& text) {
  // NoButton keeps Qt's standard buttons out, so the one added below is the only one.
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, parent);
  box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
  box.exec();
}

// One answer of a question. Text is UTF-8, and Role tells QMessageBox how to treat and place the
// button.
template <typename Answer>
struct Choice {
  const char* Text;
  QMessageBox::ButtonRole Role;
  Answer Given;
};

// Asks with one button per choice, in order; Esc and the title bar's close give the last choice.
template <typename Answer>
Answer AskAmong(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                std::span<const Choice<Answer>> choices, Answer byDefault) {
  QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::NoButton, parent);
  // Kept parallel to choices, so that a button's index finds its answer. The list of choices must
  // not be empty, since back() is called on both.
  std::vector<QPushButton*> buttons;
  for (const auto& choice : choices) {
    buttons.push_back(box.addButton(QString::fromUtf8(choice.Text), choice.Role));
    if (choice.Given == byDefault) box.setDefaultButton(buttons.back());
  }
  box.setEscapeButton(buttons.back());
  box.exec();
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (box.clickedButton() == buttons[i]) return choices[i].Given;
  return choices.back().Given;
}

}  // namespace

void QtDialogService::ShowMessage(const QString& text) {
  ShowInformation(parent_, QCoreApplication::applicationName(), text);
}

void QtDialogService::ShowMessageBox(const QString& text, const QString& caption) {
  ShowInformation(parent_, caption, text);
}

DialogService::UnsavedAnswer QtDialogService::AskUnsavedChanges(const QString& fileName) {
  // Cancel stands last because AskAmong gives the last choice for Esc; Enter saves.
  static constexpr Choice<UnsavedAnswer> kChoices[] = {
      {"保存(&S)", QMessageBox::AcceptRole, UnsavedAnswer::Save},
      {"不保存(&N)", QMessageBox::DestructiveRole, UnsavedAnswer::Discard},
      {"取消", QMessageBox::RejectRole, UnsavedAnswer::Cancel},
  };
  return AskAmong<UnsavedAnswer>(parent_, QMessageBox::Question,
                                 QString::fromUtf8(kUnsavedChangesQuestion).arg(fileName), kChoices,
                                 UnsavedAnswer::Save);
}

DialogService::ChangedAnswer QtDialogService::AskChangedFile(const QString& fileName) {
  static constexpr Choice<ChangedAnswer> kChoices[] = {
      {"覆盖", QMessageBox::AcceptRole, ChangedAnswer::Overwrite},
      {"重新载入", QMessageBox::DestructiveRole, ChangedAnswer::Reload},
      {"取消", QMessageBox::RejectRole, ChangedAnswer::Cancel},
  };
  // The default is Cancel here, so a hasty Enter neither overwrites the file nor reloads it.
  return AskAmong<ChangedAnswer>(parent_, QMessageBox::Warning,
                                 QString::fromUtf8(kChangedFileQuestion).arg(fileName), kChoices,
                                 ChangedAnswer::Cancel);
}

std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent, QString::fromUtf8(kOpenDialogCaption));
  // Qt wants this option set before the other properties of the dialog.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setNameFilters(OpenDialogNameFilters());
  // Adds to the filters already set instead of replacing them. Name patterns then match by case,
  // so a pattern in capitals does not show a file with a lower-case ending.
  dialog->setFilter(dialog->filter() | QDir::CaseSensitive);
  return dialog;
}

std::optional<QString> QtDialogService::ChooseGameFile() {
  const auto dialog = MakeOpenDialog(parent_);
  // The list is checked as well, since constFirst needs at least one entry.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return dialog->selectedFiles().constFirst();
}

void QtDialogService::ShowAbout() {
  TForm_Help about(*this, parent_);
  about.exec();
}

std::optional<QString> QtDialogService::ChooseInstallDir(
    const std::filesystem::path& settingsFile) {
  // Always asked, also when the settings file names a folder: that folder is only where the
  // chooser starts. (The start-up search reads the settings file itself, before any chooser.)
  TForm_InstallDir chooser(settingsFile, parent_);
  // The result of exec is not used, because closing by the title bar also rejects but may leave a
  // folder chosen. SelectedDir tells the cases apart: cancelling empties it.
  chooser.exec();
  // A failed write is reported but does not undo the choice; the folder is still returned.
  if (chooser.SettingsWriteFailed()) ShowMessage(QString::fromUtf8(kSettingsNotWritten));
  if (chooser.SelectedDir().isEmpty()) return std::nullopt;
  return chooser.SelectedDir();
}

std::optional<int> QtDialogService::PickFace(PortraitShelf& shelf) {
  // The picker keeps a reference to the shelf, and to this service for the marker's message.
  TfrmPic picker(shelf, *this, parent_);
  picker.exec();
  return picker.PickedFace();
}

}  // namespace kaldur
