#pragma once
// The entries of one family of person selectors. Every combo box of the family shows the same
// model, so the fourteen selectors hold three lists of 833 texts instead of fourteen.

#include <QAbstractListModel>
#include <QStringList>

namespace kaldur {

class PersonListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit PersonListModel(QStringList entries, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const QString& Entry(int row) const { return entries_[row]; }

  // Rewrites the entries from `first` on with `texts`, telling the views once.
  void SetEntries(int first, const QStringList& texts);

 private:
  QStringList entries_;
};

}  // namespace kaldur
