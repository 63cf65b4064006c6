// The person editor's load and confirm on form records.

#include <gtest/gtest.h>

#include "person_fixture.h"
#include "ui/persons/logic/person_fields.h"

namespace kaldur::persons {
namespace {

using testing::PersonGame;

// The troop type drop-down is not in the PersonCombos() table, so it is compared first. For other
// names at() turns an index out of range into an exception.
const ComboField& ComboNamed(std::string_view control) {
  if (control == TroopTypeCombo().Control) return TroopTypeCombo();
  return PersonCombos().at(PersonComboIndex(control));
}

// Get and Set work on the stored number itself, past the form and its mapping. ElementBytes gives
// the width, so "none" reads as 255 in a one-byte field and as 0xFFFF in a two-byte one.
uint32_t Get(const GameState& s, const FieldRef& f, int p) {
  return static_cast<uint32_t>(LoadNumber(f.Element(s, p), f.ElementBytes));
}
void Set(GameState& s, const FieldRef& f, int p, uint32_t v) {
  StoreNumber(f.Element(s, p), f.ElementBytes, v);
}

// The tables write a blank box as -1, while the form holds an empty optional.
std::optional<int> Entry(int entry) { return entry < 0 ? std::nullopt : std::optional<int>(entry); }

// A stored value, the entry a load shows for it (-1 blank), and what confirming that form
// unchanged leaves stored.
struct MappingCase {
  const char* Control;
  uint32_t Stored;
  int Shown;
  uint32_t AfterConfirm;
};

// Confirming an untouched form can change the stored number. Home city 60 has no entry of its own,
// shows as entry 50 and is stored as 255. Gender 2 shows blank, and a blank box stores nothing.
// Troop types are shifted by one because entry 0 is "无": stored 13 shows as 14 and goes back as
// 13.
TEST(PersonEditor, DropDownsMapValuesAndSentinelsBothWays) {
  const MappingCase cases[] = {
      {"ComboBox_HomeCity", 12, 12, 12},
      {"ComboBox_HomeCity", 60, 50, 255},  // "未知" stores none
      {"ComboBox_MDegree", 4, 4, 4},
      {"ComboBox_MDegree", 7, 5, 255},  // "其它"
      {"ComboBox_MLive", 9, 4, 255},    // "不登场"
      {"ComboBox_Gender", 1, 1, 1},
      {"ComboBox_Gender", 2, -1, 2},  // blank, and confirm leaves the 2
      {"ComboBox_Family", 30, 30, 30},
      {"ComboBox_Family", 832, 832, 0xFFFF},  // "无"
      {"ComboBox_Father", 1000, 832, 0xFFFF},
      {"ComboBox_Enemy", 0xFFFF, 832, 0xFFFF},
      {"ComboBox_MYili", 3, 3, 3},
      {"ComboBox_MYili", 9, 4, 4},  // "很高" stores its own number
      {"ComboBox_MDengyong", 3, 1, 1},
      {"ComboBox_MHan", 200, 2, 2},
      {"ComboBox_MCharacter", 3, 3, 3},
      {"ComboBox_MBuilding", 14, 14, 14},
      {"ComboBox_MBuilding", 20, 15, 255},  // "其它"
      {"ComboBox_MHealth", 7, 7, 7},
      {"ComboBox_MHealth", 9, 8, 255},  // "死亡"
      {"ComboBox_MDead", 5, 1, 1},
      {"ComboBox_Bingzhong", 0, 1, 0},
      {"ComboBox_Bingzhong", 13, 14, 13},
      {"ComboBox_Bingzhong", 14, 0, 255},  // "无"
      {"ComboBox_MGroup", 255, 0, 255},
      {"ComboBox_MGroup", 70, 0, 255},  // no corps slot: "无"
      {"ComboBox_CurCity", 17, 17, 17},
      {"ComboBox_CurCity", 900, 50, 900},  // "未知" (no field armies): nothing stored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Control) + " " + std::to_string(c.Stored));
    PersonGame game;
    // Without field armies the location list is the 50 cities followed by "未知" at entry 50, which
    // the last case relies on.
    testing::ClearFieldArmies(game.State);
    const FieldRef& field = ComboNamed(c.Control).Field;
    Set(game.State, field, 100, c.Stored);
    const PersonForm form = game.Load({100});
    EXPECT_EQ(form.Combo(c.Control), Entry(c.Shown));
    game.Confirm(form);
    EXPECT_EQ(Get(game.State, field, 100), c.AfterConfirm);
  }
}

// Field armies of persons 5 and 9; `Location` 50 + p is "inside the army led by p".
TEST(PersonEditor, LocationCountsFieldArmiesByLeader) {
  // The entry shown is 50 + the number of armies led by persons up to p - 1. For 59, p is 9 and
  // two armies count, giving 51; for 52, p is 2 and none counts, giving 49, the last city. From 50
  // + 832 = 882 on, the value names no person and the entry after the two armies is shown.
  const struct {
    uint32_t Stored;
    int Shown;
    const char* Note;
  } cases[] = {
      {55, 50, "army of 5"},
      {59, 51, "army of 9"},
      {52, 49, "person 2 leads none: the count stops short of the armies"},
      {881, 51, "last army value"},
      {882, 52, "\"未知\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Note);
    PersonGame game;
    testing::ClearFieldArmies(game.State);
    game.State.FieldArmy.Leader[5] = 5;
    game.State.FieldArmy.Leader[9] = 9;
    game.State.Person.Location[100] = static_cast<uint16_t>(c.Stored);
    PersonForm form = game.Load({100});
    // The leaders are kept in the form in list order, so confirm can turn an entry back into a
    // person.
    EXPECT_EQ(form.FieldArmyLeaders, (std::vector<int>{5, 9}));
    EXPECT_EQ(form.Combo("ComboBox_CurCity"), c.Shown);
  }
  PersonGame game;
  testing::ClearFieldArmies(game.State);
  game.State.FieldArmy.Leader[5] = 5;
  game.State.FieldArmy.Leader[9] = 9;
  PersonForm form = game.Load({100});
  for (const auto& [entry, stored] :
       std::initializer_list<std::pair<int, int>>{{51, 59}, {50, 55}, {3, 3}}) {
    // Entry 51 is the second army, whose leader is 9, so 50 + 9 = 59 is stored. Entries below 50
    // are city numbers and are stored as they are.
    form.Combo("ComboBox_CurCity") = entry;
    game.Confirm(form);
    EXPECT_EQ(game.State.Person.Location[100], stored) << "entry " << entry;
  }
  // 900 is put into the state behind the form's back, so the check below can tell "nothing stored"
  // from any value that confirm would write for "未知".
  game.State.Person.Location[100] = 900;
  form.Combo("ComboBox_CurCity") = 52;  // "未知"
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.Location[100], 900);
}

// A field-army value that names another person than its own counts for the load but is no entry;
// past the armies the box shows "未知", so confirm cannot store a wrong army.
TEST(PersonEditor, LocationPastTheListedArmiesShowsUnknown) {
  PersonGame game;
  testing::ClearFieldArmies(game.State);
  game.State.FieldArmy.Leader[5] = 5;
  // Slot 7 names person 3, so the load counts three armies up to person 9 and arrives at 50 + 3 -
  // 1 = 52. Only 5 and 9 are listed, at entries 50 and 51, which makes 52 "未知", and confirm leaves
  // 59 alone.
  game.State.FieldArmy.Leader[7] = 3;
  game.State.FieldArmy.Leader[9] = 9;
  game.State.Person.Location[100] = 59;
  PersonForm form = game.Load({100});
  EXPECT_EQ(form.Combo("ComboBox_CurCity"), 52);
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.Location[100], 59);
}

// Corps 0, 2 and 5 exist: the list reads "无", corps 0, corps 2, corps 5.
TEST(PersonEditor, CorpsEntriesFollowTheCorpsList) {
  PersonGame game;
  // A corps exists when its force is not kNoSlot. Force 0 is a real force, so a zero here makes
  // the corps appear in the list.
  game.State.Corps.Force.fill(kNoSlot);
  for (int c : {0, 2, 5}) game.State.Corps.Force[c] = 0;
  game.State.Person.Corps[100] = 5;
  PersonForm form = game.Load({100});
  EXPECT_EQ(form.Combo("ComboBox_MGroup"), 3);
  // Entries are positions in the list, not corps numbers: entry 2 is the second existing corps,
  // which happens to be corps 2, while entry 3 above was corps 5. Entry 0 stores 255.
  form.Combo("ComboBox_MGroup") = 2;
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.Corps[100], 2);
  form.Combo("ComboBox_MGroup") = 0;
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.Corps[100], 255);
}

