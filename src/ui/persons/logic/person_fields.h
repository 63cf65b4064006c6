#pragma once
// The person editor's binding tables: which field each drop-down, edit box and check box shows,
// in the order the page stores them.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/fields.h"
#include "ui/kit/logic/bindings.h"
#include "ui/kit/logic/bound_tables.h"
#include "ui/persons/logic/person_entries.h"

namespace kaldur::persons {

using kit::BitBox;
using kit::BlankRule;
using kit::BoxGroup;
using kit::ComboField;
using kit::EditField;
using kit::EntryMap;

inline constexpr int kPersonComboCount = 25;
inline constexpr int kPersonEditCount = 18;
inline constexpr int kTroopEditCount = 3;
inline constexpr int kSkillBoxCount = 42;
inline constexpr int kWeaponBoxCount = 7;

// Drop-downs in storing order: 军团, 所在, 自宅, 身份, 生死, 性别, 家族 ... 寿尽.
const std::array<ComboField, kPersonComboCount>& PersonCombos();
// Edit boxes in storing order: 旗帜, 列传, 头像 ... 仕官起始.
const std::array<EditField, kPersonEditCount>& PersonEdits();
// The private troop: its kind, then 数量, 经验, 士气.
const ComboField& TroopTypeCombo();
const std::array<EditField, kTroopEditCount>& TroopEdits();
// `CB_S00`..`CB_S57`: box xy stands for byte x, bit 7-y of `Skills`; byte 5 has only two boxes.
const std::array<BitBox, kSkillBoxCount>& SkillBoxes();
// `CB_SB1`..`CB_SB7`: bits 0..6 of the private troop's `Weapons`; bit 7 has no box.
const std::array<BitBox, kWeaponBoxCount>& WeaponBoxes();
// The same boxes with the fields they address.
const BoxGroup& SkillBoxGroup();
const BoxGroup& WeaponBoxGroup();

// Every control the person editor's tables name: the name boxes, the drop-downs, the edit boxes
// and the check boxes.
kit::BoundTables PersonEditorTables();

// Index of a control in its table, or -1.
int PersonComboIndex(std::string_view control);
int PersonEditIndex(std::string_view control);
int TroopEditIndex(std::string_view control);
int SkillBoxIndex(std::string_view control);
int WeaponBoxIndex(std::string_view control);

}  // namespace kaldur::persons
