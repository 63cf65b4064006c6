/*
 * Feeds a table view from two vectors: rows_ holds the records, and order_ maps each list row to
 * an index into rows_. Sorting permutes order_ alone, and lookups by record go through RowOf,
 * which scans the list. Changes are announced with the matching begin and end calls or signals, so
 * that attached views stay in step.
 */
#include "ui/kit/report_table_model.h"

#include <numeric>

namespace kaldur::kit {

ReportTableModel::ReportTableModel(ReportColumns columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns) {}

void ReportTableModel::Rebuild(std::vector<ReportRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  order_.resize(rows_.size());
  std::iota(order_.begin(), order_.end(), 0);
  endResetModel();
}

void ReportTableModel::Refresh(std::vector<ReportRow> rows) {
  // The places are looked up before a row is moved, because RowOf reads the records in rows_ that
  // the later loop overwrites.
  std::vector<int> at;  // where each new row goes in rows_
  at.reserve(rows.size());
  for (const ReportRow& row : rows) {
    const int shown = RowOf(row.Record);
    // A record without a row, or a different number of rows, turns this into a reset, which drops
    // the sort order and the view's selection.
    if (shown < 0 || rows.size() != rows_.size()) return Rebuild(std::move(rows));
    at.push_back(order_[shown]);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) rows_[at[i]] = std::move(rows[i]);
  if (!rows_.empty())
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

void ReportTableModel::Sort(SortKey key) {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<int> newOrder = SortedRowOrder(columns_, rows_, key);
  // The inverse of newOrder, from rows_ index to new list row: with order_ {0, 1, 2} and newOrder
  // {2, 0, 1} it is {1, 2, 0}, so a selection on row 0 moves to row 1.
  std::vector<int> newRowOf(rows_.size());
  for (std::size_t row = 0; row < newOrder.size(); ++row)
    newRowOf[newOrder[row]] = static_cast<int>(row);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  // This loop reads the old order_, so the new order is stored after it.
  for (const QModelIndex& index : before)
    after.append(this->index(newRowOf[order_[index.row()]], index.column()));
  order_ = std::move(newOrder);
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool ReportTableModel::ReplaceRow(int record, ReportRow row) {
  const int shown = RowOf(record);
  if (shown < 0) return false;
  rows_[order_[shown]] = std::move(row);
  emit dataChanged(index(shown, 0), index(shown, columnCount() - 1), {Qt::DisplayRole});
  return true;
}

void ReportTableModel::AppendRow(ReportRow row) {
  const int at = rowCount();
  beginInsertRows({}, at, at);
  rows_.push_back(std::move(row));
  order_.push_back(static_cast<int>(rows_.size()) - 1);
  endInsertRows();
}

bool ReportTableModel::RemoveRecord(int record) {
  const int shown = RowOf(record);
  if (shown < 0) return false;
  beginRemoveRows({}, shown, shown);
  const int removed = order_[shown];
  rows_.erase(rows_.begin() + removed);
  order_.erase(order_.begin() + shown);
  // Erasing from rows_ moves the later records down by one: order_ {2, 0, 1} without list row 1 is
  // {2, 1}, which must become {1, 0}.
  for (int& index : order_)
    if (index > removed) --index;
  endRemoveRows();
  return true;
}

// The pointer goes into rows_, so it must not be kept across an append, a removal or a rebuild.
const ReportRow* ReportTableModel::Row(int record) const {
  const int shown = RowOf(record);
  return shown < 0 ? nullptr : &rows_[order_[shown]];
}

int ReportTableModel::RowOf(int record) const {
  for (std::size_t row = 0; row < order_.size(); ++row)
    if (rows_[order_[row]].Record == record) return static_cast<int>(row);
  return -1;
}

int ReportTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int ReportTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return QString::fromStdString(rows_[order_[index.row()]].Cells[index.column()]);
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  return QString::fromUtf8(columns_[section].Caption);
}

}  // namespace kaldur::kit
