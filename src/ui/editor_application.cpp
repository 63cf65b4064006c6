/*
 * Routes Qt events through a catch block, so that a std::exception leaving a handler becomes a
 * message box or a line on stderr.
 */
#include "ui/editor_application.h"

#include <cstdio>
#include <exception>

#include "ui/dialog_service.h"

namespace kaldur {

void ChooseTextEngine() {
#ifdef Q_OS_WIN
  // Qt reads this variable while the application object is constructed, so a later call would
  // change nothing.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=directwrite");
#endif
}

EditorApplication::EditorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool EditorApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    // The program's own messages are UTF-8 (Windows' 8-bit code page would garble them).
    const QString text = QStringLiteral("程序出错：%1").arg(QString::fromUtf8(error.what()));
    if (dialogs_)
      dialogs_->ShowMessage(text);
    else
      std::fprintf(stderr, "%s\n", text.toUtf8().constData());
  }
  // Reached only after a caught exception.
  return false;
}

}  // namespace kaldur
