#pragma once
// The person search page (TabSheet1): the person list `ListView_Prsn` with its search boxes and
// header sorting. Its selected rows are the person editor's edit set, and during a relation
// pick its double-click hands the chosen person back.

#include <QItemSelection>
#include <memory>
#include <optional>
#include <vector>

#include "ui/kit/editor_page.h"
#include "ui/kit/page_links.h"
#include "ui/kit/report_list.h"

class QLineEdit;

namespace Ui {
class PersonSearchPage;
}

namespace kaldur {

class PersonSearchPage final : public EditorPage, public kit::PersonSelection {
  Q_OBJECT

 public:
  explicit PersonSearchPage(PageContext& context, QWidget* parent = nullptr);
  ~PersonSearchPage() override;

  void ResetPage() override { ResetSearchBoxes(); }
  void BuildLists() override { BuildList(); }
  void SelectFirstRecords() override { SelectOnly(context_.Editor.CurrentPerson); }
  void RefreshLists() override;
  void PageShown() override;  // TabSheet1Show: keeps a pending pick

  // The persons of the selected rows, and the first of them in list order.
  std::vector<int> SelectedPersons() const override;
  std::optional<int> FirstSelectedPerson() const;
  int SelectedRowCount() const override;
  void SelectOnly(int person) override;

  void BuildList();  // also "刷新"
  void Btn_ReSearchClick();
  void Btn_SelectAllClick();
  void Btn_GoClick();  // also the list's double-click
  void ListView_PrsnColumnClick(int column);

  const kit::ReportTableModel& Model() const { return list_->Model(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ResetSearchBoxes();
  std::vector<kit::ReportRow> Rows() const;  // the listed persons as the state has them

  std::unique_ptr<Ui::PersonSearchPage> ui_;
  kit::ReportTableModel model_;
  kit::ReportList* list_;
  std::vector<QLineEdit*> abilityBoxes_;  // 统, 武, 智, 政, 魅
  // The selection a click on one of several selected rows narrowed to that row; a double-click
  // on the same row brings it back, so that it acts on all of them.
  QItemSelection selectionBeforeClick_;
  int clickedSelectedRow_ = -1;
};

}  // namespace kaldur
