/*
 * Refills the models that several drop-downs share and restores each box's selection by the value
 * it stood for, not by its position. The setters build the entries and a parallel vector of
 * values, return early when neither differs from before, and otherwise hand both to Refill.
 */
#include "ui/kit/shared_list_models.h"

#include <QStringList>
#include <algorithm>
#include <optional>

#include "model/queries.h"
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

void SharedListModels::ShowCorpsChoices(QComboBox* box) {
  box->setModel(&corpsChoices_);
  // Held as a QPointer, so a box destroyed before the next refill reads as null there and is
  // skipped.
  corpsFollowers_.Boxes.emplace_back(box);
}

void SharedListModels::ShowLocations(QComboBox* box) {
  box->setModel(&locations_);
  locationFollowers_.Boxes.emplace_back(box);
}

void SharedListModels::Refill(QStringListModel& model, Followers& followers,
                              const QStringList& entries, std::vector<int> values) {
  // Taken before the model is refilled, since setStringList resets the boxes' current entries. A
  // destroyed box still adds an empty value, which keeps this vector parallel to Boxes.
  std::vector<std::optional<int>> shown;
  for (const QComboBox* box : followers.Boxes) {
    const int entry = box ? box->currentIndex() : -1;
    shown.push_back(entry >= 0 && entry < static_cast<int>(followers.Values.size())
                        ? std::optional<int>(followers.Values[entry])
                        : std::nullopt);
  }
  followers.Values = std::move(values);
  model.setStringList(entries);
  for (std::size_t i = 0; i < followers.Boxes.size(); ++i) {
    QComboBox* box = followers.Boxes[i];
    if (!box) continue;
    int entry = -1;
    if (shown[i]) {
      // With old values {7, 3, 5} and new values {7, 5}, a box on entry 2 showed 5 and ends on
      // entry 1; a box that showed 3 ends with no selection.
      const auto at = std::find(followers.Values.begin(), followers.Values.end(), *shown[i]);
      if (at != followers.Values.end()) entry = static_cast<int>(at - followers.Values.begin());
    }
    box->setCurrentIndex(entry);
  }
}

void SharedListModels::SetCorpsRows(const GameState& state, std::vector<std::string> rows) {
  std::vector<int> values{kNoSlot};  // "无"
  for (std::size_t row = 0; row < rows.size(); ++row)
    values.push_back(CorpsAtRow(state, static_cast<int>(row)));
  // The values are compared too, because equal texts can stand for other corps. The first call
  // gets past this test, as Values starts empty and `values` holds at least kNoSlot.
  if (rows == texts_.CorpsRows && values == corpsFollowers_.Values) return;
  texts_.CorpsRows = std::move(rows);
  Refill(corpsChoices_, corpsFollowers_, ToQt(texts_.CorpsRows, kNoneEntry), std::move(values));
  // Sent last, so that listeners find the new texts and the boxes already restored.
  emit CorpsRowsChanged();
}

void SharedListModels::SetFieldArmies(std::vector<int> leaders,
                                      std::span<const std::string> plainNames) {
  texts_.FieldArmyLeaders = std::move(leaders);
  // The cities, then the field armies by their leaders (past the cities), then "未知".
  std::vector<int> values;
  for (int city = 0; city < kCityCount; ++city) values.push_back(city);
  for (const int leader : texts_.FieldArmyLeaders) values.push_back(kCityCount + leader);
  values.push_back(-1);
  QStringList entries = ToQt(LocationEntries(texts_.FieldArmyLeaders, plainNames));
  // The entries are compared as well, since a leader's new name changes a text and leaves the
  // values equal.
  if (values == locationFollowers_.Values && entries == locations_.stringList()) return;
  Refill(locations_, locationFollowers_, entries, std::move(values));
}

}  // namespace kaldur::kit
