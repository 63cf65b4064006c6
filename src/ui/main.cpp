// kaldur-editor: the save and scenario editor.
//   kaldur-editor [FILE]   opens FILE once the about window is closed

#include <QCommandLineParser>

#include "charset/char_table.h"
#include "ui/core/person_rosters.h"
#include "ui/core/window_texts.h"
#include "ui/editor_application.h"
#include "ui/exit_when_shown.h"
#include "ui/layout_memo.h"
#include "ui/main_window.h"
#include "ui/portraits/install_sources.h"
#include "ui/qt_dialog_service.h"
#include "ui/window_icon.h"

int main(int argc, char* argv[]) {
  kaldur::ChooseTextEngine();
  kaldur::EditorApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kaldur-editor"));
  QApplication::setApplicationVersion(QStringLiteral(KALDUR_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("kaldur-editor"));
  kaldur::InitUiResources();
  QApplication::setWindowIcon(kaldur::EditorIcon());

  QCommandLineParser arguments;
  arguments.setApplicationDescription(QStringLiteral("Kaldur 存档 & 剧本 修改器"));
  arguments.addHelpOption();
  arguments.addVersionOption();
  arguments.addPositionalArgument(
      QStringLiteral("FILE"), QStringLiteral("存档或剧本文件（Save???.kaldur、Sce???.kaldur）"));
  arguments.process(app);
  const QString file = arguments.positionalArguments().value(0);

  // Names would come out wrong without the table: stop rather than show them.
  if (!kaldur::LoadCharTable()) {
    kaldur::QtDialogService(nullptr).ShowMessage(QString::fromUtf8(kaldur::kCharTableMissing));
    return 1;
  }

  const auto rosters = kaldur::LoadPersonRosters(kaldur::UserRosterFolder());
  kaldur::TForm_Main window(rosters.Rosters, nullptr, kaldur::LayoutMemo::ForUser());
  app.SetDialogs(&window.Dialogs());
  const auto sources = kaldur::DefaultInstallSources(file);
  if (kaldur::ExitWhenShownRequested()) {
    // Timing the start: the portraits when they are found, never a chooser.
    if (const auto found = kaldur::portraits::FindInstallDir(sources))
      window.Portraits().Open(found->Dir);
    window.SkipGreeting();
    if (!file.isEmpty()) window.OpenFile(file);
    window.winId();
    new kaldur::ExitWhenShown(window);
  } else {
    window.FindGame(sources);
    window.OpenAfterGreeting(file, rosters.Problems);
  }
  window.show();
  return app.exec();
}
