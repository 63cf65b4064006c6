#pragma once
// A DialogService for tests: answers come from queues filled beforehand, and everything shown is
// logged in order ("open", "about", "message:<text>", "box:<caption>:<text>", "unsaved:<file>").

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
  std::function<void()> WhenAboutShown;
  QStringList Log;

  void ShowMessage(const QString& text) override;
  void ShowMessageBox(const QString& text, const QString& caption) override;
  UnsavedAnswer AskUnsavedChanges(const QString& fileName) override;
  std::optional<QString> ChooseGameFile() override;
  void ShowAbout() override;
};

}  // namespace kaldur
