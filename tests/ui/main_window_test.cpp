// The main window's frame and its file workflow: start-up state, open, reload, save, close.

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "editor_window_fixture.h"
#include "image_builder.h"
#include "model/game_file.h"
#include "ui/core/native_path.h"

namespace kaldur {
namespace {

// An open file's title is one of the two prefixes below followed by the bare file name. This
// caption is not their common beginning: it has spaces around its dashes and they have none.
const QString kStartCaption =
    QStringLiteral("Kaldur 存档 & 剧本 修改器 V0.9.8f3 -- Morvent -- Tessaly");
const QString kSavePrefix =
    QStringLiteral("Kaldur 存档 & 剧本 修改器 V0.9.8f3--Morvent--Tessaly  当前存档：");
const QString kScenarioPrefix =
    QStringLiteral("Kaldur 存档 & 剧本 修改器 V0.9.8f3--Morvent--Tessaly  当前剧本：");
// The test dialogs log a message box as "message:" and its text, and a file dialog as "open". This
// text asks the user to open a save or scenario file first.
const QString kNoFile = QStringLiteral("message:请先打开一个存档文件或剧本文件！");
constexpr uint32_t kDemoGold = 12345;  // the player's gold in the demo save

// A failed open is reported with EXPECT, because ASSERT cannot be used in a function that returns
// a value. The result is then an empty array.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// Reads into a state of its own, so the answer comes from the disk and not from what the window
// holds in memory.
uint32_t GoldInFile(const QString& path) {
  GameState fresh;
  EXPECT_TRUE(ReadGameFile(fresh, path.toStdString(), FileKind::Save).Ok);
  return fresh.PlayerState.Gold;
}

using MainWindowTest = EditorWindowTest;

TEST_F(MainWindowTest, StartsWithoutAFileOnTheCitiesPage) {
  EXPECT_EQ(window_->windowTitle(), kStartCaption);
  EXPECT_EQ(window_->Editor().Kind, FileKind::None);
  EXPECT_TRUE(window_->Editor().FileName.empty());
  EXPECT_FALSE(window_->IsModified());

  auto* pages = Find<QTabWidget>("PageControl");
  EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet4");
  // In tab order, which the numbers in the sheet names do not follow: the start page TabSheet4 is
  // the fifth tab, index 4. A doubled & in a tab text is shown as a single one, since Qt takes one
  // & as a shortcut mark.
  const std::pair<const char*, const char*> tabs[] = {
      {"TabSheet7", " 玩家武将修改 "}, {"TabSheet1", "   武将查找   "},
      {"TabSheet2", "   武将修改   "}, {"TabSheet6", "  宝物修改  "},
      {"TabSheet4", "  城市修改   "},  {"TabSheet5", "势力&&军团"},
      {"TabSheet8", "部队&&军势"},     {"TabSheet3", "  地域修改  "},
  };
  // Fatal, because the loop dereferences eight pages and widget() returns null past the last one.
  ASSERT_EQ(pages->count(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(pages->widget(i)->objectName(), tabs[i].first) << i;
    EXPECT_EQ(pages->tabText(i), QString::fromUtf8(tabs[i].second)) << i;
  }
}

TEST_F(MainWindowTest, HasAFixedFrameThatShowsEveryTab) {
  window_->show();
  EXPECT_FALSE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());

  // Fixed at the size the pages need with the platform's fonts (the designed client area is
  // 592 × 447; the armies page is 60 wider, for the field armies' columns): any growth of a page
  // shows here. On Windows, with the fonts Wine gives the test machine.
#ifdef _WIN32
  EXPECT_EQ(window_->centralWidget()->size(), QSize(847, 520));
#else
  EXPECT_EQ(window_->centralWidget()->size(), QSize(873, 598));
#endif
  auto* bar = Find<QTabWidget>("PageControl")->tabBar();
  // QRect::right() is the last column inside the rectangle, one less than left plus width, so it
  // is compared with the bar's width minus 1.
  EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width() - 1) << "the last tab is cut off";
}

TEST_F(MainWindowTest, MenusCarryTheirItemsAndShortcuts) {
  struct Item {
    const char* Menu;
    const char* Action;
    const char* Text;
    const char* Shortcut;
  };
  const Item items[] = {
      {"Menu_File", "Menu_Open", "打开存档或剧本(&O)", "Ctrl+O"},
      {"Menu_File", "R1", "重新载入(&R)", "Ctrl+R"},
      {"Menu_File", "Menu_Save", "保存修改(&S)", "Ctrl+S"},
      {"Menu_File", "N1", "", ""},
      {"Menu_File", "Menu_Exit", "退出(&X)", "Ctrl+X"},
      {"D1", "I1", "设置安装目录(&I)", ""},
      {"Menu_About", "Menu_Help", "关于 存档 && 剧本 修改器(&H)", "Ctrl+H"},
  };
  QStringList seen;
  for (const auto& item : items) {
    SCOPED_TRACE(item.Action);
    auto* action = Find<QAction>(item.Action);
    // Fatal for this test, as the checks that follow dereference the action.
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(Find<QMenu>(item.Menu)->actions().contains(action));
    EXPECT_EQ(action->text(), QString::fromUtf8(item.Text));
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(item.Shortcut)));
    EXPECT_EQ(action->isSeparator(), QLatin1String(item.Action) == QLatin1String("N1"));
  }
  const struct {
    const char* Name;
    const char* Title;
  } menus[] = {{"Menu_File", "文件(&F)"}, {"D1", "目录(&D)"}, {"Menu_About", "关于(&A)"}};
  for (const auto& menu : menus)
    EXPECT_EQ(Find<QMenu>(menu.Name)->title(), QString::fromUtf8(menu.Title));
}

