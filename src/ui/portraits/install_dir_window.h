#pragma once
// The chooser of the game's install folder: a tree of the computer's folders. It starts on the
// folder the settings file names; "确  定" takes the selected folder and writes it into the
// settings file, "取 消" (or Esc) chooses nothing, closing the window keeps what the settings
// file named.

#include <QDialog>
#include <QString>
#include <filesystem>
#include <memory>

class QFileSystemModel;

namespace Ui {
class TForm_InstallDir;
}

namespace kaldur {

class TForm_InstallDir final : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_InstallDir(std::filesystem::path settingsFile, QWidget* parent = nullptr);
  ~TForm_InstallDir() override;

  // The chosen folder; empty for none.
  const QString& SelectedDir() const { return selectedDir_; }
  // Whether "确  定" could not write the settings file (the folder is still chosen).
  bool SettingsWriteFailed() const { return settingsWriteFailed_; }

  void Btn_OkClick();
  void Btn_CancelClick();

  // Selects folder `dir` in the tree, opening its parents.
  void SelectFolder(const QString& dir);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<Ui::TForm_InstallDir> ui_;
  QFileSystemModel* folders_;
  std::filesystem::path settingsFile_;
  QString selectedDir_;
  bool settingsWriteFailed_ = false;
};

}  // namespace kaldur
