#pragma once
// The person editor's controls as data: which field each drop-down, edit box and check box
// shows, how a drop-down maps stored values to entries and back, and how it goes blank when
// several persons are edited at once. The tables run in the order the page stores them.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/fields.h"
#include "ui/persons/logic/fixed_lists.h"

namespace kaldur::persons {

// How a drop-down shows a stored value v, and what its entries store.
enum class EntryMap {
  Clamp,      // v below LastEntry shows as entry v, any other value as LastEntry; entry k stores k,
              // except that LastEntry stores LastStores when that is given
  Gender,     // v 0..1 shows as entry v, a larger value leaves the box blank; entry k stores k
  TroopType,  // v 0..13 shows as entry v+1, any other value as entry 0; entry 0 stores 255
  Corps,      // a corps slot shows as 1 + its row in the corps list, no corps as entry 0 "无"
  Location,   // cities, then the field armies, then "未知" (which stores nothing)
};

// When several persons are edited: Mapped goes blank when some member would show another entry;
// Raw goes blank when some member's stored value differs from the number of the entry shown.
enum class BlankRule { Mapped, Raw };

struct ComboField {
  const char* Control;
  const char* Caption;
  FieldRef Field;
  EntryMap Map;
  int LastEntry = 0;
  std::optional<uint32_t> LastStores;
  BlankRule Rule = BlankRule::Mapped;
  EntryList Entries;  // the fixed entries; empty for lists filled at run time
};

struct EditField {
  const char* Control;
  const char* Caption;
  FieldRef Field;
};

// One check box for one bit of a byte block.
struct BitBox {
  const char* Control;
  const char* Caption;
  int Byte;
  uint8_t Mask;
};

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

// Index of a control in its table, or -1.
int PersonComboIndex(std::string_view control);
int PersonEditIndex(std::string_view control);
int TroopEditIndex(std::string_view control);
int SkillBoxIndex(std::string_view control);
int WeaponBoxIndex(std::string_view control);

}  // namespace kaldur::persons
