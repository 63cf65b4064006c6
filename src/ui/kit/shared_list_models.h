#pragma once
// The one owner of the lists several pages show: the corps rows with the corps choosers'
// entries, the field armies with the location entries, and the armies page's cities. The window
// sets each list after every read and every change of the state; pages read the texts or show
// the models in their drop-downs, and hear when the corps rows change.

#include <QComboBox>
#include <QObject>
#include <QPointer>
#include <QStringListModel>
#include <span>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "ui/core/person_selectors.h"
#include "ui/kit/logic/shared_lists.h"
#include "ui/kit/report_table_model.h"

namespace kaldur::kit {

class SharedListModels final : public QObject {
  Q_OBJECT

 public:
  const SharedListTexts& Texts() const { return texts_; }
  // The armies page's city list, filled right after the cities page's list.
  ReportTableModel& ArmyCities() { return armyCities_; }

  // A drop-down that shows the corps choices or the locations. When the list is rebuilt, the box
  // keeps the corps or location it showed, or shows none when that is no longer listed (Qt
  // would select the first entry, which a confirm would then store).
  void ShowCorpsChoices(QComboBox* box);
  void ShowLocations(QComboBox* box);

  void SetPlainNames(std::vector<std::string> names) { texts_.PlainNames = std::move(names); }
  // The corps rows of `state`'s corps in use, in slot order; says CorpsRowsChanged when they
  // differ from the rows before.
  void SetCorpsRows(const GameState& state, std::vector<std::string> rows);
  void SetFieldArmies(std::vector<int> leaders, std::span<const std::string> plainNames);

 signals:
  // The corps rows changed: pages that show a corps refresh their cells and boxes.
  void CorpsRowsChanged();

 private:
  // What each entry of a list stands for, and the boxes that show the list.
  struct Followers {
    std::vector<int> Values;
    std::vector<QPointer<QComboBox>> Boxes;
  };
  static void Refill(QStringListModel& model, Followers& followers, const QStringList& entries,
                     std::vector<int> values);

  SharedListTexts texts_;
  QStringListModel corpsChoices_;
  QStringListModel locations_;
  Followers corpsFollowers_;
  Followers locationFollowers_;
  ReportTableModel armyCities_{ArmyCityColumns(), nullptr};
};

}  // namespace kaldur::kit
