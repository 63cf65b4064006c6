// Pages used after other commands, on the real window over the demo save: a command that rebuilds
// a list or changes a record under a form must leave every form showing what is stored, so that
// a confirm the user did not change stores nothing new, and what the user typed stays.
//
// The demo save: forces 0, 1, 2, 4, 5 with corps 0..9 (corps 2c and 2c+1 of the c-th force, led
// by persons 0, 10, 20, ..., 90); persons 10, 30, 50, 70 and 90 lead field armies; city 5 belongs
// to corps 7 with governor 71, city 3 to corps 6; no force has an overlord. (City 1 is left out: its
// directive 3 is stored back as 委任, 255, on purpose.)

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <functional>

#include "cli/state_json.h"
#include "loaded_page_fixture.h"
#include "ui/factions/logic/force_page.h"
#include "user_steps.h"

namespace kaldur {
namespace {

using Json = nlohmann::ordered_json;

class AfterOtherCommandsTest : public LoadedPageTest {
 protected:
  Json State() { return StateToJson(Game(), FileKind::Save, SaveVariant::A); }
  // The fields that differ from `before`, as a JSON patch ("[]" when none).
  std::string ChangedSince(const Json& before) { return Json::diff(before, State()).dump(); }
};

// Each case: the other commands first, then a command the user did not change anything for,
// which must store nothing (the state after it is the state before it).
TEST_F(AfterOtherCommandsTest, AnUntouchedCommandStoresNothing) {
  const struct {
    const char* What;
    std::vector<UserStep> Before;
    std::vector<UserStep> Untouched;
  } cases[] = {
      {"the corps half after the force half's 撤销修改",
       {{UserStep::Tab, "TabSheet5"}, {UserStep::Row, "ListBox_Group", "", 2}, {UserStep::Click, "Btn_MCancel6"}},
       {{UserStep::Click, "Btn_MConfirm8"}}},
      {"the corps half after the force half's confirm",
       {{UserStep::Tab, "TabSheet5"},
        {UserStep::Row, "ListBox_Group", "", 2},
        {UserStep::Row, "ListBox_Force", "", 1},
        {UserStep::Click, "Btn_MConfirm6"}},
       {{UserStep::Click, "Btn_MConfirm8"}}},
      {"the corps half after a colour exchange",
       {{UserStep::Tab, "TabSheet5"},
        {UserStep::Row, "ListBox_Group", "", 2},
        {UserStep::Entry, "ComboBox_Force1", "", 1},
        {UserStep::Entry, "ComboBox_Force2", "", 3},
        {UserStep::Click, "Button1"}},
       {{UserStep::Click, "Btn_MConfirm8"}}},
      {"a second corps confirm after the first",
       {{UserStep::Tab, "TabSheet5"},
        {UserStep::Row, "ListBox_Group", "", 3},
        {UserStep::Entry, "ComboBox_GroupGuide", "", 6},
        {UserStep::Click, "Btn_MConfirm8"}},
       {{UserStep::Click, "Btn_MConfirm8"}}},
      {"the force half after a corps confirm that changed its ruler",
       {{UserStep::Tab, "TabSheet5"},
        {UserStep::Row, "ListBox_Force", "", 1},
        {UserStep::Row, "ListBox_Group", "", 2},
        {UserStep::Entry, "ComboBox_GroupLeader", "", 21},
        {UserStep::Click, "Btn_MConfirm8"}},
       {{UserStep::Click, "Btn_MConfirm6"}}},
      {"a city after the corps half's 撤销修改",
       {{UserStep::Tab, "TabSheet4"},
        {UserStep::Record, "ListView_City", "", 5},
        {UserStep::Tab, "TabSheet5"},
        {UserStep::Click, "Btn_MCancel8"},
        {UserStep::Tab, "TabSheet4"}},
       {{UserStep::Click, "Btn_MConfirm4"}}},
      {"a city after a corps was made",
       {{UserStep::Tab, "TabSheet4"},
        {UserStep::Record, "ListView_City", "", 3},
        {UserStep::Tab, "TabSheet5"},
        {UserStep::Row, "ListBox_Group", "", -1},
        {UserStep::Entry, "ComboBox_GroupLeader", "", 11},
        {UserStep::Entry, "ComboBox_GroupForce", "", 0},
        {UserStep::Click, "Btn_MConfirm8"},
        {UserStep::Tab, "TabSheet4"}},
       {{UserStep::Click, "Btn_MConfirm4"}}},
      {"a city after its governors were chosen (61 makes way for 76)",
       {{UserStep::Tab, "TabSheet4"},
        {UserStep::Record, "ListView_City", "", 3},
        {UserStep::Click, "Btn_SelMayor"}},
       {{UserStep::Click, "Btn_MConfirm4"}}},
      {"a region after a corps was deleted",
       {{UserStep::Tab, "TabSheet3"},
        {UserStep::Tab, "TabSheet5"},
        {UserStep::Row, "ListBox_Group", "", 1},
        {UserStep::Entry, "ComboBox_GroupLeader", "", kPersonCount},
        {UserStep::Click, "Btn_MConfirm8"},
        {UserStep::Tab, "TabSheet3"}},
       {{UserStep::Click, "Btn_MConfirm7"}}},
      {"the person editor after a field army was confirmed and a pick started elsewhere",
       {{UserStep::Tab, "TabSheet2"},
        {UserStep::Tab, "TabSheet8"},
        {UserStep::Record, "ListView_ArmyOutCast", "", 30},
        {UserStep::Click, "Btn_MConfirm5"},
        {UserStep::Pick, "Label_ArmyLeader"},
        {UserStep::Tab, "TabSheet2"}},
       {{UserStep::Click, "Btn_MConfirm"}}},
      {"the person editor after a corps was made and a pick started elsewhere",
       {{UserStep::Tab, "TabSheet2"},
        {UserStep::Tab, "TabSheet5"},
        {UserStep::Row, "ListBox_Group", "", -1},
        {UserStep::Entry, "ComboBox_GroupLeader", "", 11},
        {UserStep::Entry, "ComboBox_GroupForce", "", 0},
        {UserStep::Click, "Btn_MConfirm8"},
        {UserStep::Pick, "Label_ForceKing"},
        {UserStep::Tab, "TabSheet2"}},
       {{UserStep::Click, "Btn_MConfirm"}}},
      {"a relation after 重新载入",
       {{UserStep::Tab, "TabSheet5"},
        {UserStep::Row, "ListBox_ForceRelation", "", 2},
        {UserStep::Reload}},
       {{UserStep::Click, "Button_ForceRelation"}}},
      {"a relation after another force was chosen",
       {{UserStep::Tab, "TabSheet5"},
        {UserStep::Row, "ListBox_ForceRelation", "", 2},
        {UserStep::Row, "ListBox_Force", "", 3}},
       {{UserStep::Click, "Button_ForceRelation"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Take(*this, UserStep{UserStep::Reload});
    Take(*this, c.Before);
    const Json before = State();
    dialogs_->Log.clear();
    Take(*this, c.Untouched);
    EXPECT_TRUE(dialogs_->Log.isEmpty()) << dialogs_->Log.join(u'\n').toStdString();
    EXPECT_EQ(ChangedSince(before), "[]");
  }
}

// A force confirm that stopped at a money box keeps the overlord it showed; the corrected
// confirm stores the money.
TEST_F(AfterOtherCommandsTest, ACorrectedForceConfirmKeepsTheOverlord) {
  Take(*this, {{UserStep::Tab, "TabSheet5"},
               {UserStep::Row, "ListBox_Force", "", 0},
               {UserStep::Entry, "ComboBox_ForceHost", "", 2},
               {UserStep::Click, "Btn_MConfirm6"}});
  ASSERT_EQ(Game().Force.Overlord[0], 1);
  Take(*this, {{UserStep::Entry, "ComboBox_ForceOutCast", "", 1},
               {UserStep::Text, "Edit_OutCastMoney", "abc"},
               {UserStep::Click, "Btn_MConfirm6"}});
  EXPECT_EQ(dialogs_->Log.size(), 1);
  EXPECT_EQ(Find<QLineEdit>("Edit_OutCastMoney")->text(), QStringLiteral("abc"));
  Take(*this, {{UserStep::Text, "Edit_OutCastMoney", "777"}, {UserStep::Click, "Btn_MConfirm6"}});
  EXPECT_EQ(Game().Force.Overlord[0], 1);
  EXPECT_EQ(Game().Force.Wandering[0], 1);
  EXPECT_EQ(Game().FieldArmy.Gold[0], 777u);
}

// A new ruler of a force that does not wander keeps his own field army as it is.
TEST_F(AfterOtherCommandsTest, ANewRulerKeepsHisFieldArmy) {
  const Json before = State()["FieldArmy"][10];
  Take(*this, {{UserStep::Tab, "TabSheet5"},
               {UserStep::Row, "ListBox_Force", "", 0},
               {UserStep::Entry, "ComboBox_ForceKing", "", 10},
               {UserStep::Click, "Btn_MConfirm6"}});
  EXPECT_EQ(Game().Corps.Leader[0], 10);
  EXPECT_EQ(State()["FieldArmy"][10], before);
}

// After a rebuild the exchange boxes show no force: one box chosen is refused.
TEST_F(AfterOtherCommandsTest, TheColourExchangeNeedsBothBoxesAfterARebuild) {
  for (const char* rebuild : {"Btn_MCancel6", "Btn_MConfirm6"}) {
    SCOPED_TRACE(rebuild);
    Take(*this, {{UserStep::Reload}, {UserStep::Tab, "TabSheet5"}, {UserStep::Click, rebuild}});
    EXPECT_EQ(Find<QComboBox>("ComboBox_Force1")->currentIndex(), -1);
    EXPECT_EQ(Find<QComboBox>("ComboBox_Force2")->currentIndex(), -1);
    const Json before = State();
    dialogs_->Log.clear();
    Take(*this, {{UserStep::Entry, "ComboBox_Force1", "", 2}, {UserStep::Click, "Button1"}});
    ASSERT_EQ(dialogs_->Log.size(), 1);
    EXPECT_TRUE(dialogs_->Log[0].contains(QString::fromUtf8(factions::kChooseTwoForces)));
    EXPECT_EQ(ChangedSince(before), "[]");
  }
}

// The corps list stays on the corps just confirmed, or made.
TEST_F(AfterOtherCommandsTest, TheCorpsListStaysOnTheConfirmedCorps) {
  auto* list = Find<QListWidget>("ListBox_Group");
  Take(*this, {{UserStep::Tab, "TabSheet5"},
               {UserStep::Row, "ListBox_Group", "", 3},
               {UserStep::Click, "Btn_MConfirm8"}});
  EXPECT_EQ(list->currentRow(), 3);
  EXPECT_TRUE(list->item(3)->isSelected());
  Take(*this, {{UserStep::Row, "ListBox_Group", "", -1},
               {UserStep::Entry, "ComboBox_GroupLeader", "", 11},
               {UserStep::Entry, "ComboBox_GroupForce", "", 0},
               {UserStep::Click, "Btn_MConfirm8"}});
  EXPECT_EQ(Game().Corps.Leader[10], 11);
  EXPECT_EQ(list->currentRow(), 10);
  EXPECT_EQ(Find<QComboBox>("ComboBox_GroupLeader")->currentIndex(), 11);
}

// What the user typed on the regions page stays when the corps change on the forces page, and
// the list keeps its order while its corps cells follow.
TEST_F(AfterOtherCommandsTest, TheRegionsPageKeepsWhatWasTypedWhenCorpsChange) {
  Take(*this, {{UserStep::Tab, "TabSheet3"}, {UserStep::Record, "ListView_Fort", "", 5}});
  ClickHeader("ListView_Fort", 1);
  const std::vector<int> order = Records("ListView_Fort");
  Take(*this, {{UserStep::Text, "Edit_FortDef", "1234"},
               {UserStep::Tab, "TabSheet5"},
               {UserStep::Row, "ListBox_Group", "", 2},
               {UserStep::Entry, "ComboBox_GroupLeader", "", 21},
               {UserStep::Click, "Btn_MConfirm8"},
               {UserStep::Tab, "TabSheet3"}});
  EXPECT_EQ(Find<QLineEdit>("Edit_FortDef")->text(), QStringLiteral("1234"));
  EXPECT_EQ(Records("ListView_Fort"), order);
  EXPECT_EQ(SelectedRecords("ListView_Fort"), std::vector<int>{5});
}

// "部队增强" on an empty garrison slot: the row shows what the boxes show and the slot stores,
// also when the city's list is built again.
TEST_F(AfterOtherCommandsTest, AStrengthenedEmptySlotShowsItsNumbersInItsRow) {
  Take(*this, {{UserStep::Tab, "TabSheet8"},
               {UserStep::Record, "ListView_ArmyCity", "", 0},
               {UserStep::Record, "ListView_Army", "", 2},
               {UserStep::Click, "Btn_SuperArmy"}});
  ASSERT_EQ(Game().Unit.Soldiers[2], 10000);
  const std::vector<std::string> strong{"10000", "200", "200"};
  const auto numbers = [this] {
    const kit::ReportRow* row = Model("ListView_Army").Row(2);
    return row ? std::vector<std::string>(row->Cells.begin() + 2, row->Cells.end())
               : std::vector<std::string>{};
  };
  EXPECT_EQ(numbers(), strong);
  Take(*this, {{UserStep::Record, "ListView_ArmyCity", "", 1},
               {UserStep::Record, "ListView_ArmyCity", "", 0},
               {UserStep::Record, "ListView_Army", "", 2}});
  EXPECT_EQ(numbers(), strong);
  EXPECT_EQ(Find<QLineEdit>("Edit_ArmyBingshu")->text(), QStringLiteral("10000"));
}

}  // namespace
}  // namespace kaldur
