// Pages built when first needed: a window that remembers the pages' size builds only the page it
// starts on, and every page it builds later shows exactly what the same page of a window that
// built all pages at once shows after the same steps.

#include <sys/stat.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor_window_fixture.h"
#include "image_builder.h"
#include "ui/factions/armies_page.h"
#include "ui/kit/logic/page_id.h"

namespace kaldur {
namespace {

using kit::PageId;

// What a user sees of one control, or nothing for Qt's own inner parts.
std::string Shown(const QWidget& widget) {
  QString shown = widget.objectName() + QLatin1String(widget.isEnabled() ? " on" : " off");
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
    shown += QStringLiteral(" text=") + edit->text();
  } else if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
    shown += QStringLiteral(" entry=%1/%2 ").arg(box->currentIndex()).arg(box->count()) +
             box->currentText();
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    shown += QStringLiteral(" text=") + button->text();
    if (button->isCheckable()) shown += QLatin1String(button->isChecked() ? " checked" : "");
  } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    shown += QStringLiteral(" text=") + label->text();
    const QPixmap picture = label->pixmap();
    if (!picture.isNull()) {
      const QImage image = picture.toImage();
      shown += QStringLiteral(" picture=") +
               QString::fromLatin1(
                   QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                            QCryptographicHash::Md5)
                       .toHex());
    }
  } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
    shown += QStringLiteral(" title=") + group->title();
  } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
      for (int column = 0; column < model->columnCount(); ++column)
        shown += QLatin1Char('|') + model->index(row, column).data().toString();
    for (const QModelIndex& selected : view->selectionModel()->selectedRows())
      shown += QStringLiteral(" selected=%1").arg(selected.row());
    shown += QStringLiteral(" current=%1").arg(view->currentIndex().row());
  }
  return shown.toStdString();
}

std::vector<std::string> ShownOnPage(const QTabWidget& pages, int index) {
  std::vector<std::string> shown;
  for (const QWidget* widget : pages.widget(index)->findChildren<QWidget*>())
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
      shown.push_back(Shown(*widget));
  return shown;
}

std::string Flags(const std::array<bool, kPersonCount>& flags) {
  std::string text;
  for (const bool flag : flags) text += flag ? '1' : '0';
  return text;
}

std::string Names(const std::array<std::string, 3>& names) {
  return names[0] + "|" + names[1] + "|" + names[2];
}

// The editor's records, each with the page that keeps it; a page not built yet keeps its records
// only once it is built.
struct Record {
  const char* Name;
  std::optional<PageId> Keeper;  // none: the window's, or the person pages' together
  std::function<std::string(const EditorState&)> Value;
};

const Record kRecords[] = {
    {"person", {}, [](const EditorState& e) { return std::to_string(e.CurrentPerson); }},
    {"pick", {}, [](const EditorState& e) { return std::to_string(static_cast<int>(e.PickMode)); }},
    {"matching", {}, [](const EditorState& e) { return Flags(e.SearchMatch); }},
    {"selected", PageId::PersonEditor,
     [](const EditorState& e) { return Flags(e.SelectedPersons); }},
    {"names", PageId::PersonEditor, [](const EditorState& e) { return Names(e.NameTextsAtLoad); }},
    {"player shown", PageId::Player,
     [](const EditorState& e) { return std::to_string(e.PlayerPersonShown); }},
};

constexpr PageId kEveryPage[] = {PageId::Player, PageId::PersonSearch, PageId::PersonEditor,
                                 PageId::Items,  PageId::Cities,       PageId::Forces,
                                 PageId::Armies, PageId::Regions};

// The records of `window` that the pages built in `builtLike` keep: the window's, and each built
// page's own.
std::vector<std::string> Records(TForm_Main& window, const TForm_Main& builtLike) {
  std::vector<std::string> records;
  for (const Record& r : kRecords)
    if (!r.Keeper || builtLike.IsBuilt(*r.Keeper))
      records.push_back(std::string(r.Name) + " " + r.Value(window.Editor()));
  for (const PageId page : kEveryPage)
    if (builtLike.IsBuilt(page))
      for (const PageRecord& r : window.Page(page).Records())
        records.push_back(r.Name + " " + std::to_string(r.Value));
  return records;
}

class LazyPagesTest : public testing::Test {
 protected:
  LazyPagesTest() : memoFile_(memoFolder_.filePath(QStringLiteral("layout.ini"))) {
    eager_ = MakeWindow(eagerDialogs_);  // builds every page, and remembers their size
    lazy_ = MakeWindow(lazyDialogs_);
  }

