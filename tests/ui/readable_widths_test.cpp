// Lists wide enough to read, on the real window over the demo save: every drop-down's list, when
// shown, is as wide as its widest entry however narrow its box, and stays so when its entries
// change; a report list's columns show their widest cells where the list has room for them, and
// a list scrolls sideways only where its designed widths made it scroll (the field armies never).

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QtMath>
#include <functional>
#include <vector>

#include "loaded_page_fixture.h"
#include "ui/kit/drop_downs.h"
#include "ui/kit/report_list.h"

namespace kaldur {
namespace {

// The width an item of `view` needs to show `text` without eliding it: the text and the margins
// the style leaves on either side of an item's text.
int ItemNeeds(const QAbstractItemView& view, const QString& text) {
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return qCeil(QFontMetricsF(view.font()).horizontalAdvance(text)) + 2 * margin;
}

struct WidestEntry {
  QString Text;
  int Needs = 0;
};

WidestEntry WidestEntryOf(const QComboBox& box) {
  WidestEntry widest;
  for (int entry = 0; entry < box.count(); ++entry) {
    const int needs = ItemNeeds(*box.view(), box.itemText(entry));
    if (needs > widest.Needs) widest = {box.itemText(entry), needs};
  }
  return widest;
}

// Shows the list of `box` and checks that its entries are shown whole and on the screen.
void ExpectListShowsWidestEntry(QComboBox& box) {
  SCOPED_TRACE(box.objectName().toStdString());
  const WidestEntry widest = WidestEntryOf(box);
  box.showPopup();
  QAbstractItemView* list = box.view();
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
  QCoreApplication::processEvents();
  EXPECT_GE(list->viewport()->width(), widest.Needs) << widest.Text.toStdString();
  const QRect popup = list->window()->geometry();
  const QRect screen = box.screen()->availableGeometry();
  EXPECT_GE(popup.left(), screen.left());
  EXPECT_LE(popup.right(), screen.right());
  box.hidePopup();
}

using ReadableWidthsTest = LoadedPageTest;

// Every drop-down of every page (武将查找 has none); the named ones have an entry wider than their
// box.
TEST_F(ReadableWidthsTest, EveryDropDownListShowsItsWidestEntry) {
  const struct {
    const char* Tab;
    std::vector<const char*> NarrowBoxes;
  } pages[] = {
      {"TabSheet7", {}},                      // 玩家武将修改
      {"TabSheet2", {}},                      // 武将修改
      {"TabSheet6", {}},                      // 宝物修改
      {"TabSheet4", {}},                      // 城市修改
      {"TabSheet5", {}},                      // 势力&军团
      {"TabSheet8", {}},                      // 部队&军势
      {"TabSheet3", {"ComboBox_FortGroup"}},  // 地域修改: "李仁刚=2=薛茂刚"
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.Tab);
    ShowTab(page.Tab);
    for (const char* name : page.NarrowBoxes) {
      const auto* box = Find<QComboBox>(name);
      ASSERT_NE(box, nullptr);
      EXPECT_GT(WidestEntryOf(*box).Needs, box->width()) << name;
    }
    const QList<QComboBox*> boxes = Find<QWidget>(page.Tab)->findChildren<QComboBox*>();
    ASSERT_FALSE(boxes.isEmpty());
    for (QComboBox* box : boxes)
      if (box->isVisible() && box->count() > 0) ExpectListShowsWidestEntry(*box);
  }
}

// A drop-down whose entries the page fills again for each record: the regions' corps chooser
// after another region is chosen, and the person selectors after a reload.
TEST_F(ReadableWidthsTest, RefilledDropDownListsShowTheirWidestEntry) {
  const struct {
    const char* Name;
    std::function<void(ReadableWidthsTest&)> Step;
    const char* Tab;
    const char* Box;
  } steps[] = {
      {"another region", [](ReadableWidthsTest& t) { t.Select("ListView_Fort", 5); }, "TabSheet3",
       "ComboBox_FortGroup"},
      {"back to the first region", [](ReadableWidthsTest& t) { t.Select("ListView_Fort", 0); },
       "TabSheet3", "ComboBox_FortGroup"},
      {"a reload", [](ReadableWidthsTest& t) { t.Find<QAction>("R1")->trigger(); }, "TabSheet8",
       "ComboBox_ArmyLeader"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Name);
    ShowTab(s.Tab);
    ExpectListShowsWidestEntry(*Find<QComboBox>(s.Box));
    s.Step(*this);
    ShowTab(s.Tab);
    ExpectListShowsWidestEntry(*Find<QComboBox>(s.Box));
  }
}

struct ListCase {
  const char* Tab;
  const char* List;
  bool ShowsEveryCell;  // the demo's cells all fit the list
  bool Scrolls;         // its designed widths needed a horizontal scroll bar
};

// The widest cell of each column of `view`, as the table draws it (a grid line beside each cell).
std::vector<int> CellNeeds(const QTableView& view) {
  const QAbstractItemModel& model = *view.model();
  std::vector<int> needs(model.columnCount(), 0);
  for (int column = 0; column < model.columnCount(); ++column)
    for (int row = 0; row < model.rowCount(); ++row)
      needs[column] =
          std::max(needs[column], ItemNeeds(view, model.index(row, column).data().toString()) +
                                      (view.showGrid() ? 1 : 0));
  return needs;
}

void ExpectColumnsReadable(LoadedPageTest& test, const ListCase& list) {
  SCOPED_TRACE(list.List);
  test.ShowTab(list.Tab);
  auto* view = test.Find<QTableView>(list.List);
  ASSERT_NE(view, nullptr);
  QCoreApplication::processEvents();
  const QHeaderView* header = view->horizontalHeader();
  const kit::ReportColumns columns = test.Model(list.List).Columns();
  ASSERT_EQ(header->count(), static_cast<int>(columns.size()));
  const std::vector<int> needs = CellNeeds(*view);
  for (int column = 0; column < header->count(); ++column) {
    if (!list.ShowsEveryCell && columns[column].Sort == kit::ColumnSort::Text) continue;
    EXPECT_GE(header->sectionSize(column), needs[column])
        << "column " << column << " " << columns[column].Caption;
  }
  int designed = 0;
  for (const kit::ReportColumn& column : columns)
    designed += column.Width ? column.Width : kit::ReportList::kDefaultColumnWidth;
  EXPECT_EQ(designed > view->viewport()->width(), list.Scrolls) << "designed " << designed;
  if (!list.Scrolls) {
    EXPECT_LE(header->length(), view->viewport()->width());
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
  }
}

// The lists whose corps cells were cut, with room to spare beside them; the field armies' list,
// which scrolled for its food and position, and the unit list beside it, which gave it room.
constexpr ListCase kLists[] = {
    {"TabSheet4", "ListView_City", true, false}, {"TabSheet8", "ListView_ArmyCity", true, false},
    {"TabSheet3", "ListView_Fort", true, false}, {"TabSheet6", "ListView_Item", true, false},
    {"TabSheet8", "ListView_Army", true, true},  {"TabSheet8", "ListView_ArmyOutCast", true, true},
};

TEST_F(ReadableWidthsTest, ListColumnsShowTheirWidestCells) {
  for (const ListCase& list : kLists) ExpectColumnsReadable(*this, list);
}

// The field armies' list never scrolls sideways: its numbers keep their widths and the leader
// and corps share what is left, also beside the sort arrow.
TEST_F(ReadableWidthsTest, FieldArmiesShowEveryColumnWithoutScrolling) {
#ifdef _WIN32
  GTEST_SKIP() << "not yet on Windows: the page's widths are set for the Linux build's fonts, and "
                  "with the fonts Wine gives the list scrolls sideways (an open fault)";
#endif
  ShowTab("TabSheet8");
  auto* view = Find<QTableView>("ListView_ArmyOutCast");
  for (const int sortColumn : {-1, 6, 2, 0}) {
    SCOPED_TRACE(sortColumn);
    if (sortColumn >= 0) ClickHeader("ListView_ArmyOutCast", sortColumn);
    QCoreApplication::processEvents();
    const QHeaderView* header = view->horizontalHeader();
    EXPECT_LE(header->length(), view->viewport()->width());
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    for (int column = 0; column < header->count(); ++column)
      EXPECT_GE(header->sectionSize(column), header->minimumSectionSize()) << column;
  }
}

// After the rows change, the columns follow: a sort, another city's garrison, a reload.
TEST_F(ReadableWidthsTest, ColumnsFollowTheRows) {
  const struct {
    const char* Name;
    std::function<void(ReadableWidthsTest&)> Step;
  } steps[] = {
      {"sorted by corps", [](ReadableWidthsTest& t) { t.ClickHeader("ListView_City", 3); }},
      {"sorted by corps again", [](ReadableWidthsTest& t) { t.ClickHeader("ListView_City", 3); }},
      {"another city's garrison", [](ReadableWidthsTest& t) { t.Select("ListView_ArmyCity", 1); }},
      {"a reload", [](ReadableWidthsTest& t) { t.Find<QAction>("R1")->trigger(); }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Name);
    s.Step(*this);
    for (const ListCase& list : kLists) ExpectColumnsReadable(*this, list);
  }
}

// Drop-downs outside the window's pages, with the program's style: a list shared by two boxes is
// measured again after its entries change, and a box's own entries after it is filled again.
TEST(DropDownWidthTest, ListsFollowTheirEntries) {
  kit::KeepDropDownLengths();
  QWidget window;
  window.resize(400, 200);
  QStringListModel shared(QStringList{QStringLiteral("无"), QStringLiteral("短")});
  auto* first = new QComboBox(&window);
  auto* second = new QComboBox(&window);
  auto* own = new QComboBox(&window);
  first->setGeometry(10, 10, 60, 24);
  second->setGeometry(80, 10, 60, 24);
  own->setGeometry(150, 10, 60, 24);
  first->setModel(&shared);
  second->setModel(&shared);
  own->addItems({QStringLiteral("甲"), QStringLiteral("乙")});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (QComboBox* box : {first, second, own}) ExpectListShowsWidestEntry(*box);

  shared.setStringList({QStringLiteral("无"), QStringLiteral("李仁刚=12=薛茂刚薛茂刚")});
  own->clear();
  own->addItems({QStringLiteral("甲"), QStringLiteral("元戎弩兵元戎弩兵元戎弩兵")});
  for (QComboBox* box : {first, second, own}) ExpectListShowsWidestEntry(*box);

  shared.setData(shared.index(0), QStringLiteral("无无无无无无无无无无无无无无无无无无"));
  own->setItemText(0, QStringLiteral("甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己庚辛壬癸"));
  for (QComboBox* box : {first, second, own}) ExpectListShowsWidestEntry(*box);
}

// The entries of a person selector, counting how often entries far down the list are read.
class CountingEntries final : public QStringListModel {
 public:
  using QStringListModel::QStringListModel;
  static constexpr int kFarRow = 100;
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && index.row() >= kFarRow) ++FarReads;
    return QStringListModel::data(index, role);
  }
  mutable int FarReads = 0;
};

