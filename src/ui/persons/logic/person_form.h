#pragma once
// The person editor as a record without controls: an optional entry per drop-down (absent =
// nothing selected), the text of each edit box (empty = blank), three states per check box.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/logic/check.h"
#include "ui/persons/logic/person_fields.h"

namespace kaldur::persons {

using kit::Check;

struct PersonForm {
  int CurrentPerson = 0;             // the entry `ComboBox_CurPrsn` shows
  int EditSetSize = 0;               // persons selected when the page was loaded
  std::array<std::string, 3> Names;  // 姓, 名, 字 as the boxes show them
  std::array<std::optional<int>, kPersonComboCount> Combos;
  std::array<std::string, kPersonEditCount> Edits;
  std::array<Check, kSkillBoxCount> Skills{};
  std::optional<int> TroopType;
  std::array<std::string, kTroopEditCount> TroopFields;
  std::array<Check, kWeaponBoxCount> Weapons{};
  // `ComboBox_CurCity` after the 50 cities: one entry per field army, by its leader's number.
  std::vector<int> FieldArmyLeaders;

  // Access by control name, for the controls and for readable tests; the name must exist.
  std::optional<int>& Combo(std::string_view control);
  std::string& Edit(std::string_view control);  // person and troop edit boxes
  Check& Box(std::string_view control);         // skill and siege-weapon boxes
  const std::optional<int>& Combo(std::string_view control) const;
  const std::string& Edit(std::string_view control) const;
  Check Box(std::string_view control) const;
};

// The reset before every file load: no location or home city chosen, the abilities, years,
// portrait, biography, loyalty, merit, fame and service boxes emptied, every skill unchecked.
void ResetPersonForm(PersonForm& form);

}  // namespace kaldur::persons
