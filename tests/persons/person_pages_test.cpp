// The person pages through their widgets: a relation pick by double-clicks, sorting by header
// clicks, the confirm's conversion message, and an edit that reaches the saved file.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "editor_window_fixture.h"
#include "ui/kit/report_table_model.h"

namespace kaldur {
namespace {

// Runs each test in a window that has a copy of the demo save open. Tests name persons by number;
// the helpers turn a number into its present row through the model and click at real widget
// positions, so they still work after a sort has moved the rows.
class PersonPagesTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    window_->SkipGreeting();
    window_->show();
    // A copy in folder_, so that saving changes this file and not the demo save; the saved-file
    // test reads it again through path_.
    path_ = CopyDemoFile(folder_, "Save001.kaldur");
    window_->OpenFile(path_);
    pages_ = Find<QTabWidget>("PageControl");
    list_ = Find<QTableView>("ListView_Prsn");
    // Cleared last: tests compare the whole log, so messages from opening the file must not be
    // left in it.
    dialogs_->Log.clear();
  }

  // The cast is unchecked and holds only while the table uses a ReportTableModel directly; with a
  // proxy model in between it would be undefined behaviour.
  const kit::ReportTableModel& Model() const {
    return *static_cast<const kit::ReportTableModel*>(list_->model());
  }
  QString CurrentTab() const { return pages_->currentWidget()->objectName(); }
  GameState& Game() { return window_->Game(); }

  // A double-click as the mouse gives it: press, release, double-click, release.
  void DoubleClickRowOf(int person) {
    const int row = Model().RowOf(person);
    ASSERT_GE(row, 0);
    const QModelIndex index = Model().index(row, 1);
    // Has to come before visualRect: the rectangle is in viewport coordinates, and a row outside
    // the visible area would put the click beyond the viewport.
    list_->scrollTo(index);
    const QPoint at = list_->visualRect(index).center();
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {}, at);
  }

  void SelectPersons(std::initializer_list<int> persons) {
    QItemSelection selection;
    for (int person : persons) {
      const int row = Model().RowOf(person);
      // Spans the first to the last column, because Qt's selectedRows counts a row only when all
      // its columns are selected.
      selection.select(Model().index(row, 0), Model().index(row, Model().columnCount() - 1));
    }
    list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  }

  void ClickHeader(int column) {
    QHeaderView* header = list_->horizontalHeader();
    // Brings the column into view first, since the header scrolls with the table. The click goes
    // to the middle of the section, away from the edges that Qt uses for resizing: a section at
    // 100 that is 60 wide is clicked at 130.
    list_->scrollTo(Model().index(0, column));
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }

  std::vector<int> ListedPersons() const {
    std::vector<int> persons;
    for (int row = 0; row < Model().rowCount(); ++row) persons.push_back(Model().RecordAt(row));
    return persons;
  }

  QString path_;
  QTabWidget* pages_ = nullptr;
  QTableView* list_ = nullptr;
};

TEST_F(PersonPagesTest, FatherPickByDoubleClicksKeepsWhatWasTyped) {
  pages_->setCurrentWidget(Find<QWidget>("TabSheet2"));
  // Kept to show after the pick that it chose a father and did not move the editor to person 17.
  const int person = window_->Editor().CurrentPerson;
  // Typed but not confirmed: the text has to outlive the trip to the search page and back, where a
  // reload of the form would replace it with the stored value.
  Find<QLineEdit>("Edit_MWuli")->setText(QStringLiteral("77"));

  QTest::mouseDClick(Find<QLabel>("Label_Father"), Qt::LeftButton);
  EXPECT_EQ(CurrentTab(), "TabSheet1");
  EXPECT_EQ(Find<QPushButton>("Btn_Go")->text(), "返回选择-->");
  EXPECT_FALSE(Find<QPushButton>("Btn_SelectAll")->isEnabled());

  DoubleClickRowOf(17);
  EXPECT_EQ(CurrentTab(), "TabSheet2");
  EXPECT_EQ(Find<QComboBox>("ComboBox_Father")->currentIndex(), 17);
  EXPECT_EQ(Find<QLineEdit>("Edit_MWuli")->text(), "77");
  EXPECT_EQ(window_->Editor().CurrentPerson, person);

  QTest::mouseClick(Find<QPushButton>("Btn_MConfirm"), Qt::LeftButton);
  EXPECT_EQ(Game().Person.Father[person], 17);
  EXPECT_EQ(Game().Person.War[person], 77);
  EXPECT_TRUE(dialogs_->Log.isEmpty()) << dialogs_->Log.join('\n').toStdString();

  pages_->setCurrentWidget(Find<QWidget>("TabSheet1"));
  EXPECT_EQ(Find<QPushButton>("Btn_Go")->text(), "修改此人-->");
}

