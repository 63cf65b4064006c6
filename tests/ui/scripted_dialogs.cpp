/*
 * Plays the user's part in UI tests by answering from a script. Each call first appends an entry
 * to Log; a question then takes the front of its own queue, so a test queues answers in the order
 * the questions will come. An empty queue falls back to random mode if RandomAnswer is set;
 * otherwise the test is marked as failed and the call still returns a cancel.
 */
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

namespace kaldur {

void ScriptedDialogs::ShowMessage(const QString& text) { Log << QStringLiteral("message:") + text; }

void ScriptedDialogs::ShowMessageBox(const QString& text, const QString& caption) {
  Log << QStringLiteral("box:%1:%2").arg(caption, text);
}

DialogService::UnsavedAnswer ScriptedDialogs::AskUnsavedChanges(const QString& fileName) {
  Log << QStringLiteral("unsaved:") + fileName;
  // The result is cast straight to the enum, so RandomAnswer(3) must return an enumerator's value.
  if (UnsavedAnswers.empty() && RandomAnswer) return static_cast<UnsavedAnswer>(RandomAnswer(3));
  if (UnsavedAnswers.empty()) {
    ADD_FAILURE() << "unexpected question about unsaved changes of " << fileName.toStdString();
    return UnsavedAnswer::Cancel;
  }
  const auto answer = UnsavedAnswers.front();
  UnsavedAnswers.pop_front();
  return answer;
}

DialogService::ChangedAnswer ScriptedDialogs::AskChangedFile(const QString& fileName) {
  Log << QStringLiteral("changed:") + fileName;
  if (ChangedAnswers.empty() && RandomAnswer) return static_cast<ChangedAnswer>(RandomAnswer(3));
  if (ChangedAnswers.empty()) {
    ADD_FAILURE() << "unexpected question about a changed file " << fileName.toStdString();
    return ChangedAnswer::Cancel;
  }
  const auto answer = ChangedAnswers.front();
  ChangedAnswers.pop_front();
  return answer;
}

std::optional<QString> ScriptedDialogs::ChooseGameFile() {
  Log << QStringLiteral("open");
  // RandomAnswer is only tested here, not called: in random mode the open dialog counts as
  // cancelled.
  if (OpenAnswers.empty() && RandomAnswer) return std::nullopt;
  if (OpenAnswers.empty()) {
    ADD_FAILURE() << "unexpected open dialog";
    return std::nullopt;
  }
  std::optional<QString> answer;
  // A queued nullopt is taken out like a path, so it reaches the caller as a cancel.
  answer.swap(OpenAnswers.front());
  OpenAnswers.pop_front();
  return answer;
}

void ScriptedDialogs::ShowAbout() {
  Log << QStringLiteral("about");
  if (WhenAboutShown) WhenAboutShown();
}

std::optional<QString> ScriptedDialogs::ChooseInstallDir(const std::filesystem::path&) {
  Log << QStringLiteral("installdir");
  if (InstallDirAnswers.empty() && RandomAnswer) return std::nullopt;
  if (InstallDirAnswers.empty()) {
    ADD_FAILURE() << "unexpected install folder chooser";
    return std::nullopt;
  }
  std::optional<QString> answer;
  answer.swap(InstallDirAnswers.front());
  InstallDirAnswers.pop_front();
  return answer;
}

std::optional<int> ScriptedDialogs::PickFace(PortraitShelf& shelf) {
  Log << QStringLiteral("pick");
  // Calling an empty std::function would throw, hence the test.
  return WhenPicking ? WhenPicking(shelf) : std::nullopt;
}

}  // namespace kaldur