// Persons 100 (the current person) and 101 are edited together.
struct TwoPersonCase {
  // First is stored for person 100 and Second for person 101; Blank tells whether the control must
  // then be empty.
  const char* Control;
  uint32_t First, Second;
  bool Blank;
};

// Mapped drop-downs compare the entries, so 5 and 6 agree when both show "其它". The raw one,
// ComboBox_MYili, compares stored numbers with the entry shown: 7 shows as entry 4, and since 7 is
// not 4 the box goes blank even when both persons hold 7.
TEST(PersonEditor, SeveralPersonsBlankWhereTheyDiffer) {
  const TwoPersonCase cases[] = {
      {"Edit_MZhongcheng", 50, 80, true},
      {"Edit_MZhongcheng", 50, 50, false},
      {"Edit_MWuli", 300, 44, true},      // 16 bits in memory: 300 is not 44
      {"ComboBox_MDegree", 5, 6, false},  // mapped: both "其它"
      {"ComboBox_MDegree", 1, 2, true},
      {"ComboBox_HomeCity", 50, 200, false},  // mapped: both "未知"
      {"ComboBox_MGroup", 255, 70, false},    // mapped: 50 and above count as "无"
      {"ComboBox_Family", 832, 0xFFFF, false},
      {"ComboBox_MYili", 4, 4, false},  // raw: entry 4 and stored 4
      {"ComboBox_MYili", 4, 7, true},   // raw: 7 is not the entry 4 shown
      {"ComboBox_MYili", 7, 7, true},   // raw: even alike, 7 is not the entry 4 shown
      {"ComboBox_Gender", 0, 1, true},
      {"ComboBox_MHealth", 8, 9, false},       // mapped: both "死亡"
      {"ComboBox_Bingzhong", 14, 255, false},  // mapped: both "无"
      {"Edit_Shiqi", 60, 61, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Control) + " " + std::to_string(c.First) + "/" +
                 std::to_string(c.Second));
    PersonGame game;
    const int combo = PersonComboIndex(c.Control);
    const bool isCombo = combo >= 0 || c.Control == std::string_view(TroopTypeCombo().Control);
    // The name is looked up in the drop-downs first, then in the person edit boxes, and what is
    // left is taken as a troop edit box. A negative index means that the name is not in that
    // table.
    const FieldRef field = isCombo ? ComboNamed(c.Control).Field
                           : PersonEditIndex(c.Control) >= 0
                               ? PersonEdits()[PersonEditIndex(c.Control)].Field
                               : TroopEdits()[TroopEditIndex(c.Control)].Field;
    Set(game.State, field, 100, c.First);
    Set(game.State, field, 101, c.Second);
    // The persons are passed in descending order, yet 100 becomes the current one, because the
    // lowest number counts and not the first.
    const PersonForm form = game.Load({101, 100});
    EXPECT_EQ(form.CurrentPerson, 100);
    const bool blank = isCombo ? !form.Combo(c.Control).has_value() : form.Edit(c.Control).empty();
    EXPECT_EQ(blank, c.Blank);
    // A control that is not blank would write its one value to both persons, so only blank ones
    // can be checked for keeping two different values.
    if (!blank) continue;
    game.Confirm(form);  // a blank control leaves every member's own value
    EXPECT_EQ(Get(game.State, field, 100), c.First);
    EXPECT_EQ(Get(game.State, field, 101), c.Second);
  }
}

