// main() of the editor's widget tests: the editor's application object on the offscreen platform
// (unless another is asked for), the character table loaded, no user settings read.

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <cstdio>

#include "charset/char_table.h"
#include "ui/core/person_rosters.h"
#include "ui/editor_application.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
