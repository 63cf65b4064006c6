#pragma once
// The items page (TabSheet6): the 200 treasures, one item's kind, bonus, value, image and owner,
// and the three commands that hand items over to a person.

#include <memory>
#include <string>
#include <vector>

#include "ui/items/logic/item_page.h"
#include "ui/kit/editor_page.h"
#include "ui/kit/report_list.h"

namespace Ui {
class ItemsPage;
}

namespace kaldur {

class ItemsPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit ItemsPage(PageContext& context, QWidget* parent = nullptr);
  ~ItemsPage() override;

  void ResetPage() override { currentItem_ = 0; }
  void BuildLists() override { BuildItemList(); }
  void SelectFirstRecords() override;
  void RefreshLists() override;
  void LoadPage() override;  // "撤销修改"
  std::vector<PageRecord> Records() const override { return {{"item", currentItem_}}; }
  int CurrentItem() const { return currentItem_; }

  void BuildItemList();
  void ListView_ItemSelectItem();
  void Btn_MConfirm3Click();
  void Btn_AllThisItemClick();
  void Btn_AllItemClick();
  void Btn_OtherItemClick();

 private:
  items::ItemListSources Sources() const;
  items::ItemForm ReadForm() const;
  void ShowForm(const items::ItemForm& form);
  std::vector<int> ListedItems() const;
  void RefreshRows();

  std::unique_ptr<Ui::ItemsPage> ui_;
  kit::ReportTableModel model_;
  kit::ReportList* list_;
  std::vector<std::string> itemNames_;
  int currentItem_ = 0;  // the item the boxes show
};

}  // namespace kaldur
