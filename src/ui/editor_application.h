#pragma once
// The editor's application object. An error that escapes an event handler is shown to the user
// and the program goes on, as every command is one handler and leaves the rest of the window
// usable.

#include <QApplication>

namespace kaldur {

class DialogService;

// Called before the application object is made. On Windows, unless the user chose a platform:
// text drawn with DirectWrite, as Windows draws it (Qt 6.4's default GDI engine draws no text in
// line edits that hold only Latin letters and digits under Wine). Elsewhere nothing.
void ChooseTextEngine();

class EditorApplication final : public QApplication {
 public:
  EditorApplication(int& argc, char** argv);

  // Where such errors are shown; until set, they are written to the standard error stream.
  void SetDialogs(DialogService* dialogs) { dialogs_ = dialogs; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  DialogService* dialogs_ = nullptr;
};

}  // namespace kaldur
