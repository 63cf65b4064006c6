// main() of the editor's widget tests: the editor's application object on the offscreen platform
// (on Windows, Windows' own; unless another is asked for), the character table loaded, no user
// settings read.

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <cstdio>

#include "charset/char_table.h"
#include "ui/core/person_rosters.h"
#include "ui/editor_application.h"

int main(int argc, char* argv[]) {
#ifdef _WIN32
  kaldur::ChooseTextEngine();  // Windows' own platform, as the editor runs on it
#else
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  // Qt's messages to standard error on Windows too (a program without a console sends them to
  // the debugger there), where death tests read what a fatal error said.
  qputenv("QT_FORCE_STDERR_LOGGING", "1");
  QStandardPaths::setTestModeEnabled(true);
  kaldur::EditorApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kaldur-editor-tests"));
  kaldur::InitUiResources();
  if (!kaldur::LoadCharTable()) {
    std::fputs("the character table did not load\n", stderr);
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