TEST(PersonEditor, TypedValueGoesToTheWholeEditSet) {
  PersonGame game;
  // Person 102 is outside the edit set and has a value of its own, which shows a confirm that
  // reaches too far.
  game.State.Person.Loyalty[100] = 50;
  game.State.Person.Loyalty[101] = 80;
  game.State.Person.Loyalty[102] = 70;
  PersonForm form = game.Load({100, 101});
  form.Edit("Edit_MZhongcheng") = "90";
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.Loyalty[100], 90);
  EXPECT_EQ(game.State.Person.Loyalty[101], 90);
  EXPECT_EQ(game.State.Person.Loyalty[102], 70);
}

// Person 100 has 突击 (byte 0, top bit), person 101 has not; both have 仙人 and the four
// unboxed bits of byte 5.
TEST(PersonEditor, SkillBoxesGrayAndMergeBitByBit) {
  // Box is what the user leaves in CB_S00. Grayed keeps each person's own bit, while checked and
  // unchecked set or clear it for both.
  const struct {
    Check Box;
    uint8_t First, Second;
  } cases[] = {
      {Check::Grayed, 0x80, 0x00},
      {Check::Checked, 0x80, 0x80},
      {Check::Unchecked, 0x00, 0x00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Box));
    PersonGame game;
    game.State.Person.Skills[100] = {0x80, 0, 0, 0, 0, 0x3E};
    game.State.Person.Skills[101] = {0x00, 0, 0, 0, 0, 0x3E};
    PersonForm form = game.Load({100, 101});
    EXPECT_EQ(form.Box("CB_S00"), Check::Grayed);
    // CB_S56 and CB_S57 stand for bits 0x02 and 0x01 of byte 5. In 0x3E the first is set and the
    // second is not, the same for both persons, so neither box is grayed.
    EXPECT_EQ(form.Box("CB_S56"), Check::Checked);
    EXPECT_EQ(form.Box("CB_S57"), Check::Unchecked);
    form.Box("CB_S00") = c.Box;
    game.Confirm(form);
    EXPECT_EQ(game.State.Person.Skills[100][0], c.First);
    EXPECT_EQ(game.State.Person.Skills[101][0], c.Second);
    EXPECT_EQ(game.State.Person.Skills[100][5], 0x3E);
  }
}