// A double-click on one of several selected rows keeps them all: the editor opens on the
// whole selection, and a pick takes the first of them in list order.
TEST_F(PersonPagesTest, DoubleClickOnOneOfSeveralSelectedRowsKeepsThemAll) {
  const struct {
    const char* What;
    const char* StartLabel;  // none: an ordinary double-click that opens the editor
  } cases[] = {{"open the editor", nullptr}, {"father pick", "Label_Father"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    pages_->setCurrentWidget(Find<QWidget>("TabSheet2"));
    const int person = window_->Editor().CurrentPerson;
    if (c.StartLabel) QTest::mouseDClick(Find<QLabel>(c.StartLabel), Qt::LeftButton);
    // Brings the ordinary case to the list. In the pick case the label's double-click has already
    // gone there, and setting the current page again changes nothing.
    pages_->setCurrentWidget(Find<QWidget>("TabSheet1"));
    SelectPersons({30, 31, 32});
    DoubleClickRowOf(31);
    EXPECT_EQ(CurrentTab(), "TabSheet2");
    if (c.StartLabel) {
      EXPECT_EQ(Find<QComboBox>("ComboBox_Father")->currentIndex(), 30);
      EXPECT_EQ(window_->Editor().CurrentPerson, person);
    } else {
      EXPECT_TRUE(Find<QGroupBox>("GroupBox_CurPrsn")->title().endsWith(QStringLiteral("等共3人")));
      EXPECT_EQ(window_->Editor().CurrentPerson, 30);
      for (int p : {30, 31, 32}) EXPECT_TRUE(window_->Editor().SelectedPersons[p]) << p;
    }
  }
}

// "全部技能" checks the 42 skill boxes and nothing else: the siege weapons' "全选" stays.
TEST_F(PersonPagesTest, BatchButtonsChangeOnlyTheirOwnBoxes) {
  pages_->setCurrentWidget(Find<QWidget>("TabSheet2"));
  auto* all = Find<QCheckBox>("CB_SBAll");
  // Qt toggles a check box only on its indicator or label, so a click in the middle of a wide one
  // could miss.
  QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(6, all->height() / 2));  // on its box
  ASSERT_TRUE(all->isChecked());
  for (const char* button : {"Btn_AllSkills", "Btn_BT", "Button_LongLongLife", "Btn_AllFriend"}) {
    SCOPED_TRACE(button);
    QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    EXPECT_TRUE(Find<QCheckBox>("CB_SBAll")->isChecked());
    EXPECT_EQ(Find<QCheckBox>("CB_SB7")->checkState(), Qt::Checked);
  }
  EXPECT_EQ(Find<QCheckBox>("CB_S57")->checkState(), Qt::Checked);
  QTest::mouseClick(Find<QPushButton>("Btn_MCancel"), Qt::LeftButton);  // a load unchecks it
  EXPECT_FALSE(Find<QCheckBox>("CB_SBAll")->isChecked());
}

// The combo box index is the person number itself. Edit is the pick mode when no pick is pending,
// so the last check shows that the double-click ended the pick.
TEST_F(PersonPagesTest, PlayerPickSetsThePlayerSelector) {
  pages_->setCurrentWidget(Find<QWidget>("TabSheet7"));
  QTest::mouseDClick(Find<QLabel>("Label_Player"), Qt::LeftButton);
  DoubleClickRowOf(40);
  EXPECT_EQ(CurrentTab(), "TabSheet7");
  EXPECT_EQ(Find<QComboBox>("ComboBox_Player")->currentIndex(), 40);
  EXPECT_EQ(window_->Editor().PlayerPersonShown, 40);
  EXPECT_EQ(window_->Editor().PickMode, PersonPickMode::Edit);
}

