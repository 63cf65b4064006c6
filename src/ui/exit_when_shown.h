#pragma once
// For timing the start-up: ends the program as soon as a window has been put on the screen and
// drawn for the first time. Header-only, so that a bare Qt window can be timed the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace kaldur {

class ExitWhenShown final : public QObject {
 public:
  // Watches `window`, which must already have its native window (winId()).
  explicit ExitWhenShown(QWidget& window) : QObject(&window) {
    window.windowHandle()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The widget draws itself while handling the expose. Once that is done the process ends at
    // once: what is timed is the way to the first drawing, not the teardown of the window.
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [] {
            std::fflush(nullptr);
            std::_Exit(0);
          },
          Qt::QueuedConnection);
    return false;
  }
};

// Whether KALDUR_EXIT_WHEN_SHOWN=1 asks for it.
inline bool ExitWhenShownRequested() {
  return qEnvironmentVariableIntValue("KALDUR_EXIT_WHEN_SHOWN") == 1;
}

}  // namespace kaldur
