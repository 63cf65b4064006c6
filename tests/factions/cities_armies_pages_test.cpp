// The cities and armies pages through their widgets: the way from a city to its garrison, a city
// and a field army never chosen together, header clicks that sort, and an edit of each page that
// reaches the saved file and changes nothing else.

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <memory>
#include <numeric>

#include "cli/state_json.h"
#include "loaded_page_fixture.h"
#include "model/game_file.h"
#include "ui/factions/armies_page.h"
#include "ui/kit/report_table_model.h"

namespace kaldur {
namespace {

class CitiesArmiesTest : public LoadedPageTest {
 protected:
  QString CurrentTab() const {
    return Find<QTabWidget>("PageControl")->currentWidget()->objectName();
  }
};

TEST_F(CitiesArmiesTest, ACityButtonOpensItsGarrison) {
  ShowTab("TabSheet4");
  Select("ListView_City", 3);
  Click("Button3");
  EXPECT_EQ(CurrentTab(), "TabSheet8");
  EXPECT_EQ(SelectedRecords("ListView_ArmyCity"), std::vector<int>{3});
  std::vector<int> units(20);
  std::iota(units.begin(), units.end(), 60);
  EXPECT_EQ(Records("ListView_Army"), units);
  EXPECT_TRUE(Find<QPushButton>("Btn_CityArmyN")->isEnabled());
}

TEST_F(CitiesArmiesTest, ACityAndAFieldArmyAreNeverChosenTogether) {
  ShowTab("TabSheet8");
  const std::vector<int> armies = Records("ListView_ArmyOutCast");
  ASSERT_FALSE(armies.empty());

  Select("ListView_ArmyCity", 5);
  EXPECT_TRUE(SelectedRecords("ListView_ArmyOutCast").empty());
  EXPECT_TRUE(Find<QPushButton>("Btn_CityArmyS")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("Btn_SuperOutCast")->isEnabled());
  EXPECT_EQ(Records("ListView_Army").front(), 100);

  Select("ListView_ArmyOutCast", armies.front());
  EXPECT_TRUE(SelectedRecords("ListView_ArmyCity").empty());
  EXPECT_FALSE(Find<QPushButton>("Btn_CityArmyN")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("Btn_CityArmyS")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>("Btn_SuperOutCast")->isEnabled());
  EXPECT_EQ(Find<QComboBox>("ComboBox_ArmyLeader")->currentIndex(), armies.front());
  for (const int unit : Records("ListView_Army")) EXPECT_GE(unit, 1000);
  EXPECT_EQ(window_->PageAs<ArmiesPage>(kit::PageId::Armies).Chosen().City, 50);
}

// The armies page's city list, which the window keeps for the page: a change of the state keeps
// its order, a reload puts it back in number order.
TEST_F(CitiesArmiesTest, TheArmyCityListKeepsItsOrderThroughAChangeNotThroughAReload) {
  ShowTab("TabSheet8");
  ClickHeader("ListView_ArmyCity", 1);  // 城市
  const std::vector<int> sorted = Records("ListView_ArmyCity");
  ASSERT_FALSE(std::is_sorted(sorted.begin(), sorted.end()));
  ShowTab("TabSheet4");
  Click("Btn_SelMayor");
  ShowTab("TabSheet8");
  EXPECT_EQ(Records("ListView_ArmyCity"), sorted);
  window_->Reload();
  const std::vector<int> reloaded = Records("ListView_ArmyCity");
  EXPECT_TRUE(std::is_sorted(reloaded.begin(), reloaded.end()));
}

TEST_F(CitiesArmiesTest, HeaderClicksSortTheCityList) {
  ShowTab("TabSheet4");
  const auto population = [&](int city) { return Game().City.Population[city]; };
  ClickHeader("ListView_City", 5);  // 人口: largest first
  auto cities = Records("ListView_City");
  EXPECT_TRUE(std::is_sorted(cities.begin(), cities.end(),
                             [&](int a, int b) { return population(a) > population(b); }));
  ClickHeader("ListView_City", 5);
  cities = Records("ListView_City");
  EXPECT_TRUE(std::is_sorted(cities.begin(), cities.end(),
                             [&](int a, int b) { return population(a) < population(b); }));
  ClickHeader("ListView_City", 0);  // 编号: ascending on the first click
  cities = Records("ListView_City");
  EXPECT_TRUE(std::is_sorted(cities.begin(), cities.end()));
  ClickHeader("ListView_City", 5);
  window_->Reload();  // a rebuilt list is back in number order, the sort state kept
  cities = Records("ListView_City");
  EXPECT_TRUE(std::is_sorted(cities.begin(), cities.end()));
  ClickHeader("ListView_City", 5);  // on the kept sort column: the other direction
  cities = Records("ListView_City");
  EXPECT_TRUE(std::is_sorted(cities.begin(), cities.end(),
                             [&](int a, int b) { return population(a) < population(b); }));
}

// A city whose every stored value has its own entry, so that confirming writes back only what
// was typed (a directive past the list, for one, is stored back as 委任).
int CityShownAsStored(const GameState& game) {
  for (int city = 0; city < kCityCount; ++city) {
    const CityTable& c = game.City;
    const bool directive = c.Directive[city] <= 2 || c.Directive[city] == 255;
    const bool target = c.TargetCity[city] < kCityCount || c.TargetCity[city] == 0xFFFF;
    const bool governor = c.Governor[city] < kPersonCount || c.Governor[city] == 0xFFFF;
    if (directive && target && governor && c.Size[city] <= 3) return city;
  }
  return -1;
}

// 70000 typed for agriculture is stored as 4464; the population cell shows the stored value.
TEST_F(CitiesArmiesTest, ACityEditReachesTheSavedFileAndNothingElseChanges) {
  const int city = CityShownAsStored(Game());
  ASSERT_GE(city, 0);
  const auto before = Dump();
  ShowTab("TabSheet4");
  Select("ListView_City", city);
  Find<QLineEdit>("Edit_CityAgr")->setText(QStringLiteral("70000"));
  Click("Btn_MConfirm4");
  ASSERT_TRUE(dialogs_->Log.isEmpty()) << dialogs_->Log.join('\n').toStdString();
  window_->Menu_SaveClick();

  const auto patch = nlohmann::ordered_json::diff(before, Dump());
  ASSERT_EQ(patch.size(), 1u) << patch.dump();
  EXPECT_EQ(patch[0]["path"], "/City/" + std::to_string(city) + "/Agriculture");
  EXPECT_EQ(patch[0]["value"], 4464);

  Find<QLineEdit>("Edit_CityPop")->setText(QStringLiteral("70000"));
  Click("Btn_MConfirm4");
  const auto& model = Model("ListView_City");
  EXPECT_EQ(model.data(model.index(model.RowOf(city), 5), Qt::DisplayRole).toString(), "446400");
}

TEST_F(CitiesArmiesTest, AUnitEditReachesTheSavedFileAndNothingElseChanges) {
  const auto before = Dump();
  ShowTab("TabSheet8");
  Select("ListView_ArmyCity", 2);
  Select("ListView_Army", 41);
  Find<QLineEdit>("Edit_ArmyBingshu")->setText(QStringLiteral("1234"));
  Click("Btn_MConfirm5");
  ASSERT_TRUE(dialogs_->Log.isEmpty()) << dialogs_->Log.join('\n').toStdString();
  window_->Menu_SaveClick();

  const auto patch = nlohmann::ordered_json::diff(before, Dump());
  ASSERT_EQ(patch.size(), 1u) << patch.dump();
  EXPECT_EQ(patch[0]["path"], "/Unit/41/Soldiers");
  EXPECT_EQ(patch[0]["value"], 1234);
}

}  // namespace
}  // namespace kaldur
