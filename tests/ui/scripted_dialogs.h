#pragma once
// A DialogService for tests: answers come from queues filled beforehand, and everything shown is
// logged in order ("open", "about", "message:<text>", "box:<caption>:<text>", "unsaved:<file>",
// "changed:<file>", "installdir", "pick").

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "ui/dialog_service.h"

namespace kaldur {

class ScriptedDialogs final : public DialogService {
 public:
  std::deque<std::optional<QString>> OpenAnswers;  // nullopt = the user cancels
  std::deque<UnsavedAnswer> UnsavedAnswers;
  std::deque<ChangedAnswer> ChangedAnswers;
  std::function<void()> WhenAboutShown;
  std::deque<std::optional<QString>> InstallDirAnswers;  // nullopt = the user cancels
  // Plays the portrait picker (a test builds a real one over the shelf); none picks nothing.
  std::function<std::optional<int>(PortraitShelf&)> WhenPicking;
  QStringList Log;
  // When set, a question without a queued answer gets a random one instead of failing the test.
  std::function<int(int choices)> RandomAnswer;

  void ShowMessage(const QString& text) override;
  void ShowMessageBox(const QString& text, const QString& caption) override;
  UnsavedAnswer AskUnsavedChanges(const QString& fileName) override;
  ChangedAnswer AskChangedFile(const QString& fileName) override;
  std::optional<QString> ChooseGameFile() override;
  void ShowAbout() override;
  std::optional<QString> ChooseInstallDir(const std::filesystem::path& settingsFile) override;
  std::optional<int> PickFace(PortraitShelf& shelf) override;
};

}  // namespace kaldur
