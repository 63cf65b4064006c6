// A bare Qt window of the editor's size that ends once it has been drawn: the yardstick for the
// editor's start-up time (kaldur-editor with KALDUR_EXIT_WHEN_SHOWN=1).
//   /usr/bin/time -f %e build/bench/bare_window_bench
//   KALDUR_EXIT_WHEN_SHOWN=1 /usr/bin/time -f %e build/src/ui/kaldur-editor
//   build/demo/Save001.kaldur

#include <QApplication>
#include <QMainWindow>

#include "ui/exit_when_shown.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setFixedSize(592, 447);
  window.winId();
  new kaldur::ExitWhenShown(window);
  window.show();
  return app.exec();
}
