/*
 * Sets up a main window whose dialogs are scripted, and gives it fresh, writable copies of the
 * demo files to open. Answers are queued first, then the menu handler runs and takes them.
 */
#include "editor_window_fixture.h"

#include <QFile>

namespace kaldur {

const PersonRosters& BuiltInRosters() {
  static const PersonRosters rosters = LoadPersonRosters({}).Rosters;
  return rosters;
}

QString CopyDemoFile(const QTemporaryDir& folder, const char* name, const char* as) {
  QString target = folder.filePath(QString::fromUtf8(as ? as : name));
  // QFile::copy refuses to overwrite, so a copy left by an earlier call goes first.
  QFile::remove(target);
  EXPECT_TRUE(QFile::copy(QStringLiteral(KALDUR_DEMO_DIR "/") + QString::fromUtf8(name), target))
      << name;
  // The copy takes over the source's permissions, which may be read-only.
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
  return target;
}

void ExpectTablesMatchLayout(const QWidget& tab, const kit::BoundTables& tables) {
  for (const kit::BoundTable& table : tables)
    for (const char* name : table.Controls) {
      const auto* control = tab.findChild<QWidget*>(QLatin1String(name));
      ASSERT_NE(control, nullptr) << name << " on " << tab.objectName().toStdString();
      EXPECT_TRUE(control->inherits(table.Class))
          << name << " is a " << control->metaObject()->className() << ", not a " << table.Class;
    }
}

EditorWindowTest::EditorWindowTest() {
  auto dialogs = std::make_unique<ScriptedDialogs>();
  // The pointer is taken before the move, which leaves the local unique_ptr empty.
  dialogs_ = dialogs.get();
  window_ = std::make_unique<TForm_Main>(BuiltInRosters(), std::move(dialogs));
}

void EditorWindowTest::OpenThroughDialog(const QString& path) {
  dialogs_->OpenAnswers.push_back(path);
  window_->Menu_OpenClick();
}

}  // namespace kaldur
