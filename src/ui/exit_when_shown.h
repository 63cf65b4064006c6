#pragma once
// For timing the start-up: ends the program as soon as a window has been put on the screen and
// drawn for the first time. Header-only, so that a bare Qt window can be timed the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace kaldur {

class ExitWhenShown final : public QObject {
 public:
  // Watches `window`, which must already have its native window (winId()).
  explicit ExitWhenShown(QWidget& window) : QObject(&window) {
    window.windowHandle()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The widget draws itself while handling the expose; the loop ends once it is done.
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
      QCoreApplication::exit(0);
    return false;
  }
};

// Whether KALDUR_EXIT_WHEN_SHOWN=1 asks for it.
inline bool ExitWhenShownRequested() {
  return qEnvironmentVariableIntValue("KALDUR_EXIT_WHEN_SHOWN") == 1;
}

}  // namespace kaldur
