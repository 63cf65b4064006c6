#pragma once
// The chooser of the game's install folder: a tree of the computer's folders, hidden ones
// included, and no files. It starts on the folder the settings file names, else on the Wine
// prefix's drive_c, else on the home folder, selected and in view; "确  定" takes the selected
// folder and writes it into the settings file, "取 消" (or Esc) chooses nothing, closing the
// window keeps what the settings file named.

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

  // Selects folder `dir` in the tree, opening its parents, and scrolls it into view; false when
  // the tree has no such folder.
  bool SelectFolder(const QString& dir);
  // The folder selected in the tree; empty for none.
  QString CurrentFolder() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void KeepInView();

  std::unique_ptr<Ui::TForm_InstallDir> ui_;
  QFileSystemModel* folders_;
  std::filesystem::path settingsFile_;
  QString selectedDir_;
  // The folder SelectFolder chose, kept in view while the tree fills; empty once the user
  // clicks, scrolls or types in the tree, or another folder is selected.
  QString inView_;
  bool settingsWriteFailed_ = false;
};

}  // namespace kaldur
