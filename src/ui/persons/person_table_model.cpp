/*
 * Shows person rows as a flat table in a changeable order. rows_ holds the records as Rebuild
 * received them, and order_ maps a table row to its record, so Sort moves only numbers and cell
 * lookups go through order_.
 */
#include "ui/persons/person_table_model.h"

#include <numeric>

namespace kaldur {

using persons::PersonColumns;

void PersonTableModel::Rebuild(std::vector<persons::PersonRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  order_.resize(rows_.size());
  std::iota(order_.begin(), order_.end(), 0);
  endResetModel();
}

void PersonTableModel::Sort(SortKey key) {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<int> newOrder = persons::SortedRowOrder(rows_, key);
  // Inverts newOrder: for {2, 0, 1} record 2 goes to row 0, record 0 to row 1 and record 1 to row
  // 2, which gives {1, 2, 0}.
  std::vector<int> newRowOf(rows_.size());
  for (std::size_t row = 0; row < newOrder.size(); ++row) newRowOf[newOrder[row]] = static_cast<int>(row);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& index : before)
    after.append(this->index(newRowOf[order_[index.row()]], index.column()));
  // Replaced only now, because the loop above needs the old order to find each index's record;
  // selections then follow their persons.
  order_ = std::move(newOrder);
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int PersonTableModel::RowOf(int person) const {
  // Answers the table row, not the record's place in rows_, and -1 for a person not listed.
  for (std::size_t row = 0; row < order_.size(); ++row)
    if (rows_[order_[row]].Person == person) return static_cast<int>(row);
  return -1;
}

int PersonTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int PersonTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : persons::kPersonColumnCount;
}

QVariant PersonTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return QString::fromStdString(rows_[order_[index.row()]].Cells[index.column()]);
}

QVariant PersonTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  return QString::fromUtf8(PersonColumns()[section].Caption);
}

}  // namespace kaldur
