// The forces and corps page through its widgets: what a load shows, the messages of its
// commands, the corps list reaching the other pages' choosers, and an edit that reaches the
// saved file and changes nothing else.

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "cli/state_json.h"
#include "loaded_page_fixture.h"
#include "model/game_file.h"
#include "model/queries.h"

namespace kaldur {
namespace {

// Works on the page's real widgets in a loaded window, so a test picks rows and clicks buttons as
// a user would and then reads both the widgets and the game state.
class ForcesPageTest : public LoadedPageTest {
 protected:
  void SetUp() override {
    LoadedPageTest::SetUp();
    ShowTab("TabSheet5");
  }

 public:  // for the cases' own steps
  // The case lambdas hold a plain ForcesPageTest reference inside the class that TEST_F derives
  // from it, and C++ refuses protected access through such a reference.
  void SelectListRow(const char* list, int row) { Find<QListWidget>(list)->setCurrentRow(row); }
};

TEST_F(ForcesPageTest, ALoadShowsTheFirstForceAndEveryList) {
  // Asking for the row of the slot one past the last counts the used slots before it, so this is
  // the number of forces; the next line does the same for corps.
  const int forces = ForceRowOf(Game(), kForceCount);
  const int corps = CorpsRowOf(Game(), kCorpsCount);
  const int first = ForceAtRow(Game(), 0);
  ASSERT_GT(forces, 1);
  EXPECT_EQ(Find<QListWidget>("ListBox_Force")->count(), forces + 1);
  EXPECT_EQ(Find<QListWidget>("ListBox_Force")->item(forces)->text(), "新建");
  // The extra host entry stands for no overlord, so the force in row r is entry r + 1. The three
  // boxes and lists after it offer existing forces and have no extra entry.
  EXPECT_EQ(Find<QComboBox>("ComboBox_ForceHost")->count(), forces + 1);
  EXPECT_EQ(Find<QComboBox>("ComboBox_Force1")->count(), forces);
  EXPECT_EQ(Find<QComboBox>("ComboBox_GroupForce")->count(), forces);
  EXPECT_EQ(Find<QListWidget>("ListBox_ForceRelation")->count(), forces);
  // Colour entries are slot + 1 because entry 0 means no colour: a force in slot 2 shows entry 3.
  // The ruler box needs no shift, its entry is the person number.
  EXPECT_EQ(Find<QComboBox>("ComboBox_ForceColor")->currentIndex(), first + 1);
  EXPECT_EQ(Find<QComboBox>("ComboBox_ForceKing")->currentIndex(), RulerOf(Game(), first));
  EXPECT_EQ(Find<QListWidget>("ListBox_Group")->count(), corps + 1);
  // Every corps chooser shows "无" and the corps rows.
  const auto* chooser = Find<QComboBox>("ComboBox_MGroup");
  ASSERT_EQ(chooser->count(), corps + 1);
  EXPECT_EQ(chooser->itemText(0), "无");
  EXPECT_EQ(chooser->itemText(1), Find<QListWidget>("ListBox_Group")->item(0)->text());
}

TEST_F(ForcesPageTest, RefusalsShowTheirMessagesAndChangeNothing) {
  const struct {
    const char* What;
    std::function<void(ForcesPageTest&)> Prepare;
    const char* Button;
    // A message with a caption is logged as box:caption:text, one without as message:text.
    const char* Logged;
  } cases[] = {
      {"exchange without two forces",
       [](ForcesPageTest& t) { t.Find<QComboBox>("ComboBox_Force1")->setCurrentIndex(-1); },
       "Button1", "box:交换势力:请选择两个势力"},
      {"another force's colour",
       [](ForcesPageTest& t) {
         // After a reload the form shows row 0, so the second force's colour is one that another
         // force holds.
         const int second = ForceAtRow(t.Game(), 1);
         t.Find<QComboBox>("ComboBox_ForceColor")->setCurrentIndex(second + 1);
       },
       "Btn_MConfirm6", "box:请换一种颜色:此颜色已经有人使用"},
      {"a new force without a colour",
       [](ForcesPageTest& t) {
         // The ruler is filled in as well, so that the missing colour is what the confirm refuses.
         t.SelectListRow("ListBox_Force", t.Find<QListWidget>("ListBox_Force")->count() - 1);
         t.Find<QComboBox>("ComboBox_ForceKing")->setCurrentIndex(300);
       },
       "Btn_MConfirm6", "message:建立新势力，需选择一种颜色"},
      {"a first corps",
       [](ForcesPageTest& t) {
         t.SelectListRow("ListBox_Group", 0);
         t.Find<QComboBox>("ComboBox_GroupLeader")->setCurrentIndex(kPersonCount);
       },
       "Btn_MConfirm8", "box:删除第一军团请直接删除势力:不能删除"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // A fresh load drops the selections of the case before; the log is cleared after it so that
    // what remains comes from this case.
    window_->Reload();
    Find<QTabWidget>("PageControl")->setCurrentWidget(Find<QWidget>("TabSheet5"));
    dialogs_->Log.clear();
    // Taken before Prepare, so a selection that wrote to the state by itself would fail the
    // comparison too.
    const auto before = StateToJson(Game(), FileKind::Save, SaveVariant::A);
    c.Prepare(*this);
    Click(c.Button);
    EXPECT_EQ(dialogs_->Log, QStringList{QString::fromUtf8(c.Logged)});
    EXPECT_EQ(StateToJson(Game(), FileKind::Save, SaveVariant::A), before);
    EXPECT_FALSE(window_->IsModified());
  }
}

TEST_F(ForcesPageTest, ANewCorpsReachesEveryCorpsChooser) {
  auto* corpsList = Find<QListWidget>("ListBox_Group");
  const int rows = corpsList->count();
  SelectListRow("ListBox_Group", rows - 1);  // "新建"
  EXPECT_EQ(Find<QComboBox>("ComboBox_GroupLeader")->currentIndex(), -1);
  EXPECT_EQ(Find<QComboBox>("ComboBox_GroupForce")->currentIndex(), -1);
  Find<QComboBox>("ComboBox_GroupLeader")->setCurrentIndex(300);
  Find<QComboBox>("ComboBox_GroupForce")->setCurrentIndex(0);
  Click("Btn_MConfirm8");
  EXPECT_TRUE(dialogs_->Log.isEmpty()) << dialogs_->Log.join('\n').toStdString();
  EXPECT_EQ(corpsList->count(), rows + 1);
  // The row count already includes 新建 and the chooser has 无 in its place, so both counts start
  // equal and both grow by one.
  EXPECT_EQ(Find<QComboBox>("ComboBox_MGroup")->count(), rows + 1);
  EXPECT_EQ(Game().Person.Status[300], 1);
}

// The title of the first force changes; the saved file differs from the original in that one
// field, as the command-line dump shows it.
TEST_F(ForcesPageTest, AnEditReachesTheSavedFileAndNothingElseChanges) {
  const auto before = Dump();
  const int slot = ForceAtRow(Game(), 0);
  const int title = Game().Force.Title[slot];
  // Entries are the stored title + 1. Title 0 sits on entry 1 and gets entry 2; any other title
  // gets entry 1, so the stored value is sure to change.
  const int entry = title == 0 ? 2 : 1;  // 王 or 皇帝, whichever the force is not
  Find<QComboBox>("ComboBox_ForceDegree")->setCurrentIndex(entry);
  Click("Btn_MConfirm6");
  ASSERT_TRUE(dialogs_->Log.isEmpty()) << dialogs_->Log.join('\n').toStdString();
  window_->Menu_SaveClick();

  const auto patch = nlohmann::ordered_json::diff(before, Dump());
  // A JSON patch has one operation per difference, so size 1 proves that no other field moved; it
  // must hold before patch[0] is read.
  ASSERT_EQ(patch.size(), 1u) << patch.dump();
  EXPECT_EQ(patch[0]["path"], "/Force/" + std::to_string(slot) + "/Title");
  EXPECT_EQ(patch[0]["value"], entry - 1);
}

}  // namespace
}  // namespace kaldur