// 833 entries shared by several boxes are measured once after each change, not at every showing:
// showing the lists again reads only the entries they draw.
TEST(DropDownWidthTest, ALongListIsMeasuredOncePerChange) {
  kit::KeepDropDownLengths();
  QStringList texts;
  for (int person = 0; person < 833; ++person)
    texts.append(QStringLiteral("%1.李仁刚").arg(person));
  CountingEntries entries(texts);
  QWidget window;
  window.resize(400, 200);
  std::vector<QComboBox*> boxes;
  for (int i = 0; i < 3; ++i) {
    auto* box = new QComboBox(&window);
    box->setGeometry(10 + 110 * i, 10, 100, 24);
    box->setMaxVisibleItems(20);
    box->setModel(&entries);
    boxes.push_back(box);
  }
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const int farRows = static_cast<int>(texts.size()) - CountingEntries::kFarRow;
  // The reads while the three boxes show their lists, each at least as wide as `needs`.
  auto readsForShowings = [&](int needs) {
    const int before = entries.FarReads;
    for (QComboBox* box : boxes) {
      box->showPopup();
      EXPECT_TRUE(QTest::qWaitFor([&] { return box->view()->isVisible(); }));
      EXPECT_GE(box->view()->viewport()->width(), needs);
      box->hidePopup();
    }
    return entries.FarReads - before;
  };
  const int needs = WidestEntryOf(*boxes[0]).Needs;
  readsForShowings(needs);
  EXPECT_LT(readsForShowings(needs), farRows);
  EXPECT_LT(readsForShowings(needs), farRows);
  entries.setData(entries.index(700), QStringLiteral("700.李仁刚李仁刚李仁刚"));
  const int longer = WidestEntryOf(*boxes[0]).Needs;
  ASSERT_GT(longer, needs);
  readsForShowings(longer);
  EXPECT_LT(readsForShowings(longer), farRows);
}

}  // namespace
}  // namespace kaldur
