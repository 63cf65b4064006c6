#pragma once
// A report list on a page: a table view over a ReportTableModel, its columns' widths, and the
// header click that sorts it by the list's sort state in EditorState.

#include <QObject>
#include <optional>
#include <vector>

#include "model/editor_state.h"
#include "ui/kit/report_table_model.h"

class QTableView;

namespace kaldur::kit {

class ReportList final : public QObject {
  Q_OBJECT

 public:
  // The width of a column whose table gives none.
  static constexpr int kDefaultColumnWidth = 50;

  // `list` names the list's sort state in `editor`; it and `model` (which may be a list another
  // page fills) outlive the list.
  ReportList(QTableView* view, ReportTableModel& model, EditorState& editor, SortedList list,
             int defaultColumnWidth = kDefaultColumnWidth);

  ReportTableModel& Model() { return model_; }
  const ReportTableModel& Model() const { return model_; }
  // The record of the first selected row, if a row is selected.
  std::optional<int> SelectedRecord() const;
  // Selects the row of `record` and no other, and shows it; false when it has no row.
  bool SelectRecord(int record);

  // New rows in record order; the header shows no sort arrow until the next click.
  void Rebuild(std::vector<ReportRow> rows);
  // A header click: the click rule on the sort state, the rows sorted, the arrow shown.
  void ColumnClick(int column);

 private:
  QTableView* view_;
  ReportTableModel& model_;
  SortKey& sort_;
};

}  // namespace kaldur::kit