// All bits without a box start set: 0xFC in skill byte 5 and 0x80 in the weapons. Checking every
// box adds the rest, giving 0xFF, and unchecking every box must take away just those, giving 0xFC
// and 0x80 again.
TEST(PersonEditor, UnboxedBitsAreNeverChanged) {
  PersonGame game;
  game.State.Person.Skills[100] = {0, 0, 0, 0, 0, 0xFC};
  game.State.PrivateTroop.Weapons[100] = 0x80;
  PersonForm form = game.Load({100});
  form.Skills.fill(Check::Checked);
  form.Weapons.fill(Check::Checked);
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.Skills[100], (Block<6>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(game.State.PrivateTroop.Weapons[100], 0xFF);
  form.Skills.fill(Check::Unchecked);
  form.Weapons.fill(Check::Unchecked);
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.Skills[100], (Block<6>{0, 0, 0, 0, 0, 0xFC}));
  EXPECT_EQ(game.State.PrivateTroop.Weapons[100], 0x80);
}

TEST(PersonEditor, SiegeWeaponsGrayWhereMembersDiffer) {
  PersonGame game;
  // CB_SB1, CB_SB2 and CB_SB3 are bits 0x01, 0x02 and 0x04. The persons differ only in 0x04, so
  // that box is grayed and stays untouched by the confirm, while 0x02 is added to both: 0x05
  // becomes 0x07 and 0x01 becomes 0x03.
  game.State.PrivateTroop.Weapons[100] = 0x05;  // 冲车, 霹雳车
  game.State.PrivateTroop.Weapons[101] = 0x01;
  PersonForm form = game.Load({100, 101});
  EXPECT_EQ(form.Box("CB_SB1"), Check::Checked);
  EXPECT_EQ(form.Box("CB_SB2"), Check::Unchecked);
  EXPECT_EQ(form.Box("CB_SB3"), Check::Grayed);
  form.Box("CB_SB2") = Check::Checked;
  game.Confirm(form);
  EXPECT_EQ(game.State.PrivateTroop.Weapons[100], 0x07);
  EXPECT_EQ(game.State.PrivateTroop.Weapons[101], 0x03);
}

// No range check stops a number that is too large or negative; the low bytes are kept. 70000 -
// 65536 = 4464 in two bytes, 300 - 256 = 44 in one, and -2 becomes 256 - 2 = 254 in one.
TEST(PersonEditor, ValuesAreStoredCutToTheirWidth) {
  const struct {
    const char* Control;
    const char* Typed;
    uint32_t Stored;
  } cases[] = {
      {"Edit_MWuli", "300", 300},  // 16 bits in memory; the file keeps 44
      {"Edit_MDeadYear", "70000", 4464}, {"Edit_MZhongcheng", "300", 44},
      {"Edit_MFace", "-1", 0xFFFF},      {"Edit_Shiqi", "-2", 254},
      {"Edit_Bingshu", "65536", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Control);
    PersonGame game;
    PersonForm form = game.Load({100});
    form.Edit(c.Control) = c.Typed;
    game.Confirm(form);
    const int edit = PersonEditIndex(c.Control);
    const FieldRef field =
        edit >= 0 ? PersonEdits()[edit].Field : TroopEdits()[TroopEditIndex(c.Control)].Field;
    EXPECT_EQ(Get(game.State, field, 100), c.Stored);
  }
}

