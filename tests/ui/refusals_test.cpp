// Every input the pages refuse, on the real window: the message shows and the game state stays
// exactly as it was.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "cli/state_json.h"
#include "loaded_page_fixture.h"
#include "ui/factions/logic/corps_page.h"
#include "ui/factions/logic/force_page.h"

namespace kaldur {
namespace {

using RefusalTest = LoadedPageTest;

struct Step {
  enum Kind { Tab, Text, Entry, LastRow, FirstRow, Click } Do;
  const char* Control;
  const char* Typed = "";
  int Chosen = 0;
};

void Take(LoadedPageTest& test, const Step& step) {
  switch (step.Do) {
    case Step::Tab:
      return test.ShowTab(step.Control);
    case Step::Text:
      return test.Find<QLineEdit>(step.Control)->setText(QString::fromUtf8(step.Typed));
    case Step::Entry: {
      auto* box = test.Find<QComboBox>(step.Control);
      box->setCurrentIndex(step.Chosen);
      emit box->activated(step.Chosen);
      return;
    }
    case Step::LastRow:
    case Step::FirstRow: {
      auto* list = test.Find<QListWidget>(step.Control);
      list->setCurrentRow(step.Do == Step::LastRow ? list->count() - 1 : 0);
      return;
    }
    case Step::Click:
      return test.Click(step.Control);
  }
}

TEST_F(RefusalTest, EveryRefusalShowsItsMessageAndStoresNothing) {
  const struct {
    const char* What;
    std::vector<Step> Steps;
    const char* Says;
  } cases[] = {
      {"a person's ability that is no integer",
       {{Step::Tab, "TabSheet2"}, {Step::Text, "Edit_MWuli", "abc"}, {Step::Click, "Btn_MConfirm"}},
       "'abc' is not a valid integer value"},
      {"a name too long",
       {{Step::Tab, "TabSheet2"},
        {Step::Entry, "ComboBox_CurPrsn", "", 650},
        {Step::Text, "Edit_Xing", "张飞虎"},
        {Step::Click, "Btn_MConfirm"}},
       "太长"},
      {"a name with a character neither set holds",
       {{Step::Tab, "TabSheet2"},
        {Step::Entry, "ComboBox_CurPrsn", "", 650},
        {Step::Text, "Edit_Ming", "한"},
        {Step::Click, "Btn_MConfirm"}},
       "不是简体中文字符"},
      {"an empty date box",
       {{Step::Tab, "TabSheet7"}, {Step::Text, "Edit_Year", ""}, {Step::Click, "Btn_Confirm"}},
       "无效时间"},
      {"money written as 1e3",
       {{Step::Tab, "TabSheet7"}, {Step::Text, "Edit_Money", "1e3"}, {Step::Click, "Btn_Confirm"}},
       "'1e3' is not a valid integer value"},
      {"a city's gold that is no integer",
       {{Step::Tab, "TabSheet4"},
        {Step::Text, "Edit_CityMoney", "x"},
        {Step::Click, "Btn_MConfirm4"}},
       "'x' is not a valid integer value"},
      {"an item's value that is no integer",
       {{Step::Tab, "TabSheet6"},
        {Step::Text, "Edit_ItemValue", "1.5"},
        {Step::Click, "Btn_MConfirm3"}},
       "'1.5' is not a valid integer value"},
      {"a fort's defence that is no integer",
       {{Step::Tab, "TabSheet3"},
        {Step::Text, "Edit_FortDef", "九"},
        {Step::Click, "Btn_MConfirm7"}},
       "'九' is not a valid integer value"},
      {"a new force without a ruler",
       {{Step::Tab, "TabSheet5"},
        {Step::LastRow, "ListBox_Force"},
        {Step::Entry, "ComboBox_ForceColor", "", 30},
        {Step::Click, "Btn_MConfirm6"}},
       factions::kNewForceNeedsRuler},
      {"a force without a colour",
       {{Step::Tab, "TabSheet5"},
        {Step::FirstRow, "ListBox_Force"},
        {Step::Entry, "ComboBox_ForceColor", "", 0},
        {Step::Click, "Btn_MConfirm6"}},
       factions::kForceNeedsColour},
      {"a new corps without a force",
       {{Step::Tab, "TabSheet5"},
        {Step::LastRow, "ListBox_Group"},
        {Step::Entry, "ComboBox_GroupLeader", "", 30},
        {Step::Entry, "ComboBox_GroupForce", "", -1},
        {Step::Click, "Btn_MConfirm8"}},
       factions::kChooseCorpsForce},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    window_->R1Click();  // every case starts from the file
    dialogs_->Log.clear();
    const auto before = StateToJson(Game(), FileKind::Save, SaveVariant::A);
    for (const Step& step : c.Steps) Take(*this, step);
    ASSERT_FALSE(dialogs_->Log.isEmpty());
    EXPECT_TRUE(dialogs_->Log.join(u'\n').contains(QString::fromUtf8(c.Says)))
        << dialogs_->Log.join(u'\n').toStdString();
    EXPECT_EQ(StateToJson(Game(), FileKind::Save, SaveVariant::A), before);
  }
}

}  // namespace
}  // namespace kaldur
