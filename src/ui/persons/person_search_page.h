#pragma once
// The person search page (TabSheet1): the person list `ListView_Prsn` with its search boxes and
// header sorting. Its selected rows are the person editor's edit set, and during a relation
// pick its double-click hands the chosen person back.

#include <memory>
#include <optional>
#include <vector>

#include <QItemSelection>

#include "ui/editor_page.h"
#include "ui/persons/person_table_model.h"

namespace Ui {
class PersonSearchPage;
}

namespace kaldur {

class PersonSearchPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit PersonSearchPage(PageContext& context, QWidget* parent = nullptr);
  ~PersonSearchPage() override;

  void Plug(LoadPipeline& pipeline) override;
  void PageShown() override;  // TabSheet1Show: keeps a pending pick

  // The persons of the selected rows, and the first of them in list order.
  std::vector<int> SelectedPersons() const;
  std::optional<int> FirstSelectedPerson() const;
  int SelectedRowCount() const;
  // Selects the row of `person` and no other (none if it has no row).
  void SelectOnly(int person);

  void BuildList();  // also "刷新"
  void Btn_ReSearchClick();
  void Btn_SelectAllClick();
  void Btn_GoClick();  // also the list's double-click
  void ListView_PrsnColumnClick(int column);

  const PersonTableModel& Model() const { return model_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ResetSearchBoxes();

  std::unique_ptr<Ui::PersonSearchPage> ui_;
  PersonTableModel model_;
  // The selection a click on one of several selected rows narrowed to that row; a double-click
  // on the same row brings it back, so that it acts on all of them.
  QItemSelection selectionBeforeClick_;
  int clickedSelectedRow_ = -1;
};

}  // namespace kaldur