// The menu commands through their shortcuts, as a user with the focus in a page presses them.
class MenuShortcutTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    window_->SkipGreeting();
    window_->show();
    // A widget gets the keyboard focus only while its window is active, so the activation is
    // awaited before the focus is set. If either wait fails, the test body does not run.
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // A combo box reacts to letter keys itself, so with the focus here the test shows that the
    // shortcuts still reach the menu.
    auto* box = Find<QComboBox>("ComboBox_CityMayor");
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
  }
};

TEST_F(MenuShortcutTest, EachShortcutRunsItsCommand) {
  const QString path = CopyDemoFile(folder_, "Save001.kaldur");
  window_->OpenFile(path);
  // Changing the state directly does not tell the window anything. StateChanged has to follow for
  // the change to count as unsaved.
  window_->Game().PlayerState.Gold = 999;
  window_->StateChanged();

  // In this order: the save writes 999, the reload then reads it back over a later change.
  const struct {
    Qt::Key Key;
    QStringList Shown;
    std::function<void()> Check;
  } cases[] = {
      {Qt::Key_O, {"open"}, [&] { EXPECT_EQ(window_->Game().PlayerState.Gold, 999u); }},
      {Qt::Key_S,
       {},
       [&] {
         EXPECT_EQ(GoldInFile(path), 999u);
         // Makes the memory differ from the file, which now holds 999. The reload in the next case
         // must bring 999 back, and one that did nothing would leave 1.
         window_->Game().PlayerState.Gold = 1;
       }},
      {Qt::Key_R, {}, [&] { EXPECT_EQ(window_->Game().PlayerState.Gold, 999u); }},
      {Qt::Key_H, {"about"}, [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.Key).toString().toStdString());
    dialogs_->Log.clear();
    // A missing answer stands for a cancelled dialog. Ctrl+O is the one case that uses it, and it
    // must leave the 999 in memory alone.
    dialogs_->OpenAnswers = {std::nullopt};
    // The focused widget is looked up again for each key, so the key goes where the user's would
    // even if the previous command moved the focus.
    QTest::keyClick(QApplication::focusWidget(), c.Key, Qt::ControlModifier);
    EXPECT_EQ(dialogs_->Log, c.Shown);
    c.Check();
  }
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(MainWindowTest, OpeningTitlesTheWindowWithTheKindAndBareName) {
  const struct {
    const char* File;
    QString Prefix;
    FileKind Kind;
  } cases[] = {
      {"Save001.kaldur", kSavePrefix, FileKind::Save},
      {"Sce001.kaldur", kScenarioPrefix, FileKind::Scenario},
  };
  // The second file is opened over the first, which has no changes, so no question about unsaved
  // changes appears and the log holds the two file dialogs alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const QString path = CopyDemoFile(folder_, c.File);
    OpenThroughDialog(path);
    EXPECT_EQ(window_->windowTitle(), c.Prefix + QString::fromUtf8(c.File));
    EXPECT_EQ(window_->Editor().Kind, c.Kind);
    EXPECT_EQ(QString::fromStdString(window_->Editor().FileName), path);
  }
  EXPECT_EQ(dialogs_->Log, QStringList({"open", "open"}));
}