// A pick started on any page but the person editor comes back to that page with the person in
// its selector, and no pick is left pending: the pick's end or the page's show handler ends it.
TEST_F(PersonPagesTest, PicksOfOtherPagesComeBackAndEnd) {
  const struct {
    const char* Label;
    const char* Tab;
    const char* Selector;
  } cases[] = {
      {"Label_CityMayor", "TabSheet4", "ComboBox_CityMayor"},
      {"Label_ItemOwner", "TabSheet6", "ComboBox_ItemOwner"},
      {"Label_Player", "TabSheet7", "ComboBox_Player"},
      {"Label_ArmyLeader", "TabSheet8", "ComboBox_ArmyLeader"},
      {"Label_ForceKing", "TabSheet5", "ComboBox_ForceKing"},
      {"Label_GroupLeader", "TabSheet5", "ComboBox_GroupLeader"},
  };
  // All cases share one window, so a pick left pending would reach into the next case; hence the
  // check for Edit at the end of each.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Label);
    pages_->setCurrentWidget(Find<QWidget>(c.Tab));
    QTest::mouseDClick(Find<QLabel>(c.Label), Qt::LeftButton);
    EXPECT_EQ(CurrentTab(), "TabSheet1");
    EXPECT_NE(window_->Editor().PickMode, PersonPickMode::Edit);
    DoubleClickRowOf(5);
    EXPECT_EQ(CurrentTab(), c.Tab);
    EXPECT_EQ(Find<QComboBox>(c.Selector)->currentIndex(), 5);
    EXPECT_EQ(window_->Editor().PickMode, PersonPickMode::Edit);
  }
}

TEST_F(PersonPagesTest, ShowingAnotherPageEndsAPickWithoutChoosing) {
  pages_->setCurrentWidget(Find<QWidget>("TabSheet7"));
  const int player = Find<QComboBox>("ComboBox_Player")->currentIndex();
  QTest::mouseDClick(Find<QLabel>("Label_Player"), Qt::LeftButton);
  ASSERT_EQ(CurrentTab(), "TabSheet1");
  EXPECT_EQ(window_->Editor().PickMode, PersonPickMode::Player);  // the search page keeps it

  // Neither the search page nor the page the pick started on: showing it drops the pick, and the
  // player selector keeps the index read before.
  pages_->setCurrentWidget(Find<QWidget>("TabSheet4"));
  EXPECT_EQ(window_->Editor().PickMode, PersonPickMode::Edit);
  EXPECT_EQ(Find<QComboBox>("ComboBox_Player")->currentIndex(), player);

  pages_->setCurrentWidget(Find<QWidget>("TabSheet1"));
  EXPECT_EQ(Find<QPushButton>("Btn_Go")->text(), "修改此人-->");
  // With no pick pending, selecting a row is enough to make that person current; no double-click
  // is needed.
  SelectPersons({40});
  EXPECT_EQ(window_->Editor().CurrentPerson, 40);
}

TEST_F(PersonPagesTest, HeaderClicksSortTheList) {
  pages_->setCurrentWidget(Find<QWidget>("TabSheet1"));
  const auto leadership = [&](int person) { return Game().Person.Leadership[person]; };
  ClickHeader(3);  // 统率: strongest first
  auto persons = ListedPersons();
  // Sorting is checked on the full list; an empty one would pass is_sorted without showing
  // anything and would leave front() invalid.
  ASSERT_EQ(persons.size(), 832u);
  // The comparison is strict, so persons with equal values may stand in either order; with >= in
  // its place, is_sorted would reject ties.
  EXPECT_TRUE(std::is_sorted(persons.begin(), persons.end(),
                             [&](int a, int b) { return leadership(a) > leadership(b); }));
  ClickHeader(3);  // again: weakest first
  persons = ListedPersons();
  EXPECT_TRUE(std::is_sorted(persons.begin(), persons.end(),
                             [&](int a, int b) { return leadership(a) < leadership(b); }));
  ClickHeader(0);  // 编号: ascending
  persons = ListedPersons();
  EXPECT_TRUE(std::is_sorted(persons.begin(), persons.end()));
  EXPECT_EQ(persons.front(), 0);
}

