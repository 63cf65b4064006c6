#pragma once
// A form's drop-down whose entries stand for stored values (a corps, a force, a person). Qt
// selects the first entry of a list it refills, which a confirm would then store; a value box
// instead remembers the value it showed when its record was loaded. When its list is rebuilt, or
// a command changed the record's stored value under it, a box the user left alone shows the
// stored value again, and a box the user changed keeps the value chosen while the list still
// offers it.

#include <QComboBox>
#include <optional>

#include "ui/kit/logic/choice_list.h"

namespace kaldur::kit {

class ValueBox {
 public:
  // `choices` absent: the box's entries are its values (entry n stands for value n) and are
  // filled by someone else, such as a person selector's model.
  explicit ValueBox(QComboBox* box) : box_(box) {}

  QComboBox* Box() const { return box_; }

  // The record was loaded: the entries, and the stored value shown (none: no selection).
  void Load(const ChoiceList& choices, std::optional<int> stored);
  void Load(std::optional<int> stored);

  // The same record after a rebuilt list or a command that may have changed its stored value.
  void Follow(const ChoiceList& choices, std::optional<int> stored);
  void Follow(std::optional<int> stored);

  // The entry shown, for the form (none without a selection).
  std::optional<int> Entry() const;

 private:
  std::optional<int> ShownValue() const;
  void Fill(const ChoiceList& choices);
  void Show(std::optional<int> value);

  QComboBox* box_;
  std::optional<ChoiceList> choices_;
  std::optional<int> loaded_;  // the value shown when the record was loaded
};

}  // namespace kaldur::kit
