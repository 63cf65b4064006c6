// The player page: the date arithmetic, the confirm order and its presets.

#include "ui/persons/logic/player_page.h"

#include <gtest/gtest.h>

#include "person_fixture.h"

namespace kaldur::persons {
namespace {

using testing::PersonGame;

// Sets the start date and the time passed since it, counted in eighths of a day, so a whole day is
// 8. The casts match the narrow record fields: the year is stored in 16 bits, the month and the
// day in 8 each.
void StartOn(GameState& s, int year, int month, int day, int32_t elapsed) {
  s.PlayerState.StartYear = static_cast<uint16_t>(year);
  s.PlayerState.StartMonth = static_cast<uint8_t>(month);
  s.PlayerState.StartDay = static_cast<uint8_t>(day);
  s.PlayerState.ElapsedEighths = elapsed;
}

// The shown date is the start date plus the whole days elapsed, in a calendar of 12 months of 30
// days. From 190/1/20, 15 * 8 eighths are 15 days: day 35 becomes day 5 of month 2. A negative
// count runs backwards, so -8 from 190/1/1 gives 189/12/30.
TEST(PlayerPage, ShowsTheCurrentDate) {
  const struct {
    std::array<int, 3> Start;
    int32_t Elapsed;
    FileKind Kind;
    std::array<std::string, 3> Shown;
  } cases[] = {
      {{190, 1, 1}, 2888, FileKind::Save, {"191", "1", "2"}},  // 361 days
      {{190, 1, 1}, 2887, FileKind::Save, {"191", "1", "1"}},  // the part of a day is dropped
      {{190, 1, 20}, 15 * 8, FileKind::Save, {"190", "2", "5"}},
      {{190, 12, 30}, 8, FileKind::Save, {"191", "1", "1"}},
      {{190, 1, 1}, -8, FileKind::Save, {"189", "12", "30"}},
      {{190, 1, 1},
       99999,
       FileKind::Scenario,
       {"190", "1", "1"}},  // a scenario has no elapsed time
  };
  for (const auto& c : cases) {
    PersonGame game;
    game.Editor.Kind = c.Kind;
    StartOn(game.State, c.Start[0], c.Start[1], c.Start[2], c.Elapsed);
    EXPECT_EQ(LoadPlayerPage(game.State, game.Editor).Date, c.Shown) << c.Elapsed;
  }
}

// In a save the typed date is turned back into eighths since an unmoved start: 191/1/1 is 360 days
// after 190/1/1, so 360 * 8 = 2880. Months and days above their usual range are simply counted on,
// while an empty box, a zero month or a negative year is refused and the old 2887 stays. In a
// scenario the typed date becomes the start date itself and the elapsed time is left alone.
TEST(PlayerPage, ConfirmStoresTheDate) {
  const struct {
    const char* What;
    std::array<std::string, 3> Typed;
    FileKind Kind;
    int32_t Elapsed;
    std::array<int, 3> Start;
    bool Invalid;
  } cases[] = {
      {"unchanged 2887 becomes 2880", {"191", "1", "1"}, FileKind::Save, 2880, {190, 1, 1}, false},
      {"month 13 is counted", {"190", "13", "1"}, FileKind::Save, 2880, {190, 1, 1}, false},
      {"day 31 is counted", {"190", "1", "31"}, FileKind::Save, 240, {190, 1, 1}, false},
      {"before the start", {"189", "1", "1"}, FileKind::Save, -2880, {190, 1, 1}, false},
      {"an empty day", {"191", "1", ""}, FileKind::Save, 2887, {190, 1, 1}, true},
      {"month 0", {"191", "0", "1"}, FileKind::Save, 2887, {190, 1, 1}, true},
      {"a negative year", {"-1", "1", "1"}, FileKind::Save, 2887, {190, 1, 1}, true},
      {"scenario: the start date moves",
       {"200", "3", "4"},
       FileKind::Scenario,
       2887,
       {200, 3, 4},
       false},
      {"scenario: cut to width",
       {"65736", "257", "4"},
       FileKind::Scenario,
       2887,
       {200, 1, 4},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    PersonGame game;
    game.Editor.Kind = c.Kind;
    // 2887 is 360 days and 7 eighths, shown as 191/1/1. Confirming that same date unchanged
    // therefore drops the 7 eighths.
    StartOn(game.State, 190, 1, 1, 2887);
    PlayerForm form = LoadPlayerPage(game.State, game.Editor);
    form.Date = c.Typed;
    // Petitions keep the low 8 bits of the box: 300 - 256 = 44, checked below. The date is cut in
    // the same way in the last case, where 65736 - 65536 = 200 and 257 - 256 = 1.
    form.Edit("Edit_ChenQing") = "300";
    const auto outcome = ConfirmPlayerPage(form, game.State, game.Editor);
    // A refused date adds a message but does not end the confirm, unlike text that is no integer,
    // which the next test covers.
    EXPECT_EQ(outcome.Messages,
              c.Invalid ? std::vector<std::string>{"无效时间"} : std::vector<std::string>{});
    EXPECT_EQ(game.State.PlayerState.ElapsedEighths, c.Elapsed);
    const auto& p = game.State.PlayerState;
    EXPECT_EQ((std::array<int, 3>{p.StartYear, p.StartMonth, p.StartDay}), c.Start);
    EXPECT_EQ(game.State.PlayerState.Petitions, 44) << "later fields are stored all the same";
  }
}

TEST(PlayerPage, ANonIntegerDateStopsBeforeEverythingAfterThePlayer) {
  PersonGame game;
  PlayerForm form = LoadPlayerPage(game.State, game.Editor);
  // Chosen after the form was loaded: the pending player is kept in the editor state, not in the
  // form.
  ChangePlayer(game.State, game.Editor, 12);
  form.Date[1] = "x";
  form.Spies = true;
  form.Edit("Edit_Money") = "5";
  const auto outcome = ConfirmPlayerPage(form, game.State, game.Editor);
  EXPECT_EQ(outcome.Messages, std::vector<std::string>{"'x' is not a valid integer value"});
  EXPECT_EQ(outcome.StoppedAt, "Edit_Month");
  // The player is stored before the date is read, so the new player stays although the confirm
  // stops at the month. Nothing is rolled back.
  EXPECT_EQ(game.State.PlayerState.PlayerPerson, 12);
  EXPECT_FALSE(game.Editor.SpiesEverywhere);
  EXPECT_NE(game.State.PlayerState.Gold, 5u);
}

// The boxes are converted and stored one after another, so a bad one splits the confirm:
// agriculture and the spies setting come before "1.5" and are kept, construction comes after it
// and keeps its old value.
TEST(PlayerPage, ANonIntegerBoxStopsTheConfirmThere) {
  PersonGame game;
  PlayerForm form = LoadPlayerPage(game.State, game.Editor);
  form.Edit("Edit_ExpNongye") = "123";
  form.Edit("Edit_ExpShangye") = "1.5";
  form.Edit("Edit_ExpXiugai") = "456";
  form.Spies = true;
  const auto outcome = ConfirmPlayerPage(form, game.State, game.Editor);
  EXPECT_EQ(outcome.StoppedAt, "Edit_ExpShangye");
  EXPECT_EQ(game.State.PlayerState.AgricultureExp, 123);
  EXPECT_NE(game.State.PlayerState.ConstructionExp, 456);
  EXPECT_TRUE(game.Editor.SpiesEverywhere);
}

TEST(PlayerPage, ThirtyTwoBitValuesShowSignedAndStoreCut) {
  PersonGame game;
  // All 32 bits set read as -1 when the unsigned field is shown as a signed number. Typing -2 goes
  // the other way and stores 0xFFFFFFFE.
  game.State.PlayerState.Gold = 0xFFFFFFFFu;
  PlayerForm form = LoadPlayerPage(game.State, game.Editor);
  EXPECT_EQ(form.Edit("Edit_Money"), "-1");
  form.Edit("Edit_Money") = "-2";
  form.Edit("Edit_BatHuishu") = "2147483647";
  // This field has 16 bits, so 70000 is stored as 70000 - 65536 = 4464.
  form.Edit("Edit_ExpBubing") = "70000";
  ConfirmPlayerPage(form, game.State, game.Editor);
  EXPECT_EQ(game.State.PlayerState.Gold, 0xFFFFFFFEu);
  EXPECT_EQ(game.State.PlayerState.BattleCount, 2147483647u);
  EXPECT_EQ(game.State.PlayerState.InfantryExp, 4464);  // the box beside the label "骑兵"
}

TEST(PlayerPage, PresetsOnlyFillTheBoxes) {
  PersonGame game;
  // 80000 eighths are 10000 days, so the loaded form shows a date years after 190/5/6. The date
  // check below can pass only if PutStartDate replaced it.
  StartOn(game.State, 190, 5, 6, 80000);
  const PlayerStateRecord before = game.State.PlayerState;
  PlayerForm form = LoadPlayerPage(game.State, game.Editor);
  FillFullValues(form);
  EXPECT_EQ(form.Edit("Edit_Money"), "888888");
  EXPECT_EQ(form.Edit("Edit_ChenQing"), "0");
  EXPECT_EQ(form.Edit("Edit_ExpNongye"), "9999");
  EXPECT_EQ(form.Edit("Edit_ExpShuizhan"), "9999");
  EXPECT_EQ(form.Edit("Edit_BatHuishu"), "99");
  EXPECT_EQ(form.Edit("Edit_QurLiansheng"), "99");
  EXPECT_TRUE(form.Spies);
  PutStartDate(game.State, form);
  EXPECT_EQ(form.Date, (std::array<std::string, 3>{"190", "5", "6"}));
  EXPECT_EQ(game.State.PlayerState.Gold, before.Gold);  // "撤销修改" would show it again
  EXPECT_FALSE(game.Editor.SpiesEverywhere);
  ConfirmPlayerPage(form, game.State, game.Editor);
  // With the start date in the boxes the difference is zero days, so confirming resets the elapsed
  // time.
  EXPECT_EQ(game.State.PlayerState.ElapsedEighths, 0);
  EXPECT_EQ(game.State.PlayerState.Gold, 888888u);
}

TEST(PlayerPage, ThePlayerChangesOnlyWithConfirm) {
  PersonGame game;
  game.State.PlayerState.PlayerPerson = 3;
  PlayerForm form = LoadPlayerPage(game.State, game.Editor);
  EXPECT_EQ(form.PlayerEntry, 3);
  // The returned face lets the page show the new portrait at once, while the record still names
  // person 3.
  EXPECT_EQ(ChangePlayer(game.State, game.Editor, 40), game.State.Person.Face[40]);
  EXPECT_EQ(game.State.PlayerState.PlayerPerson, 3);
  // The form still holds entry 3, yet 40 is stored: the confirm takes the player from the pending
  // change.
  ConfirmPlayerPage(form, game.State, game.Editor);
  EXPECT_EQ(game.State.PlayerState.PlayerPerson, 40);
  // kPersonCount is one past the last person and stands for the "无" entry, so there is no face to
  // look up and the next confirm has no player to store.
  EXPECT_EQ(ChangePlayer(game.State, game.Editor, kPersonCount), std::nullopt) << "无 has no face";
  ConfirmPlayerPage(form, game.State, game.Editor);
  EXPECT_EQ(game.State.PlayerState.PlayerPerson, 40) << "无 leaves the player";
  EXPECT_EQ(PlayerGroupCaption("40.某人"), "玩家控制武将40.某人");
}

}  // namespace
}  // namespace kaldur::persons