TEST_F(MainWindowTest, ANameWithoutSaveOrSceAsksForAnotherFile) {
  // The content is a real save and only the copy's name is different, so it is the name that gets
  // the file turned down.
  const QString other = CopyDemoFile(folder_, "Save001.kaldur", "Game001.kaldur");
  const QString save = CopyDemoFile(folder_, "Save002.kaldur");
  // The answers are used in order, one for each file dialog: the first is turned down with a
  // message and the dialog comes back for the second.
  dialogs_->OpenAnswers = {other, save};
  window_->Menu_OpenClick();

  EXPECT_EQ(dialogs_->Log, QStringList({"open", kNoFile, "open"}));
  EXPECT_EQ(window_->windowTitle(), kSavePrefix + "Save002.kaldur");
  EXPECT_EQ(QString::fromStdString(window_->Editor().FileName), save);
}

TEST_F(MainWindowTest, ANameWithoutSaveOrSceThenCancelKeepsTheTitle) {
  OpenThroughDialog(CopyDemoFile(folder_, "Save001.kaldur"));
  // The check on the name is case-sensitive: "save" does not count as "Save".
  const QString other = CopyDemoFile(folder_, "Save001.kaldur", "save001.kaldur");  // lower case
  dialogs_->OpenAnswers = {other, std::nullopt};
  window_->Menu_OpenClick();

  EXPECT_EQ(window_->windowTitle(), kSavePrefix + "Save001.kaldur");
  // By the time the second dialog is cancelled, the rejected path has already replaced FileName
  // and Kind has gone back to None, while the title still names the file opened before.
  EXPECT_EQ(window_->Editor().Kind, FileKind::None);
  EXPECT_EQ(QString::fromStdString(window_->Editor().FileName), other);
}

TEST_F(MainWindowTest, CancelledOpenChangesNothing) {
  const QString path = CopyDemoFile(folder_, "Save001.kaldur");
  OpenThroughDialog(path);
  window_->Game().PlayerState.Gold = 1;
  window_->StateChanged();
  // Serves as a marker: running the reset would clear it, so finding it still set shows that the
  // cancelled dialog stopped the command before that step.
  window_->Editor().SpiesEverywhere = true;  // as the player page would leave it

  // No answer about unsaved changes is prepared, although there are some. That question follows
  // the choice of a file, as the log in OpeningAnotherFileWithUnsavedChangesAsks shows, and here
  // no file is chosen.
  dialogs_->OpenAnswers = {std::nullopt};
  window_->Menu_OpenClick();

  EXPECT_EQ(window_->windowTitle(), kSavePrefix + "Save001.kaldur");
  EXPECT_EQ(QString::fromStdString(window_->Editor().FileName), path);
  EXPECT_TRUE(window_->Editor().SpiesEverywhere) << "the reset ran";
  EXPECT_EQ(window_->Game().PlayerState.Gold, 1u);
  EXPECT_TRUE(window_->IsModified());
}

