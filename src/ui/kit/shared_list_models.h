#pragma once
// The one owner of the lists several pages show: the corps rows with the corps choosers'
// entries, and the field armies with the location entries. A pipeline step sets each list;
// pages read the texts or show the models in their drop-downs, and hear when the corps rows
// change.

#include <QObject>
#include <QStringListModel>
#include <span>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "ui/core/load_pipeline.h"
#include "ui/core/person_selectors.h"
#include "ui/kit/logic/shared_lists.h"
#include "ui/kit/report_table_model.h"

namespace kaldur::kit {

class SharedListModels final : public QObject {
  Q_OBJECT

 public:
  const SharedListTexts& Texts() const { return texts_; }
  // "无", then the corps rows: the entries of every corps chooser.
  QStringListModel& CorpsChoices() { return corpsChoices_; }
  // The 50 cities, one entry per field army, then "未知".
  QStringListModel& Locations() { return locations_; }

  // The armies page's city list, filled right after the cities page's list.
  ReportTableModel& ArmyCities() { return armyCities_; }

  void SetPlainNames(std::vector<std::string> names) { texts_.PlainNames = std::move(names); }
  void SetCorpsRows(std::vector<std::string> rows);
  void SetFieldArmies(std::vector<int> leaders, std::span<const std::string> plainNames);

 signals:
  // The corps rows were rebuilt: pages that show a corps refresh their cells and boxes.
  void CorpsRowsChanged();

 private:
  SharedListTexts texts_;
  QStringListModel corpsChoices_;
  QStringListModel locations_;
  ReportTableModel armyCities_{ArmyCityColumns(), nullptr};
};

}  // namespace kaldur::kit
