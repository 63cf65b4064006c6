#pragma once
// A report list on a page: a table view over a ReportTableModel, its columns' widths, and the
// header click that sorts it by the list's sort state in EditorState.

#include <QObject>
#include <vector>

#include "model/editor_state.h"
#include "ui/kit/report_table_model.h"

class QTableView;

namespace kaldur::kit {

class ReportList final : public QObject {
  Q_OBJECT

 public:
  // `sort` is the list's entry of EditorState::SortState; it outlives the list.
  ReportList(QTableView* view, ReportColumns columns, SortKey& sort, int defaultColumnWidth);

  ReportTableModel& Model() { return model_; }
  const ReportTableModel& Model() const { return model_; }

  // New rows in record order; the header shows no sort arrow until the next click.
  void Rebuild(std::vector<ReportRow> rows);
  // A header click: the click rule on the sort state, the rows sorted, the arrow shown.
  void ColumnClick(int column);

 private:
  QTableView* view_;
  ReportTableModel model_;
  SortKey& sort_;
};

}  // namespace kaldur::kit