TEST_F(MainWindowTest, ReloadDropsConfirmedChangesAndShowsThePlayerPage) {
  OpenThroughDialog(CopyDemoFile(folder_, "Save001.kaldur"));
  window_->Game().PlayerState.Gold = 999;
  window_->StateChanged();
  // Moves away from the player page, which is index 0, so that the reload has to bring it to the
  // front again.
  Find<QTabWidget>("PageControl")->setCurrentIndex(5);

  window_->Reload();

  EXPECT_EQ(window_->Game().PlayerState.Gold, kDemoGold);
  EXPECT_FALSE(window_->IsModified());
  EXPECT_EQ(Find<QTabWidget>("PageControl")->currentWidget()->objectName(), "TabSheet7");
  EXPECT_EQ(dialogs_->Log, QStringList({"open"})) << "reload asks nothing";
}

TEST_F(MainWindowTest, SaveWritesTheFileAfterABackup) {
  const QString path = CopyDemoFile(folder_, "Save001.kaldur");
  // Taken before the window touches the file, since the backup must match these bytes exactly.
  const QByteArray before = Bytes(path);
  OpenThroughDialog(path);
  window_->Game().PlayerState.Gold = 4242;
  window_->StateChanged();

  window_->Menu_SaveClick();

  // The suffix is added to the whole name, giving Save001.kaldur.bak.
  EXPECT_EQ(Bytes(path + ".bak"), before);
  EXPECT_EQ(GoldInFile(path), 4242u);
  EXPECT_FALSE(window_->IsModified());
  // The log still holds only the file dialog: a save that succeeds shows no message.
  EXPECT_EQ(dialogs_->Log, QStringList({"open"}));
}

TEST_F(MainWindowTest, FileErrorsAreShownNamingTheFile) {
  // Files that are read but never written: the message names the file (and the size that stops
  // it); no backup is made and the file keeps its bytes.
  const struct {
    const char* File;
    std::function<void(const QString&)> Make;
    const char* AlsoNamed;
  } unsaveable[] = {
      {"Save009.kaldur",  // cut short: read as far as it goes
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("0123456789");
       },
       "10 字节"},
      {"Save008.kaldur",  // read-only
       [this](const QString&) {
         // This case ignores the path it is given, because CopyDemoFile puts the copy at that same
         // place. With only the owner's read permission left, the file opens normally and fails
         // when it is saved.
         QFile::setPermissions(CopyDemoFile(folder_, "Save001.kaldur", "Save008.kaldur"),
                               QFile::ReadOwner);
       },
       "只读"},
      {"Save007.kaldur",  // empty
       [](const QString& path) {
         QFile file(path);
         // Opening for writing creates the file, and closing it unwritten when `file` goes out of
         // scope leaves it at zero bytes.
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       },
       "0 字节"},
  };
  for (const auto& c : unsaveable) {
    SCOPED_TRACE(c.File);
    const QString path = folder_.filePath(QString::fromUtf8(c.File));
    c.Make(path);
    // Read after Make has prepared the file, so the later comparison covers what the save attempt
    // did.
    const QByteArray before = Bytes(path);
    OpenThroughDialog(path);
    EXPECT_EQ(window_->windowTitle(), kSavePrefix + c.File);
    window_->Game().PlayerState.Gold = 4242;
    window_->StateChanged();
    // Removes the "open" entry, so the single entry expected next is the message from the save.
    dialogs_->Log.clear();

    window_->Menu_SaveClick();
    ASSERT_EQ(dialogs_->Log.size(), 1);
    EXPECT_TRUE(dialogs_->Log[0].contains(c.File)) << dialogs_->Log[0].toStdString();
    EXPECT_TRUE(dialogs_->Log[0].contains(QString::fromUtf8(c.AlsoNamed)))
        << dialogs_->Log[0].toStdString();
    EXPECT_FALSE(QFile::exists(path + ".bak"));
    EXPECT_EQ(Bytes(path), before);
    // A failed save must keep the changes marked as unsaved, otherwise the window could be closed
    // without a question and they would be lost.
    EXPECT_TRUE(window_->IsModified());
    window_->Reload();  // drops the change
  }

  // A file that is not there: its name in the message, no second dialog, the title kept.
  dialogs_->Log.clear();
  const QString title = window_->windowTitle();
  // Called directly, without the file dialog, so the one entry in the log is the error message.
  window_->OpenFile(folder_.filePath("Save404.kaldur"));
  ASSERT_EQ(dialogs_->Log.size(), 1);
  EXPECT_TRUE(dialogs_->Log[0].contains("Save404.kaldur")) << dialogs_->Log[0].toStdString();
  EXPECT_EQ(window_->windowTitle(), title);
}

