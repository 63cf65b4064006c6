/*
 * Moves the player's data between the game state and a `PlayerForm`, and checks it on the way
 * back. `PlayerEdits` drives both directions: entry i of the table belongs to `Edits[i]`. The
 * chosen person travels separately, in `PlayerPersonShown`, which loading and `ChangePlayer` set
 * and confirming reads. The date has no table entry, since in a save it is worked out from the
 * start date and the elapsed time.
 */
#include "ui/persons/logic/player_page.h"

#include <stdexcept>

#include "model/current_date.h"
#include "ui/kit/logic/integer_text.h"

namespace kaldur::persons {

namespace {

// Years count as twelve months of 30 days, and elapsed time is stored in eighths of a day.
constexpr int kDaysPerYear = 360;
constexpr int kDaysPerMonth = 30;
constexpr int kEighthsPerDay = 8;
constexpr int kPlayerRecord = 0;  // the player's state is a table of one record

// "全满" fills these boxes with these texts.
struct Preset {
  // The preset covers `Count` consecutive entries of `PlayerEdits`, beginning with this control.
  std::string_view FirstControl;
  int Count;
  const char* Text;
};
// These runs depend on the table's order: 13 boxes from "农业" reach "水战", and 9 from "回数" cover the
// three battle, three duel and three debate boxes. An entry inserted or moved in the table changes
// what gets filled.
constexpr Preset kFullValues[] = {
    {"Edit_Money", 1, "888888"},
    {"Edit_ChenQing", 1, "0"},
    {"Edit_ExpNongye", 13, "9999"},
    {"Edit_BatHuishu", 9, "99"},
};

int EditIndex(std::string_view control) { return kit::IndexOf(PlayerEdits(), control); }

}  // namespace

const std::array<kit::EditField, kPlayerEditCount>& PlayerEdits() {
  static const std::array<kit::EditField, kPlayerEditCount> table{{
      {.Control = "Edit_Money", .Caption = "金钱", .Field = KALDUR_FIELD(PlayerState, Gold)},
      {.Control = "Edit_ChenQing",
       .Caption = "陈情",
       .Field = KALDUR_FIELD(PlayerState, Petitions)},
      {.Control = "Edit_ExpNongye",
       .Caption = "农业",
       .Field = KALDUR_FIELD(PlayerState, AgricultureExp)},
      {.Control = "Edit_ExpShangye",
       .Caption = "商业",
       .Field = KALDUR_FIELD(PlayerState, CommerceExp)},
      {.Control = "Edit_ExpXiugai",
       .Caption = "修筑",
       .Field = KALDUR_FIELD(PlayerState, ConstructionExp)},
      {.Control = "Edit_ExpJimou",
       .Caption = "计谋",
       .Field = KALDUR_FIELD(PlayerState, StratagemExp)},
      {.Control = "Edit_ExpDiebao",
       .Caption = "谍报",
       .Field = KALDUR_FIELD(PlayerState, EspionageExp)},
      {.Control = "Edit_ExpJishu",
       .Caption = "技术",
       .Field = KALDUR_FIELD(PlayerState, TechnologyExp)},
      {.Control = "Edit_ExpZhian",
       .Caption = "治安",
       .Field = KALDUR_FIELD(PlayerState, PublicOrderExp)},
      {.Control = "Edit_ExpXianshu",
       .Caption = "仙术",
       .Field = KALDUR_FIELD(PlayerState, SorceryExp)},
      {.Control = "Edit_ExpJiusheng",
       .Caption = "交杯",
       .Field = KALDUR_FIELD(PlayerState, DrinkingExp)},
      {.Control = "Edit_ExpGongbing",
       .Caption = "弓兵",
       .Field = KALDUR_FIELD(PlayerState, ArcherExp)},
      // The page shows the infantry box beside the label "骑兵" and the cavalry box beside "步兵".
      {.Control = "Edit_ExpBubing",
       .Caption = "骑兵",
       .Field = KALDUR_FIELD(PlayerState, InfantryExp)},
      {.Control = "Edit_ExpQibing",
       .Caption = "步兵",
       .Field = KALDUR_FIELD(PlayerState, CavalryExp)},
      {.Control = "Edit_ExpShuizhan",
       .Caption = "水战",
       .Field = KALDUR_FIELD(PlayerState, NavalExp)},
      {.Control = "Edit_BatHuishu",
       .Caption = "回数",
       .Field = KALDUR_FIELD(PlayerState, BattleCount)},
      {.Control = "Edit_BatShengli",
       .Caption = "胜利",
       .Field = KALDUR_FIELD(PlayerState, BattleWins)},
      {.Control = "Edit_BatLiansheng",
       .Caption = "连胜",
       .Field = KALDUR_FIELD(PlayerState, BattleStreak)},
      {.Control = "Edit_FitHuishu",
       .Caption = "回数",
       .Field = KALDUR_FIELD(PlayerState, DuelCount)},
      {.Control = "Edit_FitShengli",
       .Caption = "胜利",
       .Field = KALDUR_FIELD(PlayerState, DuelWins)},
      {.Control = "Edit_FitLiansheng",
       .Caption = "连胜",
       .Field = KALDUR_FIELD(PlayerState, DuelStreak)},
      {.Control = "Edit_QurHuishu",
       .Caption = "回数",
       .Field = KALDUR_FIELD(PlayerState, DebateCount)},
      {.Control = "Edit_QurShengli",
       .Caption = "胜利",
       .Field = KALDUR_FIELD(PlayerState, DebateWins)},
      {.Control = "Edit_QurLiansheng",
       .Caption = "连胜",
       .Field = KALDUR_FIELD(PlayerState, DebateStreak)},
  }};
  return table;
}

kit::BoundTables PlayerPageTables() {
  return {{"QLineEdit", kit::ControlsOf(PlayerEdits(), kDateControls)}};
}

const std::array<const char*, 5> kPlayerHints{
    "使用提示：1、\"确认修改\"之后再选择\"保存存档\"，方可使修改生效。",
    "2、在选择武将时，双击对应的紫色文字，可以按详细内容查询。",
    "3、此修改器可修改存档和剧本。修改剧本时，对不属于剧本的数据进行的修改无效。",
    "4、利用武将修改中的“所有 日文-->中文”功能可以将日文版存档中的新武将姓名转为中文",
    "5、特殊人物的属性项目少于普通武将，所以对其某些属性的修改是无效的。",
};

// The date boxes are not in the table because no single field stands behind each of them, so they
// are looked up by name after it.
std::string& PlayerForm::Edit(std::string_view control) {
  if (const int index = EditIndex(control); index >= 0) return Edits[index];
  for (int i = 0; i < 3; ++i)
    if (control == kDateControls[i]) return Date[i];
  throw std::out_of_range("no player page control " + std::string(control));
}

const std::string& PlayerForm::Edit(std::string_view control) const {
  return const_cast<PlayerForm*>(this)->Edit(control);
}

PlayerForm LoadPlayerPage(const GameState& state, EditorState& editor) {
  const PlayerStateRecord& player = state.PlayerState;
  PlayerForm form;
  // A number beyond the persons selects the entry after the last one, "无". `PlayerPersonShown`
  // keeps the raw number, which confirming then leaves unwritten.
  form.PlayerEntry = std::min<int>(player.PlayerPerson, kPersonCount);
  editor.PlayerPersonShown = player.PlayerPerson;
  const GameDate date = CurrentDate(player, editor.Kind);
  form.Date = {std::to_string(date.Year), std::to_string(date.Month), std::to_string(date.Day)};
  form.Spies = editor.SpiesEverywhere;
  for (int i = 0; i < kPlayerEditCount; ++i)
    form.Edits[i] = kit::ShownText(PlayerEdits()[i], state, kPlayerRecord, {});
  return form;
}

std::string PlayerGroupCaption(std::string_view numberedEntry) {
  return "玩家控制武将" + std::string(numberedEntry);
}

// Only the editor's selection changes here; the game state gets the new person on confirming. An
// entry that names nobody has no portrait to return.
std::optional<int> ChangePlayer(const GameState& state, EditorState& editor, int entry) {
  editor.PlayerPersonShown = entry;
  if (entry < 0 || entry >= kPersonCount) return std::nullopt;
  return state.Person.Face[entry];
}

// The steps take effect in order, and an early return keeps what was already written. A date box
// without an integer stops after the player's person is stored, but before the date, the spies and
// the edit boxes.
kit::ConfirmOutcome ConfirmPlayerPage(const PlayerForm& form, GameState& state,
                                      EditorState& editor) {
  kit::ConfirmOutcome outcome;
  PlayerStateRecord& player = state.PlayerState;
  // "无" names nobody: the player keeps the person it has.
  if (editor.PlayerPersonShown >= 0 && editor.PlayerPersonShown < kPersonCount)
    player.PlayerPerson = static_cast<uint16_t>(editor.PlayerPersonShown);

  std::array<int64_t, 3> date{};
  for (int i = 0; i < 3; ++i) {
    // A blank box leaves its part at 0, which the test for positive values then rejects.
    if (form.Date[i].empty()) continue;
    const auto value = kit::ParseInteger(form.Date[i]);
    if (!value) {
      outcome.StopAt(kDateControls[i], kit::NotAnIntegerMessage(form.Date[i]));
      return outcome;
    }
    date[i] = *value;
  }
  const auto [year, month, day] = date;
  // A rejected date gives a message but does not end the confirmation: the stored date stays, and
  // the spies and edit boxes are still processed.
  if (year <= 0 || month <= 0 || day <= 0) {
    outcome.Tell(kInvalidDateMessage);
  } else if (editor.Kind == FileKind::Scenario) {
    // A scenario takes the typed date as its start date; a save keeps its start date and gets a
    // new elapsed time instead.
    player.StartYear = static_cast<uint16_t>(year);
    player.StartMonth = static_cast<uint8_t>(month);
    player.StartDay = static_cast<uint8_t>(day);
  } else {
    // Negative differences in month or day cancel against the year. From 190/12/21 to 191/1/1 it
    // is 360 - 330 - 20 = 10 days, stored as 80 eighths. A date before the start gives a negative
    // count.
    const int64_t days = (year - player.StartYear) * kDaysPerYear +
                         (month - player.StartMonth) * kDaysPerMonth + (day - player.StartDay);
    player.ElapsedEighths = static_cast<int32_t>(static_cast<uint32_t>(days * kEighthsPerDay));
  }
  editor.SpiesEverywhere = form.Spies;

  // `StoreEdit` takes a list of records, and the player's table has just this one.
  const int records[] = {kPlayerRecord};
  // The first box that `StoreEdit` refuses ends the loop; boxes earlier in the table are already
  // stored by then.
  for (int i = 0; i < kPlayerEditCount; ++i)
    if (!kit::StoreEdit(PlayerEdits()[i], form.Edits[i], state, records, outcome)) return outcome;
  return outcome;
}

// Fills the boxes only. Confirming these values in a save gives a difference of 0 days and so sets
// the elapsed time to 0.
void PutStartDate(const GameState& state, PlayerForm& form) {
  const PlayerStateRecord& player = state.PlayerState;
  form.Date = {std::to_string(player.StartYear), std::to_string(player.StartMonth),
               std::to_string(player.StartDay)};
}

// Changes the form alone, so the values still pass through the checks of `ConfirmPlayerPage`
// before they reach the game state.
void FillFullValues(PlayerForm& form) {
  for (const Preset& preset : kFullValues) {
    const int first = EditIndex(preset.FirstControl);
    for (int i = first; i < first + preset.Count; ++i) form.Edits[i] = preset.Text;
  }
  form.Spies = true;
}

}  // namespace kaldur::persons
