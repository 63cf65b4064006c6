// A bare Qt window of the editor's size that ends once it has been drawn: the yardstick for the
// editor's start-up time (kaldur-editor with KALDUR_EXIT_WHEN_SHOWN=1). Like the editor it shows
// a tab page with Chinese text, so both load the CJK font; it has nothing else.
//   /usr/bin/time -f %e build/bench/bare_window_bench
//   KALDUR_EXIT_WHEN_SHOWN=1 /usr/bin/time -f %e build/src/ui/kaldur-editor
//   build/demo/Save001.kaldur

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>

#include "ui/exit_when_shown.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* tabs = new QTabWidget;
  tabs->addTab(new QLabel(QStringLiteral("玩家控制武将0.李仁刚")), QStringLiteral("玩家武将修改"));
  window.setCentralWidget(tabs);
  window.setFixedSize(813, 621);  // the editor's window
  window.winId();
  new kaldur::ExitWhenShown(window);
  window.show();
  return app.exec();
}
