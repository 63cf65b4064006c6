#pragma once
// The corps half of the forces and corps page: the corps shown as a form record, the target
// list its policy offers, and the confirm that stores, creates or deletes a corps.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "ui/kit/logic/confirm_outcome.h"

namespace kaldur::factions {

struct CorpsForm {
  std::optional<int> Leader;  // `ComboBox_GroupLeader`: person n, 832 "无" (delete the corps)
  std::optional<int> Force;   // `ComboBox_GroupForce`: row of the existing forces; the entry
                              // after them keeps a reference to a force not in use
  std::optional<int> Policy;  // `ComboBox_GroupGuide`: "无", then policies 0..8
  std::optional<int> Target;  // `ComboBox_GroupAim`
};

// The corps at row `row` of the corps list (the "新建" row: no leader, no force, policy "无").
CorpsForm LoadCorpsForm(const GameState& state, int row);
// The form of the same corps after a command of the forces half, which may have made, deleted or
// moved forces: each box the user changed since `loaded` keeps what `shown` holds (a chosen
// force by its slot `chosenForce`, as long as a force is there), the others show `fresh`.
CorpsForm FollowCorpsForm(const GameState& state, const CorpsForm& shown, const CorpsForm& loaded,
                          const CorpsForm& fresh, std::optional<int> chosenForce);

// The target list for a policy entry, and the entry the corps at `row` selects in it (none for
// a `Target` of 255 or beyond the list).
struct TargetList {
  std::vector<std::string> Entries;
  std::optional<int> Selected;
};
TargetList FillTargetList(const GameState& state, int row, int policyEntry,
                          std::span<const std::string> forceRows);

// "确认修改" with the row selected in the corps list (none when nothing is selected).
kit::ConfirmOutcome ConfirmCorpsPage(GameState& state, const CorpsForm& form,
                                     std::optional<int> row);

inline constexpr const char* kCannotDeleteFirstCorps = "不能删除";
inline constexpr const char* kCannotDeleteFirstCorpsCaption = "删除第一军团请直接删除势力";
inline constexpr const char* kChooseCorps = "请先选择一个军团";
inline constexpr const char* kChooseCorpsLeader = "请选择军团长";
inline constexpr const char* kChooseCorpsForce = "请选择军团所属的势力";
inline constexpr const char* kNoCorpsSlot = "50个军团都已使用，不能再建立新军团";

}  // namespace kaldur::factions
