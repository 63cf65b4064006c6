#include "ui/editor_application.h"

#include <cstdio>
#include <exception>

#include "ui/dialog_service.h"

namespace kaldur {

EditorApplication::EditorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool EditorApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    const QString text = QStringLiteral("程序出错：%1").arg(QString::fromLocal8Bit(error.what()));
    if (dialogs_)
      dialogs_->ShowMessage(text);
    else
      std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  }
  return false;
}

}  // namespace kaldur
