// A page added by a row of the registry and its own files alone (the treasury, which lives in
// the tests): the window makes its tab, builds it when it is first shown, loads it, keeps it
// showing the state after other pages' commands as an eagerly built one does, and its table
// names controls its layout has.

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor_window_fixture.h"
#include "treasury/treasury_page.h"

namespace kaldur {
namespace {

using test::kTreasury;

class PageRegistryTest : public testing::Test {
 protected:
  PageRegistryTest() : memoFile_(memoFolder_.filePath(QStringLiteral("layout.ini"))) {
    eager_ = MakeWindow();  // builds every page, and remembers their size
    lazy_ = MakeWindow();
    save_ = CopyDemoFile(folder_, "Save001.kaldur");
  }

  std::unique_ptr<TForm_Main> MakeWindow() {
    return std::make_unique<TForm_Main>(BuiltInRosters(), std::make_unique<ScriptedDialogs>(),
                                        TestMemo(memoFile_), test::PagesWithTreasury());
  }

  void InBoth(const std::function<void(TForm_Main&)>& step) {
    step(*eager_);
    step(*lazy_);
  }

  template <class Widget>
  static Widget* Find(TForm_Main& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  static void ShowTab(TForm_Main& window, const char* tab) {
    Find<QTabWidget>(window, "PageControl")->setCurrentWidget(Find<QWidget>(window, tab));
  }

  static void Type(TForm_Main& window, const char* box, const char* text) {
    Find<QLineEdit>(window, box)->setText(QString::fromUtf8(text));
  }

  // What the treasury shows: its box, its rows and the row selected.
  static std::vector<std::string> Treasury(TForm_Main& window) {
    std::vector<std::string> shown{
        Find<QLineEdit>(window, "Edit_TreasuryGold")->text().toStdString()};
    const auto* view = Find<QTableView>(window, "ListView_Treasury");
    for (int row = 0; row < view->model()->rowCount(); ++row)
      shown.push_back(view->model()->index(row, 1).data().toString().toStdString());
    for (const QModelIndex& selected : view->selectionModel()->selectedRows())
      shown.push_back("selected " + std::to_string(selected.row()));
    return shown;
  }

  QTemporaryDir folder_;
  QTemporaryDir memoFolder_;
  QString memoFile_;
  QString save_;
  std::unique_ptr<TForm_Main> eager_;
  std::unique_ptr<TForm_Main> lazy_;
};

TEST_F(PageRegistryTest, TheNewPageHasItsTabAndIsBuiltWhenFirstShown) {
  const auto* tabs = Find<QTabWidget>(*lazy_, "PageControl");
  ASSERT_EQ(tabs->count(), 9);
  EXPECT_EQ(tabs->widget(8)->objectName(), QStringLiteral("TabTreasury"));
  EXPECT_EQ(tabs->tabText(8), QStringLiteral("国库"));
  EXPECT_TRUE(eager_->IsBuilt(kTreasury));
  EXPECT_FALSE(lazy_->IsBuilt(kTreasury));

  InBoth([&](TForm_Main& w) { w.OpenFile(save_); });
  EXPECT_FALSE(lazy_->IsBuilt(kTreasury));
  ShowTab(*lazy_, "TabTreasury");
  ASSERT_TRUE(lazy_->IsBuilt(kTreasury));
  EXPECT_EQ(Treasury(*lazy_), Treasury(*eager_));
  EXPECT_EQ(Find<QLineEdit>(*lazy_, "Edit_TreasuryGold")->text(), QStringLiteral("4392"));
}

// The cities page stores city 0's money: the treasury, built from the start or only afterwards,
// shows it.
TEST_F(PageRegistryTest, ACommandOfAnotherPageReachesTheNewPageBuiltEarlyOrLate) {
  InBoth([&](TForm_Main& w) {
    w.OpenFile(save_);
    ShowTab(w, "TabSheet4");
    Type(w, "Edit_CityMoney", "12345");
    Find<QPushButton>(w, "Btn_MConfirm4")->click();
  });
  ASSERT_EQ(eager_->Game().City.Gold[0], 12345u);
  EXPECT_EQ(Find<QLineEdit>(*eager_, "Edit_TreasuryGold")->text(), QStringLiteral("12345"));
  ShowTab(*lazy_, "TabTreasury");
  EXPECT_EQ(Treasury(*lazy_), Treasury(*eager_));
}

// The treasury's confirm reaches the cities page, which was built before it; what the user typed
// on a page stays through another page's command.
TEST_F(PageRegistryTest, TheNewPagesCommandReachesTheOtherPagesAndTypingStays) {
  TForm_Main& w = *eager_;
  w.OpenFile(save_);
  Type(w, "Edit_CityPop", "777");
  ShowTab(w, "TabTreasury");
  Type(w, "Edit_TreasuryGold", "5000");
  Find<QPushButton>(w, "Btn_TreasuryConfirm")->click();
  EXPECT_EQ(w.Game().City.Gold[0], 5000u);
  EXPECT_TRUE(w.IsModified());
  EXPECT_EQ(Find<QLineEdit>(w, "Edit_CityMoney")->text(), QStringLiteral("4392"))
      << "the city form was typed into, so it keeps what it shows";
  EXPECT_EQ(Find<QLineEdit>(w, "Edit_CityPop")->text(), QStringLiteral("777"));

  Find<QPushButton>(w, "Btn_MCancel4")->click();  // 撤销修改: the city form loads again
  EXPECT_EQ(Find<QLineEdit>(w, "Edit_CityMoney")->text(), QStringLiteral("5000"));
  Type(w, "Edit_TreasuryGold", "6000");
  Find<QPushButton>(w, "Btn_MConfirm4")->click();  // the cities page's confirm
  EXPECT_EQ(Find<QLineEdit>(w, "Edit_TreasuryGold")->text(), QStringLiteral("6000"))
      << "typed on the treasury, kept through the cities page's command";
  EXPECT_EQ(w.Game().City.Gold[0], 5000u);
}

TEST_F(PageRegistryTest, TheNewPagesTableNamesControlsOfItsLayout) {
  const PageEntry& treasury = test::PagesWithTreasury().back();
  ASSERT_EQ(treasury.Id, kTreasury);
  ExpectTablesMatchLayout(*Find<QWidget>(*eager_, treasury.Tab), treasury.Tables());
}

}  // namespace
}  // namespace kaldur
