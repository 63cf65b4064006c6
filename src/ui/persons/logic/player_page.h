#pragma once
// The player page: the person the player controls, money, petitions, experience, battle
// records, the game date and the one-shot order to put spies into every city.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/editor_state.h"
#include "model/game_state.h"
#include "ui/kit/logic/bindings.h"
#include "ui/kit/logic/bound_tables.h"
#include "ui/kit/logic/confirm_outcome.h"

namespace kaldur::persons {

inline constexpr int kPlayerEditCount = 24;
// In storing order: 金钱, 陈情, the thirteen experience boxes, then 战斗, 一骑 and 舌战 each as
// 回数, 胜利, 连胜.
const std::array<kit::EditField, kPlayerEditCount>& PlayerEdits();
inline constexpr std::array<const char*, 3> kDateControls{"Edit_Year", "Edit_Month", "Edit_Day"};
// Every control the page's tables name: the edit boxes and the date boxes.
kit::BoundTables PlayerPageTables();

struct PlayerForm {
  int PlayerEntry = 0;  // `ComboBox_Player`: person n, 832 "无"
  std::array<std::string, kPlayerEditCount> Edits;
  std::array<std::string, 3> Date;  // year, month, day
  bool Spies = false;

  std::string& Edit(std::string_view control);  // also the three date boxes
  const std::string& Edit(std::string_view control) const;
};

PlayerForm LoadPlayerPage(const GameState& state, EditorState& editor);

// "玩家控制武将" and the player's entry of the numbered person list.
std::string PlayerGroupCaption(std::string_view numberedEntry);

// `ComboBox_PlayerChange`: the person shown changes at once, the state only with confirm.
// Answers the face number to show, none for "无".
std::optional<int> ChangePlayer(const GameState& state, EditorState& editor, int entry);

// An invalid date is told and the confirm goes on; a box without an integer stops it.
inline constexpr const char* kInvalidDateMessage = "无效时间";
kit::ConfirmOutcome ConfirmPlayerPage(const PlayerForm& form, GameState& state,
                                      EditorState& editor);

// "回到剧本开始": the date boxes show the start date.
void PutStartDate(const GameState& state, PlayerForm& form);
// "全满": high values in the boxes and the spy box checked; nothing is stored.
void FillFullValues(PlayerForm& form);

// The five usage hints, in order; the second is drawn in purple.
extern const std::array<const char*, 5> kPlayerHints;

}  // namespace kaldur::persons
