#pragma once
// A report list's rows for a table view: the cells of the page logic's rows under a columns
// table, in list order. Sorting reorders the rows and keeps the selection.

#include <QAbstractTableModel>
#include <vector>

#include "ui/kit/logic/report_list.h"

namespace kaldur::kit {

class ReportTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  ReportTableModel(ReportColumns columns, QObject* parent);

  // New rows, in record order.
  void Rebuild(std::vector<ReportRow> rows);
  // New cells for the same records: the rows stay where they stand (and selected).
  void Refresh(std::vector<ReportRow> rows);
  // Puts the rows in the order of the sort column and direction.
  void Sort(SortKey key);
  // Replaces the row of `record` where it stands (the new row may be another record's); false
  // when the record has no row.
  bool ReplaceRow(int record, ReportRow row);
  // A row after the others, and the row of a record taken out.
  void AppendRow(ReportRow row);
  bool RemoveRecord(int record);
  // The row of a record, or none.
  const ReportRow* Row(int record) const;

  ReportColumns Columns() const { return columns_; }
  int RecordAt(int row) const { return rows_[order_[row]].Record; }
  int RowOf(int record) const;  // -1 when the record has no row

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  ReportColumns columns_;
  std::vector<ReportRow> rows_;  // in record order
  std::vector<int> order_;       // list row -> index into rows_
};

}  // namespace kaldur::kit