// "abc" in 武力 stops the confirm there: what comes before in the storing order is stored,
// what comes after is not.
TEST(PersonEditor, ANonIntegerStopsTheConfirmAtItsField) {
  // Confirm stores field by field and does not roll back, so a stop leaves the state partly
  // changed. The expectations below therefore depend on the order in which the fields are stored.
  PersonGame game;
  game.State.Person.Skills[100] = {};
  PersonForm form = game.Load({100});
  form.Combo("ComboBox_MDegree") = 0;   // drop-downs come before the edit boxes
  form.Edit("Edit_MFlag") = "7";        // before 武力
  form.Edit("Edit_MTongshuai") = "88";  // just before
  form.Edit("Edit_MWuli") = "abc";
  form.Edit("Edit_MZhili") = "77";      // after
  form.Box("CB_S00") = Check::Checked;  // skills come after the edit boxes
  // Entry 3 would be stored as 2, one less, because entry 0 is "无". The last check looks for that
  // 2.
  form.TroopType = 3;
  // Taken before the confirm, so the check holds whatever value the fixture gave this person.
  const uint16_t intelligence = game.State.Person.Intelligence[100];
  const kit::ConfirmOutcome outcome = ConfirmPersonPage(form, game.State, game.Editor);
  ASSERT_TRUE(outcome.Stopped());
  EXPECT_EQ(outcome.StoppedAt, "Edit_MWuli");
  EXPECT_EQ(outcome.Messages, std::vector<std::string>{"'abc' is not a valid integer value"});
  EXPECT_EQ(game.State.Person.Status[100], 0);
  EXPECT_EQ(game.State.Person.Flag[100], 7);
  EXPECT_EQ(game.State.Person.Leadership[100], 88);
  EXPECT_EQ(game.State.Person.Intelligence[100], intelligence);
  EXPECT_EQ(game.State.Person.Skills[100][0], 0);
  EXPECT_NE(game.State.PrivateTroop.TroopType[100], 2);
}

TEST(PersonEditor, AnEmptyEditSetShowsTheCurrentPersonAndChangesNobody) {
  PersonGame game;
  // With no selection the load keeps the current person already set in the editor. The boxes are
  // filled from that person, but confirm writes to the edit set only, which is empty, so the typed
  // 1 goes nowhere.
  game.Editor.CurrentPerson = 300;
  const uint16_t war = game.State.Person.War[300];
  PersonForm form = game.Load({});
  EXPECT_EQ(form.CurrentPerson, 300);
  EXPECT_EQ(form.EditSetSize, 0);
  EXPECT_EQ(form.Edit("Edit_MWuli"), std::to_string(war));
  form.Edit("Edit_MWuli") = "1";
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.War[300], war);
}

TEST(PersonEditor, NoPersonToShowFallsBackToTheFirst) {
  PersonGame game;
  // 0xFFFF is not a person number, and using it as an index would read past the 832 persons.
  game.Editor.CurrentPerson = 0xFFFF;  // a player reference of "无" after a load
  EXPECT_EQ(game.Load({}).CurrentPerson, 0);
}

TEST(PersonEditor, TheLowestSelectedPersonIsCurrent) {
  PersonGame game;
  const PersonForm form = game.Load({420, 17, 300});
  EXPECT_EQ(game.Editor.CurrentPerson, 17);
  EXPECT_EQ(form.EditSetSize, 3);
  // The suffix with the count appears for three persons and is left out for one.
  EXPECT_EQ(PersonGroupCaption("17.某人", form.EditSetSize), "当前武将：17.某人等共3人");
  EXPECT_EQ(PersonGroupCaption("650.新0", 1), "当前武将：650.新0");
}

TEST(PersonEditor, LoadDuringAPickOnlyEndsThePick) {
  PersonGame game;
  game.Load({100});
  game.Editor.PickMode = PersonPickMode::Spouse;
  // The empty result tells the caller that there is no new form to show. The load consumes the
  // pick mode and returns before it takes over the selection, so 200 and 201 are ignored and
  // person 100 from the first load stays selected and current.
  EXPECT_FALSE(LoadPersonPage(game.State, game.Editor, std::vector<int>{200, 201}, {}).has_value());
  EXPECT_EQ(game.Editor.PickMode, PersonPickMode::Edit);
  EXPECT_EQ(game.Editor.CurrentPerson, 100);
  EXPECT_TRUE(game.Editor.SelectedPersons[100]);
  EXPECT_FALSE(game.Editor.SelectedPersons[200]);
}

}  // namespace
}  // namespace kaldur::persons
