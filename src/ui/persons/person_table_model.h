#pragma once
// The rows of the person search list `ListView_Prsn` for a table view: 22 columns of text over
// the page logic's rows, in list order. Sorting reorders the rows and keeps the selection.

#include <vector>

#include <QAbstractTableModel>

#include "ui/persons/logic/person_list.h"

namespace kaldur {

class PersonTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // New rows, in person order.
  void Rebuild(std::vector<persons::PersonRow> rows);
  // Puts the rows in the order of the sort column and direction.
  void Sort(SortKey key);

  int PersonAt(int row) const { return rows_[order_[row]].Person; }
  int RowOf(int person) const;  // -1 when the person has no row

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<persons::PersonRow> rows_;  // in person order
  std::vector<int> order_;                // list row -> index into rows_
};

}  // namespace kaldur
