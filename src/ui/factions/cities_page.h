#pragma once
// The cities page (TabSheet4): the city list, one city's size, owner, governor, development and
// goals, the development commands, the automatic choice of governors and the way to the city's
// garrison on the armies page. Choosing governors also refills the armies page's city list.

#include <memory>
#include <vector>

#include "ui/factions/logic/city_page.h"
#include "ui/kit/editor_page.h"
#include "ui/kit/report_list.h"
#include "ui/kit/value_box.h"

class QLineEdit;

namespace Ui {
class CitiesPage;
}

namespace kaldur {

class CitiesPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit CitiesPage(PageContext& context, QWidget* parent = nullptr);
  ~CitiesPage() override;

  void ResetPage() override { currentCity_ = 0; }
  void BuildLists() override { BuildCityLists(); }
  void SelectFirstRecords() override;
  void RefreshLists() override;
  void LoadPage() override;  // LoadCityPage; also "撤销修改"
  std::vector<PageRecord> Records() const override { return {{"city", currentCity_}}; }

  void BuildCityLists();
  // After the corps rows changed: the corps cells and the corps box follow them; the list keeps
  // its order and what the user typed stays.
  void FollowCorpsRows();
  void ListView_CitySelectItem();
  void Btn_MConfirm4Click();
  void Button_BestCityClick();
  void Btn_AllBestCityClick();
  void Btn_SelMayorClick();
  void OpenGarrison();  // "部队修改-->": the armies page on the city's garrison

 private:
  factions::CityListSources Sources() const;
  factions::CityForm ReadForm() const;
  void ShowForm(const factions::CityForm& form);  // all but the corps and governor boxes
  void LoadValueBoxes();

  std::unique_ptr<Ui::CitiesPage> ui_;
  kit::ReportTableModel model_;
  kit::ReportList* list_;
  std::vector<QLineEdit*> edits_;  // in the order of CityEdits()
  kit::ValueBox corps_;
  kit::ValueBox governor_;
  int currentCity_ = 0;  // the city the boxes show
};

}  // namespace kaldur
