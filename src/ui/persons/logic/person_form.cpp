/*
 * Maps a control name to the slot of a `PersonForm` that holds its value: the binding tables give
 * the index, and the form's arrays are kept in table order. A name found in no table throws
 * instead of yielding a wrong slot. The reset uses the same lookups, so its name lists have to
 * agree with the tables.
 */
#include "ui/persons/logic/person_form.h"

#include <stdexcept>
#include <string>

namespace kaldur::persons {

namespace {

[[noreturn]] void NoSuchControl(std::string_view control) {
  throw std::out_of_range("no person editor control " + std::string(control));
}

constexpr const char* kResetCombos[] = {"ComboBox_CurCity", "ComboBox_HomeCity"};
constexpr const char* kResetEdits[] = {
    "Edit_MStory",  "Edit_MFace",      "Edit_MBornYear", "Edit_MDeadYear", "Edit_MTongshuai",
    "Edit_MWuli",   "Edit_MZhili",     "Edit_MZhengzhi", "Edit_MMeili",    "Edit_MZhongcheng",
    "Edit_MGongji", "Edit_MShengwang", "Edit_MShiguan"};

}  // namespace

// Whatever is not listed keeps its value, among it the names and the weapon boxes.
void ResetPersonForm(PersonForm& form) {
  for (const char* combo : kResetCombos) form.Combo(combo).reset();
  for (const char* edit : kResetEdits) form.Edit(edit).clear();
  form.Skills.fill(Check::Unchecked);
}

// The troop's kind has a member of its own, not a slot in `Combos`, so it is compared before the
// table lookup.
std::optional<int>& PersonForm::Combo(std::string_view control) {
  if (control == TroopTypeCombo().Control) return TroopType;
  const int index = PersonComboIndex(control);
  if (index < 0) NoSuchControl(control);
  return Combos[index];
}

std::string& PersonForm::Edit(std::string_view control) {
  if (const int index = PersonEditIndex(control); index >= 0) return Edits[index];
  if (const int index = TroopEditIndex(control); index >= 0) return TroopFields[index];
  NoSuchControl(control);
}

Check& PersonForm::Box(std::string_view control) {
  if (const int index = SkillBoxIndex(control); index >= 0) return Skills[index];
  if (const int index = WeaponBoxIndex(control); index >= 0) return Weapons[index];
  NoSuchControl(control);
}

// The cast lets both overloads share one lookup, which writes nothing itself.
const std::optional<int>& PersonForm::Combo(std::string_view control) const {
  return const_cast<PersonForm*>(this)->Combo(control);
}
const std::string& PersonForm::Edit(std::string_view control) const {
  return const_cast<PersonForm*>(this)->Edit(control);
}
Check PersonForm::Box(std::string_view control) const {
  return const_cast<PersonForm*>(this)->Box(control);
}

}  // namespace kaldur::persons
