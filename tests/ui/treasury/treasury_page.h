#pragma once
// A small page that lives only in the tests: the cities' gold in a list and one city's gold in a
// box. It is a row of the page registry and its own files, as a new page of the editor would be.

#include <memory>
#include <vector>

#include "ui/kit/editor_page.h"
#include "ui/kit/logic/bound_tables.h"
#include "ui/kit/page_registry.h"
#include "ui/kit/report_list.h"
#include "ui/kit/report_table_model.h"

namespace Ui {
class TreasuryPage;
}

namespace kaldur::test {

inline constexpr kit::PageId kTreasury{100};

class TreasuryPage final : public EditorPage {
  Q_OBJECT

 public:
  explicit TreasuryPage(PageContext& context, QWidget* parent = nullptr);
  ~TreasuryPage() override;

  void ResetPage() override { city_ = 0; }
  void BuildLists() override;
  void SelectFirstRecords() override;
  void LoadPage() override;
  std::vector<PageRecord> Records() const override { return {{"treasury city", city_}}; }

  void Confirm();

 private:
  void RefreshLists() override;

  std::unique_ptr<Ui::TreasuryPage> ui_;
  kit::ReportTableModel model_;
  kit::ReportList* list_;
  int city_ = 0;
};

kit::BoundTables TreasuryTables();

// The editor's pages with the treasury after them.
PageRegistry PagesWithTreasury();

}  // namespace kaldur::test
