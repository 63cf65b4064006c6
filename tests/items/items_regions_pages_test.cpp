// The items and regions pages through their widgets: hand-overs that find items through the rows
// in any sort order, the message of a hand-over without a person, and an edit of each page that
// reaches the saved file and changes nothing else.

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>

#include "cli/state_json.h"
#include "loaded_page_fixture.h"
#include "model/game_file.h"
#include "ui/items/items_page.h"
#include "ui/kit/report_table_model.h"

namespace kaldur {
namespace {

using ItemsRegionsTest = LoadedPageTest;

// Serves both as the entry picked in ComboBox_ItemSort and as the value compared with Item.Kind,
// so the test relies on that entry's index equalling the stored kind.
constexpr int kWine = 20;  // 酒

TEST_F(ItemsRegionsTest, HandOverByKindFindsItemsInAnySortOrder) {
  ShowTab("TabSheet6");
  // With this sort active a row's position no longer tells its item number, so every later lookup
  // has to go through RecordAt or RowOf.
  ClickHeader("ListView_Item", 5);  // 价值, largest first
  SelectRow("ListView_Item", 0);
  EXPECT_EQ(window_->PageAs<ItemsPage>(kit::PageId::Items).CurrentItem(),
            Model("ListView_Item").RecordAt(0));

  // Kept from before the click, so that the loop can check each item of another kind against the
  // owner it had.
  const auto owners = Game().Item.Owner;
  Find<QComboBox>("ComboBox_ItemOwner")->setCurrentIndex(300);
  Find<QComboBox>("ComboBox_ItemSort")->setCurrentIndex(kWine);
  Click("Btn_AllThisItem");
  int wines = 0;
  for (int item = 0; item < kItemCount; ++item) {
    if (Game().Item.Kind[item] == kWine) {
      ++wines;
      EXPECT_EQ(Game().Item.Owner[item], 300) << item;
      // RowOf turns the item number into its row under the current sort. Column 3 must already
      // show the new owner's name, which proves that the click refreshed the list as well as the
      // game.
      const auto& model = Model("ListView_Item");
      EXPECT_EQ(model.data(model.index(model.RowOf(item), 3), Qt::DisplayRole).toString(),
                Find<QComboBox>("ComboBox_Name")->itemText(300));
    } else {
      EXPECT_EQ(Game().Item.Owner[item], owners[item]) << item;
    }
  }
  // Without a single wine the loop would pass while testing no hand-over at all.
  EXPECT_GT(wines, 0) << "the demo save has wine";
}

TEST_F(ItemsRegionsTest, OwnerlessHandOverWithoutAPersonShowsItsMessage) {
  ShowTab("TabSheet6");
  const auto owners = Game().Item.Owner;
  // The entries before this one are the persons, 0 to kPersonCount - 1, so this index picks no
  // person.
  Find<QComboBox>("ComboBox_ItemOwner")->setCurrentIndex(kPersonCount);  // 无
  Click("Btn_OtherItem");
  // The whole log is compared, so a second message would fail the test too.
  EXPECT_EQ(dialogs_->Log, QStringList{QStringLiteral("message:请选择一个武将")});
  EXPECT_EQ(Game().Item.Owner, owners);
  EXPECT_FALSE(window_->IsModified());
}

TEST_F(ItemsRegionsTest, AnItemEditReachesTheSavedFileAndNothingElseChanges) {
  const auto before = Dump();
  ShowTab("TabSheet6");
  Select("ListView_Item", 5);
  // Picks whichever of 44 and 45 is not stored yet; an edit to the same value would leave the diff
  // empty.
  const int value = Game().Item.Value[5] == 44 ? 45 : 44;
  // If 44 is chosen, the box gets 300, and 300 - 256 = 44 is what the field keeps.
  Find<QLineEdit>("Edit_ItemValue")->setText(QString::number(value + 256));  // stored cut to 8 bits
  Click("Btn_MConfirm3");
  ASSERT_TRUE(dialogs_->Log.isEmpty()) << dialogs_->Log.join('\n').toStdString();
  const auto& model = Model("ListView_Item");
  EXPECT_EQ(model.data(model.index(model.RowOf(5), 5), Qt::DisplayRole).toString(),
            QString::number(value));
  window_->Menu_SaveClick();

  // The diff holds one operation per changed value, so a size of 1 shows that the save altered
  // nothing besides this field.
  const auto patch = nlohmann::ordered_json::diff(before, Dump());
  ASSERT_EQ(patch.size(), 1u) << patch.dump();
  EXPECT_EQ(patch[0]["path"], "/Item/5/Value");
  EXPECT_EQ(patch[0]["value"], value);
}

// A region whose fortification and corps each have their own entry, so that a confirm writes
// back only the defences.
int RegionShownAsStored(const GameState& game) {
  for (int region = 0; region < kRegionCount; ++region) {
    const RegionTable& r = game.Region;
    // Other facility numbers are shown as none and come back from a confirm as 255, which would
    // add an operation to the diff.
    const bool facility = r.Facility[region] < 5 || r.Facility[region] == 255;
    // The range check stands before the lookup, so that a corps number past the table never
    // indexes Force.
    const bool corps = r.Corps[region] == 255 ||
                       (r.Corps[region] < kCorpsCount && game.Corps.Force[r.Corps[region]] != 255);
    // Both defences must differ from the 5000 that the test writes, or the diff would have fewer
    // than two operations.
    if (facility && corps && r.Defence[region] != 5000 && r.MaxDefence[region] != 5000)
      return region;
  }
  return -1;
}

TEST_F(ItemsRegionsTest, ARegionEditReachesTheSavedFileAndNothingElseChanges) {
  const int region = RegionShownAsStored(Game());
  ASSERT_GE(region, 0);
  const auto before = Dump();
  ShowTab("TabSheet3");
  Select("ListView_Fort", region);
  const QString stored = Find<QLineEdit>("Edit_FortDef")->text();
  Click("Btn_BestFort");
  EXPECT_EQ(Find<QLineEdit>("Edit_FortDef")->text(), "5000");
  Click("Btn_MCancel7");  // "撤销修改" brings the stored value back
  EXPECT_EQ(Find<QLineEdit>("Edit_FortDef")->text(), stored);
  // The cancel put the stored text back, so the boxes have to be filled again before the confirm.
  Click("Btn_BestFort");
  Click("Btn_MConfirm7");
  ASSERT_TRUE(dialogs_->Log.isEmpty()) << dialogs_->Log.join('\n').toStdString();
  window_->Menu_SaveClick();

  const auto patch = nlohmann::ordered_json::diff(before, Dump());
  ASSERT_EQ(patch.size(), 2u) << patch.dump();
  const std::string prefix = "/Region/" + std::to_string(region) + "/";
  EXPECT_EQ(patch[0]["path"], prefix + "Defence");
  EXPECT_EQ(patch[1]["path"], prefix + "MaxDefence");
  for (const auto& op : patch) EXPECT_EQ(op["value"], 5000);
}

}  // namespace
}  // namespace kaldur
