#pragma once
// Every message, question and modal window the editor shows goes through this interface, which
// the main window owns. The program uses QtDialogService; tests answer from a script instead.

#include <QString>
#include <filesystem>
#include <optional>

namespace kaldur {

class PortraitShelf;

class DialogService {
 public:
  enum class UnsavedAnswer { Save, Discard, Cancel };
  enum class ChangedAnswer { Overwrite, Reload, Cancel };

  virtual ~DialogService() = default;

  // A plain message with one OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // A message box with its own caption and one OK button.
  virtual void ShowMessageBox(const QString& text, const QString& caption) = 0;
  // Whether to save the unsaved changes of `fileName` first, drop them, or stop.
  virtual UnsavedAnswer AskUnsavedChanges(const QString& fileName) = 0;
  // The file `fileName` changed on disk since it was loaded: overwrite it (its present content
  // becomes the backup), reload it (the unsaved changes are dropped), or stop.
  virtual ChangedAnswer AskChangedFile(const QString& fileName) = 0;
  // The open dialog with the save and scenario filters: the chosen path, or nothing.
  virtual std::optional<QString> ChooseGameFile() = 0;
  // The about window, modal, until the user dismisses it.
  virtual void ShowAbout() = 0;
  // The chooser of the game's install folder, which starts on the folder `settingsFile` names and
  // writes the chosen one there: the folder, or nothing.
  virtual std::optional<QString> ChooseInstallDir(const std::filesystem::path& settingsFile) = 0;
  // The portrait picker over the archives of `shelf`: the face number picked, or nothing.
  virtual std::optional<int> PickFace(PortraitShelf& shelf) = 0;
};

}  // namespace kaldur