TEST_F(PersonPagesTest, SortingKeepsTheSelectedRows) {
  pages_->setCurrentWidget(Find<QWidget>("TabSheet1"));
  DoubleClickRowOf(123);  // opens the editor on person 123
  pages_->setCurrentWidget(Find<QWidget>("TabSheet1"));
  ClickHeader(4);
  // The selection must follow the person and not the row position: if the sort moves person 123 to
  // row 10, row 10 has to be the selected one.
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(Model().RecordAt(rows.front().row()), 123);
}

TEST_F(PersonPagesTest, ConfirmStopsAtANonIntegerWithTheConversionMessage) {
  pages_->setCurrentWidget(Find<QWidget>("TabSheet2"));
  const int person = window_->Editor().CurrentPerson;
  const uint16_t intelligence = Game().Person.Intelligence[person];
  // A stopped confirm keeps what it stored before the stop: 88 reaches Leadership, "abc" stops it
  // at 武力, and the 1 typed for Intelligence is not written.
  Find<QLineEdit>("Edit_MTongshuai")->setText(QStringLiteral("88"));
  Find<QLineEdit>("Edit_MWuli")->setText(QStringLiteral("abc"));
  Find<QLineEdit>("Edit_MZhili")->setText(QStringLiteral("1"));
  QTest::mouseClick(Find<QPushButton>("Btn_MConfirm"), Qt::LeftButton);
  EXPECT_EQ(dialogs_->Log, QStringList{"message:'abc' is not a valid integer value"});
  EXPECT_EQ(Game().Person.Leadership[person], 88);
  EXPECT_EQ(Game().Person.Intelligence[person], intelligence);
}

TEST_F(PersonPagesTest, PlayerConfirmReportsAnInvalidDateAndStoresTheRest) {
  pages_->setCurrentWidget(Find<QWidget>("TabSheet7"));
  Find<QLineEdit>("Edit_Day")->clear();
  // Petitions keeps only the low byte of the typed number: 300 - 256 = 44. The cleared day gives
  // the message but does not stop this value from being stored.
  Find<QLineEdit>("Edit_ChenQing")->setText(QStringLiteral("300"));
  QTest::mouseClick(Find<QPushButton>("Btn_Confirm"), Qt::LeftButton);
  EXPECT_EQ(dialogs_->Log, QStringList{"message:无效时间"});
  EXPECT_EQ(Game().PlayerState.Petitions, 44);
}

// 武力 of one person typed and confirmed, then saved: the file differs from the original in the
// one byte that holds it.
TEST_F(PersonPagesTest, AnEditReachesTheSavedFileAndNothingElseChanges) {
  QFile original(path_);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray before = original.readAll();
  original.close();

  pages_->setCurrentWidget(Find<QWidget>("TabSheet1"));
  DoubleClickRowOf(123);
  ASSERT_EQ(CurrentTab(), "TabSheet2");
  const uint16_t war = Game().Person.War[123];
  // Differs from the stored value, since confirming the same number would leave no changed byte to
  // find. 95 and 96 fit in one byte, so with a stored value below 256 the high byte of War stays
  // zero.
  const int typed = war == 95 ? 96 : 95;
  Find<QLineEdit>("Edit_MWuli")->setText(QString::number(typed));
  QTest::mouseClick(Find<QPushButton>("Btn_MConfirm"), Qt::LeftButton);
  window_->Menu_SaveClick();

  QFile saved(path_);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray after = saved.readAll();
  ASSERT_EQ(after.size(), before.size());
  std::vector<int> changed;
  for (int i = 0; i < after.size(); ++i)
    if (after[i] != before[i]) changed.push_back(i);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(before[changed.front()]), war & 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(after[changed.front()]), typed);
}

}  // namespace
}  // namespace kaldur