// Another program (the game) changes the save while the editor holds unsaved changes.
TEST_F(MainWindowTest, SavingAFileChangedOnDiskAsksFirst) {
  using Answer = DialogService::ChangedAnswer;
  using UnsavedAnswer = DialogService::UnsavedAnswer;
  const struct {
    // For example, Overwrite ends with 222 in the file, in the window and marked as saved, while
    // the backup keeps the other program's 111. Reload ends with 111 in both and makes no backup.
    // Cancel leaves 111 in the file and 222, still unsaved, in the window.
    Answer Choice;
    uint32_t GoldInFileAfter;  // the other program wrote 111, the editor holds 222
    bool BackupIsTheOtherVersion;
    uint32_t GoldShownAfter;
    bool ModifiedAfter;
  } cases[] = {
      {Answer::Cancel, 111, false, 222, true},
      {Answer::Reload, 111, false, 111, false},
      {Answer::Overwrite, 222, true, 222, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Choice));
    const QString path = CopyDemoFile(folder_, "Save001.kaldur");
    // A backup from an earlier case would spoil the check on whether this save made one.
    QFile::remove(path + ".bak");
    // The Cancel case leaves its change unsaved, so the next open asks about it. The answer is
    // added only then, because otherwise nothing would use it up and it would wait for a later
    // question.
    if (window_->IsModified()) dialogs_->UnsavedAnswers.push_back(UnsavedAnswer::Discard);
    OpenThroughDialog(path);
    {
      GameState other;
      ASSERT_TRUE(ReadGameFile(other, path.toStdString(), FileKind::Save).Ok);
      other.PlayerState.Gold = 111;
      ASSERT_TRUE(WriteGameFile(other, path.toStdString(), FileKind::Save).Ok);
      // Any backup left by this write is removed as well, so one found later must come from the
      // window's own save.
      QFile::remove(path + ".bak");
    }
    // An overwrite has to back up this version, the one it is about to replace, and not the one
    // the window loaded earlier.
    const QByteArray otherVersion = Bytes(path);
    window_->Game().PlayerState.Gold = 222;
    window_->StateChanged();
    dialogs_->Log.clear();
    dialogs_->ChangedAnswers.push_back(c.Choice);

    window_->Menu_SaveClick();
    EXPECT_EQ(dialogs_->Log, QStringList{"changed:Save001.kaldur"});
    EXPECT_EQ(GoldInFile(path), c.GoldInFileAfter);
    EXPECT_EQ(QFile::exists(path + ".bak"), c.BackupIsTheOtherVersion);
    if (c.BackupIsTheOtherVersion) {
      EXPECT_EQ(Bytes(path + ".bak"), otherVersion);
    }
    EXPECT_EQ(window_->Game().PlayerState.Gold, c.GoldShownAfter);
    EXPECT_EQ(window_->IsModified(), c.ModifiedAfter);
  }
}

TEST_F(MainWindowTest, ReloadAndSaveWithoutAFileAskForOne) {
  // Pointers to members let both commands go through the same checks: the message comes first,
  // then the file dialog, which is cancelled here.
  const std::pair<const char*, void (TForm_Main::*)()> commands[] = {
      {"reload", &TForm_Main::Reload}, {"save", &TForm_Main::Menu_SaveClick}};
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    dialogs_->Log.clear();
    dialogs_->OpenAnswers = {std::nullopt};
    (window_.get()->*command)();
    EXPECT_EQ(dialogs_->Log, QStringList({kNoFile, "open"}));
  }
}

