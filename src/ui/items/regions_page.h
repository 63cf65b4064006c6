#pragma once
// The regions page (TabSheet3): the 69 regions, one region's fortification, owner corps and
// defences.

#include <memory>

#include "ui/items/logic/region_page.h"
#include "ui/kit/editor_page.h"
#include "ui/kit/report_list.h"
#include "ui/kit/value_box.h"

namespace Ui {
class RegionsPage;
}

namespace kaldur {

class RegionsPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit RegionsPage(PageContext& context, QWidget* parent = nullptr);
  ~RegionsPage() override;

  void ResetPage() override { currentRegion_ = 0; }
  void BuildLists() override { BuildRegionList(); }
  void SelectFirstRecords() override;
  void RefreshLists() override;
  std::vector<PageRecord> Records() const override { return {{"region", currentRegion_}}; }
  void LoadPage() override;  // "撤销修改"

  void BuildRegionList();
  // After the corps rows changed: the corps cells and the corps box follow them; the list keeps
  // its order and what the user typed stays.
  void FollowCorpsRows();
  void ListView_FortSelectItem();
  void Btn_MConfirm7Click();
  void Btn_BestFortClick();

 private:
  items::RegionForm ReadForm() const;
  void ShowForm(const items::RegionForm& form);  // all but the corps box
  kit::ChoiceList CorpsChoices() const;
  int StoredCorps() const;

  std::unique_ptr<Ui::RegionsPage> ui_;
  kit::ReportTableModel model_;
  kit::ReportList* list_;
  kit::ValueBox corps_;
  int currentRegion_ = 0;  // the region the boxes show
};

}  // namespace kaldur
