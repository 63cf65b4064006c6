#include "ui/kit/shared_list_models.h"

#include <QStringList>

#include "ui/kit/logic/fixed_lists.h"

namespace kaldur::kit {

namespace {

QStringList ToQt(std::span<const std::string> texts, const char* first = nullptr) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(texts.size()) + 1);
  if (first) list.append(QString::fromUtf8(first));
  for (const std::string& text : texts) list.append(QString::fromStdString(text));
  return list;
}

}  // namespace

void SharedListModels::SetCorpsRows(std::vector<std::string> rows) {
  texts_.CorpsRows = std::move(rows);
  corpsChoices_.setStringList(ToQt(texts_.CorpsRows, kNoneEntry));
  emit CorpsRowsChanged();
}

void SharedListModels::SetFieldArmies(std::vector<int> leaders,
                                      std::span<const std::string> plainNames) {
  texts_.FieldArmyLeaders = std::move(leaders);
  locations_.setStringList(ToQt(LocationEntries(texts_.FieldArmyLeaders, plainNames)));
}

}  // namespace kaldur::kit
