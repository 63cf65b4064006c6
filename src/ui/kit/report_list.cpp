#include "ui/kit/report_list.h"

#include <QHeaderView>
#include <QTableView>

namespace kaldur::kit {

ReportList::ReportList(QTableView* view, ReportColumns columns, SortKey& sort,
                       int defaultColumnWidth)
    : QObject(view), view_(view), model_(columns, this), sort_(sort) {
  view_->setModel(&model_);
  QHeaderView* header = view_->horizontalHeader();
  header->setDefaultSectionSize(defaultColumnWidth);
  for (int column = 0; column < static_cast<int>(columns.size()); ++column)
    if (const int width = columns[column].Width) header->resizeSection(column, width);
  header->setSectionsClickable(true);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
  connect(header, &QHeaderView::sectionClicked, this, &ReportList::ColumnClick);
}

void ReportList::Rebuild(std::vector<ReportRow> rows) {
  model_.Rebuild(std::move(rows));
  view_->horizontalHeader()->setSortIndicatorShown(false);  // back in record order
}

void ReportList::ColumnClick(int column) {
  sort_ = ClickedSort(model_.Columns(), sort_, column);
  model_.Sort(sort_);
  QHeaderView* header = view_->horizontalHeader();
  header->setSortIndicatorShown(true);
  header->setSortIndicator(
      column, ShowsAscending(model_.Columns(), sort_) ? Qt::AscendingOrder : Qt::DescendingOrder);
}

}  // namespace kaldur::kit
