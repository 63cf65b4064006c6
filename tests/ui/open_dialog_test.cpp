// The open dialog's filters match the game's file names exactly, upper and lower case included.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "ui/qt_dialog_service.h"

namespace kaldur {
namespace {

// Fills a temporary folder with near-miss names and polls the open dialog until its list holds
// just the files each filter should admit. Names are read through the dialog's own child view and
// model, under the view's root index. If either child is absent the set is empty, so the poll
// fails by timing out.
QSet<QString> ListedFiles(QFileDialog& dialog) {
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!view || !model) return {};
  QSet<QString> names;
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < model->rowCount(root); ++row) {
    const QModelIndex index = model->index(row, 0, root);
    if (!model->isDir(index)) names << index.data().toString();
  }
  return names;
}

TEST(OpenDialog, ListsOnlyTheGamesOwnFileNames) {
  QTemporaryDir folder;
  // Where the file system ignores case, the first four names open one file, which keeps the first
  // spelling.
  for (const char* name :
       {"Save001.kaldur", "save001.kaldur", "SAVE001.KALDUR", "Save001.Kaldur", "Save01.kaldur",
        "Save0001.kaldur", "Sce001.kaldur", "sce001.kaldur", "Sce123.kaldur", "Other.kaldur"}) {
    QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  auto dialog = MakeOpenDialog(nullptr);
  EXPECT_EQ(dialog->nameFilters(),
            QStringList({"Kaldur存档文件 (Save???.kaldur)", "Kaldur剧本文件 (Sce???.kaldur)"}));
  dialog->setDirectory(folder.path());

  const struct {
    int Filter;
    // Each ? takes one character, so Save01 is too short and Save0001 too long.
    QSet<QString> Listed;
  } cases[] = {{0, {"Save001.kaldur"}}, {1, {"Sce001.kaldur", "Sce123.kaldur"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Filter);
    dialog->selectNameFilter(dialog->nameFilters()[c.Filter]);
    // QFileSystemModel fills in the background, so the list is read again until it matches.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ListedFiles(*dialog) == c.Listed; }, 3000))
        << ListedFiles(*dialog).values().join(u' ').toStdString();
  }
}

}  // namespace
}  // namespace kaldur