TEST_F(MainWindowTest, ClosingWithUnsavedChangesAsks) {
  using Answer = DialogService::UnsavedAnswer;
  const struct {
    Answer Reply;
    bool Closes;
    uint32_t GoldInFile;
  } cases[] = {
      {Answer::Save, true, 777},
      {Answer::Discard, true, kDemoGold},
      {Answer::Cancel, false, kDemoGold},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Reply));
    const QString path = CopyDemoFile(folder_, "Save001.kaldur");
    // close() does not destroy the window object, so each case can open its file in the same
    // window again.
    window_->OpenFile(path);
    window_->Game().PlayerState.Gold = 777;
    window_->StateChanged();
    dialogs_->Log.clear();
    dialogs_->UnsavedAnswers = {c.Reply};

    // close() returns false when the window refuses to close, which only the Cancel answer should
    // bring about.
    EXPECT_EQ(window_->close(), c.Closes);
    EXPECT_EQ(dialogs_->Log, QStringList({"unsaved:Save001.kaldur"}));
    EXPECT_EQ(GoldInFile(path), c.GoldInFile);
    EXPECT_EQ(window_->IsModified(), !c.Closes);
    window_->Game().PlayerState.Gold = kDemoGold;  // so the next case starts unmodified
    dialogs_->UnsavedAnswers = {Answer::Discard};
    // Only the Cancel case should still be modified here. Closing once more with Discard drops its
    // change, so the next OpenFile raises no question. An answer left unused is replaced at the
    // start of the next case.
    if (window_->IsModified()) window_->close();
  }
}

TEST_F(MainWindowTest, OpeningAnotherFileWithUnsavedChangesAsks) {
  using Answer = DialogService::UnsavedAnswer;
  OpenThroughDialog(CopyDemoFile(folder_, "Save001.kaldur"));
  window_->Game().PlayerState.Gold = 5;
  window_->StateChanged();
  const QString other = CopyDemoFile(folder_, "Save002.kaldur");

  // The same file is tried twice. Cancel must keep both the old title and the changed gold, and
  // Discard then lets the other file in.
  dialogs_->UnsavedAnswers = {Answer::Cancel};
  OpenThroughDialog(other);
  EXPECT_EQ(window_->windowTitle(), kSavePrefix + "Save001.kaldur");
  EXPECT_EQ(window_->Game().PlayerState.Gold, 5u);

  dialogs_->UnsavedAnswers = {Answer::Discard};
  OpenThroughDialog(other);
  EXPECT_EQ(window_->windowTitle(), kSavePrefix + "Save002.kaldur");
  EXPECT_FALSE(window_->IsModified());
  // In each attempt "open" stands before "unsaved": the user picks the file first and is asked
  // about the changes afterwards. The question names the file being left, not the one chosen.
  EXPECT_EQ(dialogs_->Log, QStringList({"open", "open", "unsaved:Save001.kaldur", "open",
                                        "unsaved:Save001.kaldur"}));
}

