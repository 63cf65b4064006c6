// What the page kit guarantees every page: the controls its binding tables name exist in the
// layouts with the expected class (and a missing one stops the program, naming it), every
// drop-down carries its caption as its accessible name, and a drop-down's list keeps its length.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "editor_window_fixture.h"
#include "ui/editor_pages.h"
#include "ui/kit/controls.h"
#include "ui/kit/logic/bound_tables.h"
#include "ui/kit/logic/relation_pick.h"

namespace kaldur {
namespace {

using kit::PageId;

using PageKitTest = EditorWindowTest;

// Every page of the registry: the controls its tables name, and the labels and drop-downs of the
// relation picks that lead to it.
TEST_F(PageKitTest, EveryBindingTableMatchesItsPageLayout) {
  for (const PageEntry& page : EditorPages()) {
    SCOPED_TRACE(page.Tab);
    ASSERT_NE(page.Tables, nullptr);
    kit::BoundTables tables = page.Tables();
    for (const kit::PickTarget& target : kit::PickTargets()) {
      if (target.Page != page.Id) continue;
      tables.push_back({"QLabel", {target.Label}});
      tables.push_back({"QComboBox", {target.Selector}});
    }
    ExpectTablesMatchLayout(*Find<QWidget>(page.Tab), tables);
  }
}

TEST(PageKitDeathTest, AMissingControlStopsTheProgramNamingIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QWidget page;
  page.setObjectName(QStringLiteral("TestPage"));
  EXPECT_DEATH(kit::Control<QLineEdit>(&page, "Edit_Missing"), "TestPage.*QLineEdit Edit_Missing");
}

// A screen reader finds a drop-down by its caption, not by the entry it shows.
TEST_F(PageKitTest, DropDownsAreNamedByTheirCaptions) {
  const struct {
    const char* Box;
    const char* Caption;
  } named[] = {{"ComboBox_MGroup", "军团"},    {"ComboBox_MDegree", "身份"},
               {"ComboBox_MLive", "生死"},     {"ComboBox_Father", "父亲"},
               {"ComboBox_Bingzhong", "兵种"}, {"ComboBox_CurPrsn", "当前武将"}};
  window_->OpenFile(CopyDemoFile(folder_, "Save001.kaldur"));
  for (const auto& n : named)
    EXPECT_EQ(Find<QComboBox>(n.Box)->accessibleName(), QString::fromUtf8(n.Caption)) << n.Box;
  for (const QComboBox* box : window_->findChildren<QComboBox*>()) {
    if (box->objectName().isEmpty()) continue;
    EXPECT_FALSE(box->accessibleName().isEmpty()) << box->objectName().toStdString();
    if (box->currentIndex() >= 0 && !box->currentText().isEmpty()) {
      EXPECT_NE(box->accessibleName(), box->currentText()) << box->objectName().toStdString();
    }
  }
}

TEST_F(PageKitTest, DropDownListsKeepTheirLength) {
  const struct {
    const char* Tab;
    const char* Box;
    int Rows;
  } boxes[] = {{"TabSheet2", "ComboBox_CurPrsn", 25}, {"TabSheet6", "ComboBox_ItemOwner", 20}};
  window_->show();
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.Box);
    Find<QTabWidget>("PageControl")->setCurrentWidget(Find<QWidget>(b.Tab));
    auto* box = Find<QComboBox>(b.Box);
    ASSERT_GT(box->count(), b.Rows);
    EXPECT_EQ(box->maxVisibleItems(), b.Rows);
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    const int rowHeight = list->sizeHintForRow(0);
    ASSERT_GT(rowHeight, 0);
    const int shown = list->viewport()->height() / rowHeight;
    // A list never opens taller than the screen (the test platforms' screens are 800 x 600).
    const int fit = std::min(b.Rows, box->screen()->availableGeometry().height() / rowHeight);
    EXPECT_GE(shown, fit - 1);
    EXPECT_LE(shown, b.Rows);
    box->hidePopup();
  }
}

}  // namespace
}  // namespace kaldur
