#include "ui/kit/report_list.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

namespace kaldur::kit {

namespace {

// A report list's header never highlights a section. Qt's header sizes every section in bold, in
// case it is highlighted; this one measures a section in the font it is drawn in, so the bold
// face of the CJK font, several megabytes, is never loaded.
class ReportHeader final : public QHeaderView {
 public:
  explicit ReportHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setHighlightSections(false);
    setSectionsClickable(true);
  }

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override {
    ensurePolished();
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.fontMetrics = fontMetrics();
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (isSortIndicatorShown()) option.sortIndicator = QStyleOptionHeader::SortDown;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
  }
};

}  // namespace

ReportList::ReportList(QTableView* view, ReportTableModel& model, EditorState& editor,
                       SortedList list, int defaultColumnWidth)
    : QObject(view), view_(view), model_(model), sort_(editor.SortState[static_cast<int>(list)]) {
  view_->setHorizontalHeader(new ReportHeader(view_));
  view_->setModel(&model_);
  const ReportColumns columns = model_.Columns();
  QHeaderView* header = view_->horizontalHeader();
  header->setDefaultSectionSize(defaultColumnWidth);
  for (int column = 0; column < static_cast<int>(columns.size()); ++column)
    if (const int width = columns[column].Width) header->resizeSection(column, width);
  header->setSectionsClickable(true);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
  connect(header, &QHeaderView::sectionClicked, this, &ReportList::ColumnClick);
  // A rebuilt list is back in record order, whoever rebuilt it.
  connect(&model_, &QAbstractItemModel::modelReset, this,
          [this] { view_->horizontalHeader()->setSortIndicatorShown(false); });
}

void ReportList::Rebuild(std::vector<ReportRow> rows) { model_.Rebuild(std::move(rows)); }

std::optional<int> ReportList::SelectedRecord() const {
  const QModelIndexList rows = view_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  return model_.RecordAt(rows.front().row());
}

bool ReportList::SelectRecord(int record) {
  const int row = model_.RowOf(record);
  if (row < 0) return false;
  const QModelIndex index = model_.index(row, 0);
  view_->selectionModel()->select(index,
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  view_->scrollTo(index);
  return true;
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