TEST_F(MainWindowTest, AFileThatCannotBeReadLeavesTheOpenFileAsItWas) {
  const QString first = CopyDemoFile(folder_, "Save001.kaldur");
  OpenThroughDialog(first);
  window_->Game().PlayerState.Gold = 5;
  window_->StateChanged();
  // A folder whose name passes the check on names, so the failure has to come from the attempt to
  // read it.
  const QString folderNamedLikeASave = folder_.filePath("Save002.kaldur");
  ASSERT_TRUE(QDir().mkdir(folderNamedLikeASave));
#ifdef _WIN32
  // Windows keeps "CON" for the console, whatever follows the first dot.
  const QString fifo = folder_.filePath("CON.Save003.kaldur");
#else
  // A named pipe: a plain open for reading would block until some program opened it for writing,
  // and the test would hang.
  const QString fifo = folder_.filePath("Save003.kaldur");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
#endif

  const struct {
    QString Path;
    const char* Says;
  } cases[] = {{folder_.filePath("Save404.kaldur"), ""},
               {folderNamedLikeASave, "文件夹"},
               {fifo, "不是一个普通文件"}};  // and nothing waits for a writer
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path.toStdString());
    dialogs_->Log.clear();
    OpenThroughDialog(c.Path);
    // Just the file dialog and the error message. There are unsaved changes, but nothing asks
    // about them, because a file that cannot be read does not replace the open one.
    ASSERT_EQ(dialogs_->Log.size(), 2);
    const QString& message = dialogs_->Log.last();
    EXPECT_TRUE(message.startsWith("message:")) << message.toStdString();
    EXPECT_TRUE(message.contains(c.Path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.Says))) << message.toStdString();
    EXPECT_EQ(window_->windowTitle(), kSavePrefix + "Save001.kaldur");
    EXPECT_EQ(QString::fromStdString(window_->Editor().FileName), first);
    EXPECT_EQ(window_->Game().PlayerState.Gold, 5u);
    EXPECT_TRUE(window_->IsModified());
  }
}

TEST_F(MainWindowTest, AHugeSparseSaveIsReadAsFarAsTheLayoutGoesAndNeverSaved) {
  const QString path = folder_.filePath("Save006.kaldur");
  // 100 shifted left by 30 is 107374182400 bytes, or 100 GiB, the number looked for in the message
  // below. The shift is done in a 64-bit type because the result does not fit in 32 bits. A sparse
  // file takes up hardly any disk space.
  test::MakeSparseFile(LocalPath(path), std::uintmax_t{100} << 30);
  OpenThroughDialog(path);
  EXPECT_EQ(window_->windowTitle(), kSavePrefix + "Save006.kaldur");
  window_->StateChanged();
  dialogs_->Log.clear();
  window_->Menu_SaveClick();
  ASSERT_EQ(dialogs_->Log.size(), 1);
  EXPECT_TRUE(dialogs_->Log[0].contains("Save006.kaldur")) << dialogs_->Log[0].toStdString();
  EXPECT_TRUE(dialogs_->Log[0].contains("107374182400")) << dialogs_->Log[0].toStdString();
  EXPECT_FALSE(QFile::exists(path + ".bak"));
  // The full length is still there, so the refused save did not cut the file down to the part that
  // was read.
  EXPECT_EQ(QFileInfo(path).size(), qint64{100} << 30);
}

TEST_F(MainWindowTest, ChangesWithoutALoadedFileNeedNoSaving) {
  window_->Game().PlayerState.Gold = 5;
  // With no file loaded this call marks nothing as unsaved, so close() has no reason to ask and
  // succeeds at once.
  window_->StateChanged();
  EXPECT_FALSE(window_->IsModified());
  EXPECT_TRUE(window_->close());
}

TEST_F(MainWindowTest, AFileNamedAtStartOpensAfterTheAboutWindow) {
  QString titleDuringAbout;
  // Notes the title while the about window is showing. It must still be the start caption, which
  // proves that the file is not opened before then.
  dialogs_->WhenAboutShown = [&] { titleDuringAbout = window_->windowTitle(); };
  window_->OpenAfterGreeting(CopyDemoFile(folder_, "Save001.kaldur"), {QStringLiteral("名单有误")});
  window_->show();

  // The greeting and the opening run from the event loop, which qWaitFor keeps going until the
  // title changes or the time runs out.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->windowTitle() != kStartCaption; }));
  EXPECT_EQ(titleDuringAbout, kStartCaption);
  EXPECT_EQ(window_->windowTitle(), kSavePrefix + "Save001.kaldur");
  // The text passed to OpenAfterGreeting appears as a message after the about window. No "open" is
  // logged, since the file was named beforehand.
  EXPECT_EQ(dialogs_->Log, QStringList({"about", "message:名单有误"}));
}

}  // namespace
}  // namespace kaldur
