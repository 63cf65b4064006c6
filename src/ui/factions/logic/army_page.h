#pragma once
// The armies page: the field-army and unit lists, one field army and one unit as form records,
// the confirm that stores a unit, attaches a free unit to a field army and changes or dissolves
// its leadership, and the six reinforcement presets.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "model/file_kind.h"
#include "model/game_state.h"
#include "ui/kit/logic/bound_tables.h"
#include "ui/kit/logic/check.h"
#include "ui/kit/logic/confirm_outcome.h"
#include "ui/kit/logic/report_list.h"

namespace kaldur::factions {

inline constexpr int kNoFieldArmy = kPersonCount;  // no field army chosen
inline constexpr int kNoUnit = -1;                 // no unit chosen

// What the armies page has chosen: a city's garrison or a field army, never both, and a unit.
struct ArmyRecords {
  int City = kCityCount;  // none: kCityCount
  int FieldArmy = kNoFieldArmy;
  int Unit = kNoUnit;
};

// `ListView_ArmyOutCast`: 编号, 将领, 军团, 金钱, 兵粮, 坐标X, 坐标Y. `ListView_Army`: 编号, 兵种,
// 兵力, 经验, 士气.
kit::ReportColumns FieldArmyColumns();
kit::ReportColumns UnitColumns();

kit::ReportRow FieldArmyRow(const GameState& state, std::span<const std::string> corpsRows,
                            std::span<const std::string> plainNames, int leader);
// One row per field army, in leader order.
std::vector<kit::ReportRow> FieldArmyRows(const GameState& state,
                                          std::span<const std::string> corpsRows,
                                          std::span<const std::string> plainNames);

kit::ReportRow UnitRow(const GameState& state, int unit);
// The row that offers free unit `unit` to the field army: 新建, 0, 0, 0.
kit::ReportRow NewUnitRow(int unit);
bool IsNewUnitRow(const kit::ReportRow& row);
// The lowest field unit (1000 and up) that serves nobody and that a file of `kind` holds; -1 when
// there is none.
int LowestFreeUnit(const GameState& state, FileKind kind);

// The unit list of the chosen city or field army, with the "新建" row of a field army in a file
// of `kind`; sets the chosen unit as listing does. Nothing when a field army is chosen while a
// city unit is (the list then stays as it is).
std::optional<std::vector<kit::ReportRow>> UnitRows(const GameState& state, ArmyRecords& chosen,
                                                    FileKind kind);

inline constexpr int kFieldArmyEditCount = 6;
inline constexpr int kUnitEditCount = 3;
inline constexpr int kWeaponCount = 7;

struct FieldArmyForm {
  std::optional<int> Leader;  // `ComboBox_ArmyLeader`: person n, 832 "无" (dissolve)
  std::array<std::string, kFieldArmyEditCount> Edits;  // 坐标X, 坐标Y, 金钱, 兵粮, 出发X, 出发Y
};
struct UnitForm {
  std::optional<int> TroopType;  // `ComboBox_ArmyBingzhong`: "无", then types 0..13
  std::array<std::string, kUnitEditCount> Edits;   // 兵数, 经验, 士气
  std::array<kit::Check, kWeaponCount> Weapons{};  // `CB_AB1`..`CB_AB7`
};
// The controls of the two forms, in form order.
extern const std::array<const char*, kFieldArmyEditCount> kFieldArmyEditControls;
extern const std::array<const char*, kUnitEditCount> kUnitEditControls;
extern const std::array<const char*, kWeaponCount> kWeaponControls;
// Every control the page's tables and control lists name: the field army's and the unit's edit
// boxes, the troop type and the weapon boxes.
kit::BoundTables ArmyPageTables();

FieldArmyForm LoadFieldArmyForm(const GameState& state, int leader);
UnitForm LoadUnitForm(const GameState& state, int unit);

// What the lists have selected when "确认修改" is pressed.
struct ArmySelection {
  std::optional<int> Unit;       // the selected unit row's number
  bool UnitIsNewRow = false;     // that row is the "新建" row
  std::optional<int> FieldArmy;  // the selected field-army row's leader
  bool FieldArmyListed = true;   // the field army has its row in the list
  std::vector<int> ListedUnits;  // every unit the unit list shows
};
// Stores the unit, then the field army; sets the chosen unit and field army. Bit 7 of the
// unit's `Weapons` has no box and keeps its value. Only a field unit (1000 and up) joins a field
// army: a "新建" row that names a city unit is refused and nothing is stored.
kit::ConfirmOutcome ConfirmArmyPage(GameState& state, ArmyRecords& chosen, const UnitForm& unit,
                                    const FieldArmyForm& army, const ArmySelection& selection);
inline constexpr const char* kNewUnitNotInTheField = "只有1000号以上的野战部队可以编入军势";

// The random troop types of the presets, from a generator the page owns: tests seed it, the
// program seeds it from the clock.
class TroopDice {
 public:
  explicit TroopDice(uint32_t seed) : engine_(seed) {}
  int Roll(int count) { return static_cast<int>(engine_() % static_cast<uint32_t>(count)); }

 private:
  std::mt19937 engine_;
};

enum class GarrisonPreset { Medium, Strong, BasicEverywhere, StrongEverywhere };
// "城增强(中)", "城增强(强)" on city c (nothing when c is no city); the two all-city presets on
// every city a corps owns (c is not used).
void StrengthenGarrison(GameState& state, GarrisonPreset preset, int city, TroopDice& dice);
// "部队增强" on a unit; nothing for none.
void StrengthenUnit(GameState& state, int unit);
// "军势增强" on the field army of `leader`: its units and its money and food. Answers the last
// unit it changed.
std::optional<int> StrengthenFieldArmy(GameState& state, int leader, TroopDice& dice);

}  // namespace kaldur::factions
