/*
 * Shows each city's gold in a list, lets one amount be edited and writes it back to the game
 * state. The member city_ ties the parts together: a list selection sets it, LoadPage fills the
 * box for it and Confirm stores the box into it. The list rows are copies made by GoldRows, so
 * they need a rebuild, a refresh or a row replacement after the state changes. PagesWithTreasury
 * appends the page to the editor's registry.
 */
#include "treasury/treasury_page.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <array>

#include "ui/editor_pages.h"
#include "ui/kit/controls.h"
#include "ui/kit/logic/bindings.h"
#include "ui_treasury_page.h"

namespace kaldur::test {

namespace {

const kit::EditField kGold{
    .Control = "Edit_TreasuryGold", .Caption = "金钱", .Field = KALDUR_FIELD(City, Gold)};

constexpr kit::ReportColumn kColumns[] = {
    {.Caption = "编号",
     .Sort = kit::ColumnSort::RecordNumber,
     .FirstClickAscending = true,
     .Width = 40},
    {.Caption = "金钱", .Sort = kit::ColumnSort::Number, .FirstClickAscending = false, .Width = 80},
};

std::vector<kit::ReportRow> GoldRows(const GameState& state) {
  std::vector<kit::ReportRow> rows;
  for (int city = 0; city < kCityCount; ++city) {
    // Rows are added in city order, so index n holds city n; Confirm relies on this.
    kit::ReportRow& row = rows.emplace_back(kit::EmptyRow(kColumns, city));
    kit::SetNumber(row, 0, city);
    kit::SetNumber(row, 1, state.City.Gold[city]);
  }
  return rows;
}

}  // namespace

TreasuryPage::TreasuryPage(PageContext& context, QWidget* parent)
    : EditorPage(context, kTreasury, parent),
      ui_(std::make_unique<Ui::TreasuryPage>()),
      model_(kColumns, this) {
  ui_->setupUi(this);
  list_ = new kit::ReportList(ui_->ListView_Treasury, model_);
  connect(ui_->ListView_Treasury->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] {
            // Without a selected record, city_ and the box keep their last city.
            if (const auto city = list_->SelectedRecord()) {
              city_ = *city;
              LoadPage();
            }
          });
  connect(ui_->Btn_TreasuryConfirm, &QPushButton::clicked, this, &TreasuryPage::Confirm);
}

// Defaulted here, where Ui::TreasuryPage is complete, because unique_ptr cannot delete a type that
// the header only declares.
TreasuryPage::~TreasuryPage() = default;

void TreasuryPage::BuildLists() { list_->Rebuild(GoldRows(context_.Game)); }

void TreasuryPage::RefreshLists() { list_->Refresh(GoldRows(context_.Game)); }

void TreasuryPage::SelectFirstRecords() {
  city_ = 0;
  list_->SelectRecord(city_);
}

void TreasuryPage::LoadPage() {
  const std::vector<int> record{city_};
  ui_->Edit_TreasuryGold->setText(kit::Qt8(kit::ShownText(kGold, context_.Game, city_, record)));
  FormLoaded();
}

void TreasuryPage::Confirm() {
  kit::ConfirmOutcome outcome;
  const std::vector<int> record{city_};
  // A rejected text leaves through ReportOutcome, before StateChanged and the row update.
  if (!kit::StoreEdit(kGold, kit::Utf8(ui_->Edit_TreasuryGold->text()), context_.Game, record,
                      outcome))
    return kit::ReportOutcome(this, context_.Dialogs, outcome);
  StateChanged();
  model_.ReplaceRow(city_, GoldRows(context_.Game)[city_]);
}

kit::BoundTables TreasuryTables() { return {{"QLineEdit", {kGold.Control}}}; }

PageRegistry PagesWithTreasury() {
  // Static, so the list is built on the first call and lives on after it.
  static const std::vector<PageEntry> pages = [] {
    std::vector<PageEntry> rows(EditorPages().begin(), EditorPages().end());
    rows.push_back({.Id = kTreasury,
                    .Tab = "TabTreasury",
                    .Caption = "国库",
                    .Create = MakePage<TreasuryPage>,
                    .Tables = TreasuryTables});
    return rows;
  }();
  return pages;
}

}  // namespace kaldur::test
