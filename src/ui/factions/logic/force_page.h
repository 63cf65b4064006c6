#pragma once
// The forces half of the forces and corps page: the force shown as a form record, its relation
// rows, the relation commands, the colour exchange and the confirm that stores, creates, moves
// or deletes a force.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "ui/kit/logic/bound_tables.h"
#include "ui/kit/logic/confirm_outcome.h"

namespace kaldur::factions {

// The page's boxes. A box without a selection, or an empty edit box, leaves its field alone.
struct ForceForm {
  std::optional<int> Ruler;      // `ComboBox_ForceKing`: person n, 832 "无" (delete the force)
  std::optional<int> Title;      // `ComboBox_ForceDegree`
  std::optional<int> StateName;  // `ComboBox_ForceName`
  std::optional<int> Host;       // `ComboBox_ForceHost`: "无", then the force rows
  std::optional<int> Wandering;  // `ComboBox_ForceOutCast`
  std::optional<int> City;       // `ComboBox_OutCastCity`
  std::optional<int> Colour;     // `ComboBox_ForceColor`: "--", then slots 0..49
  std::string Money;             // `Edit_OutCastMoney`
  std::string Food;              // `Edit_OutCastFood`
};

// Every control the forces and corps page's tables name: the force's drop-downs and its ruler's
// money and food. The corps half binds no field through a table.
kit::BoundTables ForcePageTables();

// Row `row` of the force list (its last row, one past the forces, is "新建").
ForceForm LoadForceForm(const GameState& state, int row);
// The form after a command of the corps half: each box the user changed since `loaded` keeps
// what `shown` holds, the others show `fresh` (the force list keeps its rows meanwhile).
ForceForm FollowForceForm(const ForceForm& shown, const ForceForm& loaded, const ForceForm& fresh);

// The relation list for the force at `row`: one row per existing force, its name from
// `forceRows`, then "(value)" and "=同盟=" for an ally; names alone on the "新建" row.
std::vector<std::string> RelationRows(const GameState& state,
                                      std::span<const std::string> forceRows, int row);

// Choosing relation row `relationRow`: the value and alliance the edit box and check box show;
// nothing when either row names no force.
struct RelationShown {
  std::string Value;
  bool Allied = false;
};
std::optional<RelationShown> ShowRelation(const GameState& state, int row, int relationRow);

// "修改": the relation of the shown force towards the chosen one and their alliance. Nothing
// happens unless both rows name forces; a non-integer stops with the conversion message.
kit::ConfirmOutcome StoreRelation(GameState& state, int row, int relationRow,
                                  const std::string& value, bool allied);
// "友好全满" and "全部同盟" on the shown force; nothing on the "新建" row.
void FillRelationsAt(GameState& state, int row);
void AllyWithEveryoneAt(GameState& state, int row);

// "<--交换颜色-->" with the entries of the two exchange boxes.
kit::ConfirmOutcome ExchangeColours(GameState& state, std::optional<int> first,
                                    std::optional<int> second);

// "确认修改" on the force at `row`.
kit::ConfirmOutcome ConfirmForcePage(GameState& state, const ForceForm& form, int row);

inline constexpr const char* kColourTakenMessage = "此颜色已经有人使用";
inline constexpr const char* kColourTakenCaption = "请换一种颜色";
inline constexpr const char* kNewForceNeedsColour = "建立新势力，需选择一种颜色";
inline constexpr const char* kNewForceNeedsRuler = "建立新势力，需选择君主";
inline constexpr const char* kForceNeedsColour = "请为势力选择一种颜色";
inline constexpr const char* kNoCorpsSlotForForce = "50个军团都已使用，不能再建立新势力";
inline constexpr const char* kNoFirstCorps = "此势力没有第一军团，不能更换君主";
inline constexpr const char* kChooseTwoForces = "请选择两个势力";
inline constexpr const char* kChooseTwoForcesCaption = "交换势力";

}  // namespace kaldur::factions