  // A window with the memo file, or without any memo (then it builds every page).
  std::unique_ptr<TForm_Main> MakeWindow(ScriptedDialogs*& dialogs, bool withMemo = true) {
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    return std::make_unique<TForm_Main>(BuiltInRosters(), std::move(scripted),
                                        withMemo ? TestMemo(memoFile_) : LayoutMemo());
  }

  static QTabWidget& Pages(TForm_Main& window) {
    return *window.findChild<QTabWidget*>(QStringLiteral("PageControl"));
  }

  // Does the same in both windows.
  void InBoth(const std::function<void(TForm_Main&)>& step) {
    step(*eager_);
    step(*lazy_);
  }

  void ExpectTheSame(int index, const std::string& when) {
    SCOPED_TRACE(when);
    const auto lazy = ShownOnPage(Pages(*lazy_), index);
    const auto eager = ShownOnPage(Pages(*eager_), index);
    ASSERT_EQ(lazy.size(), eager.size());
    for (std::size_t i = 0; i < lazy.size(); ++i) EXPECT_EQ(lazy[i], eager[i]);
    EXPECT_EQ(Records(*lazy_, *lazy_), Records(*eager_, *lazy_));
  }

  QTemporaryDir folder_;
  QTemporaryDir memoFolder_;
  QString memoFile_;
  ScriptedDialogs* eagerDialogs_ = nullptr;
  ScriptedDialogs* lazyDialogs_ = nullptr;
  std::unique_ptr<TForm_Main> eager_;
  std::unique_ptr<TForm_Main> lazy_;
};

TEST_F(LazyPagesTest, StartsWithTheFirstPageOnlyAtTheSizeOfAllPages) {
  for (const PageId page : kEveryPage) {
    EXPECT_TRUE(eager_->IsBuilt(page));
    EXPECT_EQ(lazy_->IsBuilt(page), page == PageId::Cities) << static_cast<int>(page);
  }
  InBoth([](TForm_Main& w) { w.show(); });
  const QSize size = lazy_->centralWidget()->size();
  EXPECT_EQ(size, eager_->centralWidget()->size());
  lazy_->BuildEveryPage();
  EXPECT_EQ(lazy_->centralWidget()->size(), size);
}

TEST_F(LazyPagesTest, AMemoFromAnotherSettingOrOfNoSizeIsNotUsed) {
  const struct {
    const char* Key;
    QVariant Value;
  } cases[] = {
      {"PageSize/Setting", QStringLiteral("another font")},
      {"PageSize/Size", QSize(100000, 100000)},
      {"PageSize/Size", QSize(0, 598)},
      {"PageSize/Size", QStringLiteral("wide")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value.toString().toStdString());
    QSettings(memoFile_, QSettings::IniFormat).setValue(c.Key, c.Value);
    ScriptedDialogs* dialogs = nullptr;
    const auto window = MakeWindow(dialogs);
    for (const PageId page : kEveryPage) EXPECT_TRUE(window->IsBuilt(page));
    // and the window put its own memo back
    ScriptedDialogs* again = nullptr;
    EXPECT_FALSE(MakeWindow(again)->IsBuilt(PageId::Player));
  }
}

// What a hostile or unlucky cache folder holds under the memo's name: the window neither waits on
// it nor believes it, never writes through a link, and puts a memo of its own in place of any
// file it could not use.
TEST_F(LazyPagesTest, AMemoThatCannotBeBelievedCostsOnlyItsMeasuring) {
  namespace fs = std::filesystem;
  const fs::path memo = QFile::encodeName(memoFile_).toStdString();
  const fs::path victim = fs::path(memo).replace_filename("victim");
  std::string goodMemo;
  {
    std::ifstream in(memo, std::ios::binary);
    goodMemo.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_NE(goodMemo.find("Size=@Size("), std::string::npos);
  const auto withSize = [&](const std::string& size) {
    return goodMemo.substr(0, goodMemo.find("Size=@Size(")) + "Size=@Size(" + size + ")\n";
  };
  const auto write = [&](const std::string& text) {
    std::ofstream(memo, std::ios::binary) << text;
  };
  const struct {
    const char* Case;
    std::function<void()> Make;
    bool Replaced;  // the window leaves a memo the next window believes
  } cases[] = {
#ifndef _WIN32  // Windows folders hold no FIFOs, and links need an administrator
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(memo.c_str(), 0600), 0); }, false},
      {"a link to another file", [&] { fs::create_symlink(victim, memo); }, true},
