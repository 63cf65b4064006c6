#pragma once
// The dialogs as the user sees them: Qt message boxes, file dialog and the about window.

#include <QFileDialog>
#include <memory>

#include "ui/dialog_service.h"

class QWidget;

namespace kaldur {

class QtDialogService final : public DialogService {
 public:
  explicit QtDialogService(QWidget* parent) : parent_(parent) {}

  void ShowMessage(const QString& text) override;
  void ShowMessageBox(const QString& text, const QString& caption) override;
  UnsavedAnswer AskUnsavedChanges(const QString& fileName) override;
  ChangedAnswer AskChangedFile(const QString& fileName) override;
  std::optional<QString> ChooseGameFile() override;
  void ShowAbout() override;
  std::optional<QString> ChooseInstallDir(const std::filesystem::path& settingsFile) override;
  std::optional<int> PickFace(PortraitShelf& shelf) override;

 private:
  QWidget* parent_;
};

// The open dialog, ready to run: the two filters, matched case-sensitively (Qt's own dialog,
// since the platform's may ignore case), no initial folder.
std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent);

}  // namespace kaldur
