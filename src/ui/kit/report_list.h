#pragma once
// A report list on a page: a table view over a ReportTableModel, its columns' widths, and the
// header click that sorts it by the list's own sort state, kept for the page's life.
//
// The columns' widths follow their contents, measured whenever rows change: a column keeps its
// designed width where that shows its widest cell and its caption (and the sort arrow) and the
// list has room, and widens where it does not. A list without that much room gives each column
// what its contents need and the width left over to its text columns; a list narrower still
// gives the other columns what they need and lets the text columns share the rest, the narrowest
// whole first. Only a list whose other columns alone are wider than it scrolls sideways, with
// every cell whole, and only if its designed widths made it scroll too.

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "ui/kit/report_table_model.h"

class QFontMetricsF;
class QTableView;

namespace kaldur::kit {

class ReportList final : public QObject {
  Q_OBJECT

 public:
  // The width of a column whose table gives none.
  static constexpr int kDefaultColumnWidth = 50;

  // `model` (which may be a list another page fills) outlives the list.
  ReportList(QTableView* view, ReportTableModel& model,
             int defaultColumnWidth = kDefaultColumnWidth);

  ReportTableModel& Model() { return model_; }
  const ReportTableModel& Model() const { return model_; }
  // The record of the first selected row, if a row is selected.
  std::optional<int> SelectedRecord() const;
  // Selects the row of `record` and no other, and shows it; false when it has no row.
  bool SelectRecord(int record);

  // New rows in record order; the header shows no sort arrow until the next click.
  void Rebuild(std::vector<ReportRow> rows);
  // The rows as the state has them now: the same records keep their order and selection; other
  // records rebuild the list, and the record selected before is selected again where it still
  // has a row. The record selected after, if any.
  std::optional<int> Refresh(std::vector<ReportRow> rows);
  // A header click: the click rule on the sort state, the rows sorted, the arrow shown.
  void ColumnClick(int column);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Rows `first` to `last` changed, or every row when `last` is before `first`.
  void RowsChanged(int first, int last);
  // The width of `text` in the list's font.
  qreal Advance(const QFontMetricsF& metrics, const QString& text);
  // The width the list's delegate needs to show `cell` whole, with the grid line beside it.
  int CellNeeds(const QModelIndex& cell);
  // The widths the cells of rows `first` to `last` need, added to the columns' needs.
  void MeasureRows(int first, int last);
  // The cells' needs measured afresh from every row.
  void MeasureAll();
  // The captions' needs, with and without the sort arrow.
  void MeasureCaptions();
  // The columns' widths from their cells' and captions' needs and the list's room.
  void FitColumns();
  // The width the columns share without a horizontal scroll bar.
  int Room() const;

  QTableView* view_;
  QWidget* viewport_ = nullptr;  // the view's viewport, watched for its size
  ReportTableModel& model_;
  SortKey sort_;
  std::vector<int> designed_;       // the columns table's widths
  std::vector<int> cells_;          // per column, the width its widest cell needs
  std::vector<qreal> widestTexts_;  // per column, the width of its widest cell's text
  std::vector<int> captions_;       // per column, the width its caption needs
  std::vector<int> arrowCaptions_;  // the same with the sort arrow
  bool stale_ = true;               // rows changed while the list was out of sight
  static constexpr int kRememberedTexts = 8192;
  QHash<QString, qreal> advances_;  // the widths of the texts measured
  QHash<QString, int> needs_;       // the widths cells of those texts need
};

}  // namespace kaldur::kit