#endif
      {"64 KiB of junk", [&] { write(std::string(64 << 10, 'x')); }, true},
      {"a 2 GB sparse file", [&] { test::MakeSparseFile(memo, std::uintmax_t{2} << 30); }, true},
      {"8000 x 8000", [&] { write(withSize("8000 8000")); }, true},
      {"8192 x 1", [&] { write(withSize("8192 1")); }, true},
      {"a size wider than the screen by one", [&] { write(withSize("1921 598")); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    fs::remove(memo);
    { std::ofstream(victim, std::ios::binary) << "someone else's"; }
    c.Make();
    ScriptedDialogs* dialogs = nullptr;
    const auto window = MakeWindow(dialogs);
    for (const PageId page : kEveryPage) EXPECT_TRUE(window->IsBuilt(page));
    window->show();
    eager_->show();
    EXPECT_EQ(window->centralWidget()->size(), eager_->centralWidget()->size());

    std::ifstream in(victim, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone else's");
    EXPECT_EQ(fs::is_fifo(fs::symlink_status(memo)), !c.Replaced);
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(memo)), c.Replaced);
    ScriptedDialogs* again = nullptr;
    EXPECT_EQ(MakeWindow(again)->IsBuilt(PageId::Player), !c.Replaced);
  }
}

TEST_F(LazyPagesTest, EveryPageBuiltLateShowsWhatItWouldHaveShown) {
  const struct {
    const char* Case;
    std::vector<int> Visits;  // tab indexes, in the order the user opens them
    bool VisitFirst;          // opens the first pages before loading the file
  } cases[] = {
      {"tab order", {0, 1, 2, 3, 4, 5, 6, 7}, false},
      {"backwards", {7, 6, 5, 4, 3, 2, 1, 0}, false},
      {"editor first", {2, 0, 1, 6, 5, 3, 7}, false},
      {"two pages before the file", {2, 6, 5, 1, 0, 3, 7}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    eager_ = MakeWindow(eagerDialogs_, /*withMemo=*/false);
    lazy_ = MakeWindow(lazyDialogs_);
    const QString save = CopyDemoFile(folder_, "Save001.kaldur");
    std::size_t visited = 0;
    if (c.VisitFirst) {
      for (; visited < 2; ++visited)
        InBoth([&](TForm_Main& w) { Pages(w).setCurrentIndex(c.Visits[visited]); });
    }
    InBoth([&](TForm_Main& w) { w.OpenFile(save); });
    for (int index = 0; index < 8; ++index)
      if (lazy_->IsBuilt(kEveryPage[index])) ExpectTheSame(index, "after the load");
    for (; visited < c.Visits.size(); ++visited) {
      const int index = c.Visits[visited];
      InBoth([&](TForm_Main& w) { Pages(w).setCurrentIndex(index); });
      ExpectTheSame(index, "opening tab " + std::to_string(index));
    }
  }
}

// The rows of a list, cell by cell.
std::vector<std::string> Rows(const QAbstractItemView& view) {
  std::vector<std::string> rows;
  const QAbstractItemModel& model = *view.model();
  for (int row = 0; row < model.rowCount(); ++row) {
    QString cells;
    for (int column = 0; column < model.columnCount(); ++column)
      cells += model.index(row, column).data().toString() + QLatin1Char('|');
    rows.push_back(cells.toStdString());
  }
  return rows;
}

TEST_F(LazyPagesTest, APageBuiltAfterACommandShowsTheChangedState) {
  const QString save = CopyDemoFile(folder_, "Save001.kaldur");
  InBoth([&](TForm_Main& w) { w.OpenFile(save); });
  const auto armyCities = [](TForm_Main& w) {
    return Rows(*w.findChild<QAbstractItemView*>(QStringLiteral("ListView_ArmyCity")));
  };
  // Choosing governors on the cities page refills the armies page's city list, which the
  // armies page shows when it is built afterwards.
  const auto before = armyCities(*eager_);
  InBoth([](TForm_Main& w) { w.findChild<QPushButton*>(QStringLiteral("Btn_SelMayor"))->click(); });
  ASSERT_NE(armyCities(*eager_), before);
  ASSERT_FALSE(lazy_->IsBuilt(PageId::Armies));
  InBoth([](TForm_Main& w) { Pages(w).setCurrentIndex(6); });
  EXPECT_EQ(armyCities(*lazy_), armyCities(*eager_));

  // "部队修改-->" builds the armies page it leads to, on the city shown.
  lazy_ = MakeWindow(lazyDialogs_);
  lazy_->OpenFile(save);
  lazy_->findChild<QPushButton*>(QStringLiteral("Button3"))->click();
  EXPECT_TRUE(lazy_->IsBuilt(PageId::Armies));
  EXPECT_EQ(Pages(*lazy_).currentIndex(), 6);
  EXPECT_EQ(lazy_->PageAs<ArmiesPage>(PageId::Armies).Chosen().City,
            lazy_->Page(PageId::Cities).Records().front().Value);
}

}  // namespace
}  // namespace kaldur
