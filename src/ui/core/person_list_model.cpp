/*
 * Serves a fixed-length list of texts to Qt views, giving the same text for display and editing;
 * entries can be rewritten in place but not added.
 */
#include "ui/core/person_list_model.h"

namespace kaldur {

PersonListModel::PersonListModel(QStringList entries, QObject* parent)
    : QAbstractListModel(parent), entries_(std::move(entries)) {}

int PersonListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant PersonListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= entries_.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return entries_[index.row()];
  return {};
}

void PersonListModel::SetEntries(int first, const QStringList& texts) {
  // With no texts, the last changed row below would come out as first - 1.
  if (texts.isEmpty()) return;
  // The range must lie inside the list, because indexing does not grow it.
  for (int i = 0; i < texts.size(); ++i) entries_[first + i] = texts[i];
  emit dataChanged(index(first), index(first + static_cast<int>(texts.size()) - 1),
                   {Qt::DisplayRole, Qt::EditRole});
}

}  // namespace kaldur
