// Every input the pages refuse, on the real window: the message shows and the game state stays
// exactly as it was.

#include "cli/state_json.h"
#include "loaded_page_fixture.h"
#include "ui/factions/logic/corps_page.h"
#include "ui/factions/logic/force_page.h"
#include "user_steps.h"

namespace kaldur {
namespace {

using RefusalTest = LoadedPageTest;

// Each case runs its steps on the real controls, then needs two results: the expected words in the
// dialog log, and a JSON dump of the game equal to the one taken before the steps.
TEST_F(RefusalTest, EveryRefusalShowsItsMessageAndStoresNothing) {
  const struct {
    const char* What;
    // Carried out in order. The steps before the last set up the page, and the last clicks the
    // confirm button that must refuse. Entry and Row steps carry their index in the fourth value
    // and leave the text empty.
    std::vector<UserStep> Steps;
    // UTF-8 text that has to occur somewhere in the log, so a part of the message is enough.
    const char* Says;
  } cases[] = {
      {"a person's ability that is no integer",
       {{UserStep::Tab, "TabSheet2"},
        {UserStep::Text, "Edit_MWuli", "abc"},
        {UserStep::Click, "Btn_MConfirm"}},
       "'abc' is not a valid integer value"},
      {"a name too long",
       {{UserStep::Tab, "TabSheet2"},
        {UserStep::Entry, "ComboBox_CurPrsn", "", 650},
        {UserStep::Text, "Edit_Xing", "张飞虎"},
        {UserStep::Click, "Btn_MConfirm"}},
       "太长"},
      {"a name with a character neither set holds",
       {{UserStep::Tab, "TabSheet2"},
        {UserStep::Entry, "ComboBox_CurPrsn", "", 650},
        {UserStep::Text, "Edit_Ming", "한"},
        {UserStep::Click, "Btn_MConfirm"}},
       "不是简体中文字符"},
      {"an empty date box",
       {{UserStep::Tab, "TabSheet7"},
        {UserStep::Text, "Edit_Year", ""},
        {UserStep::Click, "Btn_Confirm"}},
       "无效时间"},
      {"money written as 1e3",
       {{UserStep::Tab, "TabSheet7"},
        {UserStep::Text, "Edit_Money", "1e3"},
        {UserStep::Click, "Btn_Confirm"}},
       "'1e3' is not a valid integer value"},
      {"a city's gold that is no integer",
       {{UserStep::Tab, "TabSheet4"},
        {UserStep::Text, "Edit_CityMoney", "x"},
        {UserStep::Click, "Btn_MConfirm4"}},
       "'x' is not a valid integer value"},
      {"an item's value that is no integer",
       {{UserStep::Tab, "TabSheet6"},
        {UserStep::Text, "Edit_ItemValue", "1.5"},
        {UserStep::Click, "Btn_MConfirm3"}},
       "'1.5' is not a valid integer value"},
      {"a fort's defence that is no integer",
       {{UserStep::Tab, "TabSheet3"},
        {UserStep::Text, "Edit_FortDef", "九"},
        {UserStep::Click, "Btn_MConfirm7"}},
       "'九' is not a valid integer value"},
      {"a new force without a ruler",
       {{UserStep::Tab, "TabSheet5"},
        {UserStep::Row, "ListBox_Force", "", -1},
        {UserStep::Entry, "ComboBox_ForceColor", "", 30},
        {UserStep::Click, "Btn_MConfirm6"}},
       factions::kNewForceNeedsRuler},
      {"a force without a colour",
       {{UserStep::Tab, "TabSheet5"},
        {UserStep::Row, "ListBox_Force", "", 0},
        {UserStep::Entry, "ComboBox_ForceColor", "", 0},
        {UserStep::Click, "Btn_MConfirm6"}},
       factions::kForceNeedsColour},
      {"a new corps without a force",
       {{UserStep::Tab, "TabSheet5"},
        {UserStep::Row, "ListBox_Group", "", -1},
        {UserStep::Entry, "ComboBox_GroupLeader", "", 30},
        {UserStep::Entry, "ComboBox_GroupForce", "", -1},
        {UserStep::Click, "Btn_MConfirm8"}},
       factions::kChooseCorpsForce},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    window_->Reload();  // every case starts from the file
    // Cleared after the reload and before the steps, so the check for an empty log below can't be
    // met by a message from an earlier case.
    dialogs_->Log.clear();
    // Taken before the first step, so choosing a tab, row or entry must leave the state alone too,
    // not just the refused click.
    const auto before = StateToJson(Game(), FileKind::Save, SaveVariant::A);
    Take(*this, c.Steps);
    // Ends the whole test when no message came, so later cases don't run; the EXPECT checks below
    // let the loop go on.
    ASSERT_FALSE(dialogs_->Log.isEmpty());
    EXPECT_TRUE(dialogs_->Log.join(u'\n').contains(QString::fromUtf8(c.Says)))
        << dialogs_->Log.join(u'\n').toStdString();
    // Catches a page that stores some of its fields before it reaches the bad one, even though its
    // message is right.
    EXPECT_EQ(StateToJson(Game(), FileKind::Save, SaveVariant::A), before);
  }
}

}  // namespace
}  // namespace kaldur
