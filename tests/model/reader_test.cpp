// Every field's place in the file, pinned at literal offsets from the format tables.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "image_builder.h"
#include "model/game_file.h"

namespace kaldur {
namespace {

using test::Image;

// One value planted in a file and the way to read it back from the state. The offset is written
// out as literal numbers, so a mistake in the reader's own tables can't cancel itself out here.
struct FieldCase {
  const char* what;
  std::size_t offset;  // in the smaller save layout or in a scenario
  int width;
  uint32_t value;
  std::function<int64_t(const GameState&)> read;
  // Unit[0].Owner plants 0xFFFF and expects -1. City[10].TargetCity plants the same bits without
  // an expected value, so it must come back as 65535. City[0].Gold has its top bit set for the
  // same reason: read as signed it would turn negative.
  std::optional<int64_t> expected = std::nullopt;  // when the field reads the bits as signed

  int64_t Expected() const { return expected.value_or(value); }
};

// Writes the low bytes of the value. The width must be 1, 2 or 4; with another width nothing is
// written and the case would compare against whatever the image already held.
void PutValue(Image& image, std::size_t at, int width, uint32_t value) {
  if (width == 1) image.U8(at, static_cast<uint8_t>(value));
  if (width == 2) image.U16(at, static_cast<uint16_t>(value));
  if (width == 4) image.U32(at, value);
}

// Fields of the save layout: section start + record * record size + field offset.
const std::vector<FieldCase>& SaveCases() {
  // Several cases sit on the last record of a section, where a wrong record size is off by the
  // most. Persons come in three runs: 650 records of 87 bytes (650 * 87 = 56550), then 110 of 285
  // bytes from person 650, then 31-byte records from person 760 at 147577. Indexes in the later
  // runs are therefore counted from the start of their own run, as 50 * 285 for person 700.
  static const std::vector<FieldCase> cases = {
      {"ElapsedEighths", 75, 4, 0x01020304, [](auto& s) { return s.PlayerState.ElapsedEighths; }},
      {"StartYear", 18, 2, 190, [](auto& s) { return s.PlayerState.StartYear; }},
      {"StartMonth", 20, 1, 7, [](auto& s) { return s.PlayerState.StartMonth; }},
      {"StartDay", 21, 1, 9, [](auto& s) { return s.PlayerState.StartDay; }},
      {"Force[0].OwnNumber", 1024 + 1, 1, 11, [](auto& s) { return s.Force.OwnNumber[0]; }},
      {"Force[3].Presence", 1024 + 3 * 66 + 6, 1, 7, [](auto& s) { return s.Force.Presence[3]; }},
      {"Force[49].Title", 1024 + 49 * 66 + 2, 1, 5, [](auto& s) { return s.Force.Title[49]; }},
      {"Force[2].Allies[6]", 1024 + 2 * 66 + 8 + 6, 1, 0x81,
       [](auto& s) { return s.Force.Allies[2][6]; }},
      {"Force[2].Relation[49]", 1024 + 2 * 66 + 15 + 49, 1, 77,
       [](auto& s) { return s.Force.Relation[2][49]; }},
      {"Corps[1].Leader", 4324 + 11 + 3, 2, 512, [](auto& s) { return s.Corps.Leader[1]; }},
      {"Corps[49].Target", 4324 + 49 * 11 + 6, 1, 9, [](auto& s) { return s.Corps.Target[49]; }},
      {"PrivateTroop[831].Weapons", 4874 + 831 * 12 + 8, 1, 0x55,
       [](auto& s) { return s.PrivateTroop.Weapons[831]; }},
      {"PrivateTroop[5].Soldiers", 4874 + 5 * 12 + 3, 2, 4321,
       [](auto& s) { return s.PrivateTroop.Soldiers[5]; }},
      {"Unit[0].Owner", 18218 + 2, 2, 0xFFFF, [](auto& s) { return s.Unit.Owner[0]; }, -1},
      {"Unit[2249].Weapons", 18218 + 2249 * 14 + 10, 1, 3,
       [](auto& s) { return s.Unit.Weapons[2249]; }},
      {"City[0].Gold", 49718 + 7, 4, 0x80000001, [](auto& s) { return s.City.Gold[0]; }},
      {"City[49].DefenceGoal", 49718 + 49 * 184 + 38, 2, 999,
       [](auto& s) { return s.City.DefenceGoal[49]; }},
      {"City[10].TargetCity", 49718 + 10 * 184 + 30, 2, 0xFFFF,
       [](auto& s) { return s.City.TargetCity[10]; }},
      {"Region[68].MaxDefence", 58918 + 68 * 11 + 5, 2, 1500,
       [](auto& s) { return s.Region.MaxDefence[68]; }},
      {"Person[0].Corps", 59677 + 2, 1, 4, [](auto& s) { return s.Person.Corps[0]; }},
      {"Person[17].War", 59677 + 17 * 87 + 38, 1, 95, [](auto& s) { return s.Person.War[17]; }},
      {"Person[649].Skills[5]", 59677 + 649 * 87 + 60 + 5, 1, 0xF0,
       [](auto& s) { return s.Person.Skills[649][5]; }},
      {"Person[649].LifeSpent", 59677 + 649 * 87 + 69, 1, 1,
       [](auto& s) { return s.Person.LifeSpent[649]; }},
      {"Person[650].Face", 59677 + 56550 + 8, 2, 2001, [](auto& s) { return s.Person.Face[650]; }},
      {"Person[650].Surname[0]", 59677 + 56550 + 106, 1, 0xB1,
       [](auto& s) { return s.Person.Surname[650][0]; }},
      {"Person[700].CourtesyName[4]", 59677 + 56550 + 50 * 285 + 120, 1, 0x41,
       [](auto& s) { return s.Person.CourtesyName[700][4]; }},
      {"Person[759].Opaque153[152]", 147577 - 1, 1, 0x5A,
       [](auto& s) { return s.Person.Opaque153[759][152]; }},
      {"Person[759].Opaque11[0]", 59677 + 56550 + 109 * 285 + 121, 1, 0x12,
       [](auto& s) { return s.Person.Opaque11[759][0]; }},
      {"Person[760].Face (before Biography)", 147577 + 5, 2, 1234,
       [](auto& s) { return s.Person.Face[760]; }},
      {"Person[760].Biography", 147577 + 7, 2, 4321,
       [](auto& s) { return s.Person.Biography[760]; }},
      {"Person[831].PersonalAffinity", 147577 + 71 * 31 + 24, 1, 99,
       [](auto& s) { return s.Person.PersonalAffinity[831]; }},
      {"FieldArmy[0].Leader", 190577 + 2, 2, 0xFFFF, [](auto& s) { return s.FieldArmy.Leader[0]; },
       -1},
      {"FieldArmy[831].Y", 190577 + 831 * 66 + 58, 2, 300,
       [](auto& s) { return s.FieldArmy.Y[831]; }},
      {"FieldArmy[7].StartX", 190577 + 7 * 66 + 52, 2, 44,
       [](auto& s) { return s.FieldArmy.StartX[7]; }},
      {"Item[199].Image", 270437 + 199 * 12 + 10, 2, 321,
       [](auto& s) { return s.Item.Image[199]; }},
      {"Item[0].Owner", 270437 + 4, 2, 17, [](auto& s) { return s.Item.Owner[0]; }},
      {"PlayerPerson", 272837, 2, 650, [](auto& s) { return s.PlayerState.PlayerPerson; }},
      {"Player Gold", 272837 + 2, 4, 99999, [](auto& s) { return s.PlayerState.Gold; }},
      {"Petitions", 272837 + 14, 1, 3, [](auto& s) { return s.PlayerState.Petitions; }},
      {"SorceryExp", 272837 + 29, 2, 808, [](auto& s) { return s.PlayerState.SorceryExp; }},
      {"BattleStreak", 272837 + 39, 4, 12, [](auto& s) { return s.PlayerState.BattleStreak; }},
      {"DuelCount", 272837 + 51, 4, 13, [](auto& s) { return s.PlayerState.DuelCount; }},
      {"DebateStreak", 272837 + 75, 4, 14, [](auto& s) { return s.PlayerState.DebateStreak; }},
      {"NavalExp", 272837 + 91, 2, 707, [](auto& s) { return s.PlayerState.NavalExp; }},
      {"Intimacy[0]", 273140, 1, 42, [](auto& s) { return s.Person.Intimacy[0]; }},
      {"Intimacy[831]", 273140 + 831, 1, 43, [](auto& s) { return s.Person.Intimacy[831]; }},
  };
  return cases;
}

const std::vector<FieldCase>& ScenarioCases() {
  // Scenario records are shorter and some tables hold fewer of them: a city takes 26 bytes here
  // against 184 in a save, and the units end at 1049. The sections from forces to persons follow
  // each other without gaps, for example 332 + 50 * 65 = 3582 for the corps, so a wrong count or
  // size also moves what comes after.
  static const std::vector<FieldCase> cases = {
      {"StartYear", 18, 2, 184, [](auto& s) { return s.PlayerState.StartYear; }},
      {"StartDay", 21, 1, 30, [](auto& s) { return s.PlayerState.StartDay; }},
      {"Force[1].Relation[0]", 332 + 65 + 15, 1, 66,
       [](auto& s) { return s.Force.Relation[1][0]; }},
      {"Corps[49].Leader", 3582 + 49 * 5 + 3, 2, 321, [](auto& s) { return s.Corps.Leader[49]; }},
      {"PrivateTroop[649].Morale", 3832 + 649 * 9 + 7, 1, 88,
       [](auto& s) { return s.PrivateTroop.Morale[649]; }},
      {"Unit[1049].Soldiers", 9682 + 1049 * 11 + 5, 2, 5000,
       [](auto& s) { return s.Unit.Soldiers[1049]; }},
      {"City[49].PublicOrder", 21232 + 49 * 26 + 25, 1, 90,
       [](auto& s) { return s.City.PublicOrder[49]; }},
      {"Region[1].Corps", 22532 + 7 + 2, 1, 3, [](auto& s) { return s.Region.Corps[1]; }},
      {"Person[649].Skills[0]", 23015 + 649 * 66 + 60, 1, 0x0F,
       [](auto& s) { return s.Person.Skills[649][0]; }},
      {"Person[760].Location", 65915 + 2, 2, 60, [](auto& s) { return s.Person.Location[760]; }},
      {"Person[831].ForceAffinity", 65915 + 71 * 27 + 23, 1, 12,
       [](auto& s) { return s.Person.ForceAffinity[831]; }},
      {"Item[199].Owner", 68695 + 199 * 12 + 4, 2, 831, [](auto& s) { return s.Item.Owner[199]; }},
  };
  return cases;
}

// All values are planted before the single read, so the cases must not overlap in the file.
// Reading them together also shows a field that spills into its neighbour.
TEST(Reader, ReadsEverySaveFieldAtItsPlaceInBothVariants) {
  for (const bool larger : {false, true}) {
    Image image = larger ? Image::SaveB() : Image::SaveA();
    // The larger save shifts the layout by two different amounts. StartYear moves from 18 to 18 +
    // 824 = 842, while Force[0].OwnNumber moves from 1025 to 1025 + 1465 = 2490.
    const int header = larger ? 824 : 0, section = larger ? 1465 : 0;
    for (const auto& c : SaveCases()) {
      // The force section begins at 1024, so an offset below that belongs to the header and takes
      // the smaller shift.
      const bool inHeader = c.offset < 1024;
      PutValue(image, c.offset + (inHeader ? header : section), c.width, c.value);
    }
    test::TempFolder folder;
    // The state holds tables for thousands of records, so it is kept on the heap.
    auto state = std::make_unique<GameState>();
    const auto result = ReadGameFile(*state, folder.Write("Save001.kaldur", image), FileKind::Save);
    // Stops here on failure, since the field checks below would only add noise.
    ASSERT_TRUE(result.Ok) << result.Message;
    // Both images are read under the same name and kind, so the variant has to be told from the
    // file's contents or size.
    EXPECT_EQ(result.Variant, larger ? SaveVariant::B : SaveVariant::A);
    for (const auto& c : SaveCases())
      EXPECT_EQ(c.read(*state), c.Expected()) << c.what << (larger ? " (larger save)" : "");
  }
}

// A scenario has one layout, so the offsets are used unshifted.
TEST(Reader, ReadsEveryScenarioFieldAtItsPlace) {
  Image image = Image::Scenario();
  for (const auto& c : ScenarioCases()) PutValue(image, c.offset, c.width, c.value);
  test::TempFolder folder;
  auto state = std::make_unique<GameState>();
  ASSERT_TRUE(ReadGameFile(*state, folder.Write("Sce001.kaldur", image), FileKind::Scenario).Ok);
  for (const auto& c : ScenarioCases()) EXPECT_EQ(c.read(*state), c.Expected()) << c.what;
}

TEST(Reader, LastCreatedPersonEndsWhereTheSpecialPersonsBegin) {
  // Person 759's record is the last of section 7 and ends at 147577, the first S record.
  Image image = Image::SaveA();
  // The 110 persons from 650 to 759 take 110 * 285 = 31350 bytes, and 59677 + 56550 + 31350 =
  // 147577. Bytes on both sides of that border are set, so a run that is one record too long or
  // too short fails at least one check.
  image.U8(147577 - 1, 0xEE);     // last byte of person 759's Opaque153
  image.U16(147577 + 2, 0x1234);  // person 760's Location
  test::TempFolder folder;
  auto state = std::make_unique<GameState>();
  ASSERT_TRUE(ReadGameFile(*state, folder.Write("Save001.kaldur", image), FileKind::Save).Ok);
  EXPECT_EQ(state->Person.Opaque153[759][152], 0xEE);
  EXPECT_EQ(state->Person.Location[760], 0x1234);
}

// A scenario read must leave alone what has no place in its layout, be it a field or a whole
// record. The image holds zeros there, so the non-zero values set first would be lost if the
// reader cleared them or took bytes from elsewhere.
TEST(Reader, ScenarioKeepsWhatItDoesNotHold) {
  auto state = std::make_unique<GameState>();
  state->Person.Surname[650] = {0xB1, 0x69, 0, 0, 0};
  state->Person.Health[3] = 5;
  state->Person.Facility[3] = 6;
  state->Person.LifeSpent[3] = 1;
  state->Person.Intimacy[3] = 77;
  // Persons 650 to 759 have no records in a scenario: its person runs cover 0 to 649 and then
  // start again at 760.
  state->Person.War[650] = 88;
  state->PlayerState.Gold = 4242;
  state->PlayerState.ElapsedEighths = 800;
  state->City.AgricultureGoal[4] = 555;
  state->Corps.Policy[2] = 3;
  state->FieldArmy.X[9] = 19;
  // Soldiers is a field scenarios do hold, but only for the first 650 private troops, so index 700
  // must keep its value.
  state->PrivateTroop.Soldiers[700] = 1234;
  test::TempFolder folder;
  ASSERT_TRUE(
      ReadGameFile(*state, folder.Write("Sce001.kaldur", Image::Scenario()), FileKind::Scenario)
          .Ok);
  EXPECT_EQ(state->Person.Surname[650][0], 0xB1);
  EXPECT_EQ(state->Person.Health[3], 5);
  EXPECT_EQ(state->Person.Facility[3], 6);
  EXPECT_EQ(state->Person.LifeSpent[3], 1);
  EXPECT_EQ(state->Person.Intimacy[3], 77);
  EXPECT_EQ(state->Person.War[650], 88);
  EXPECT_EQ(state->PlayerState.Gold, 4242u);
  EXPECT_EQ(state->PlayerState.ElapsedEighths, 800);
  EXPECT_EQ(state->City.AgricultureGoal[4], 555);
  EXPECT_EQ(state->Corps.Policy[2], 3);
  EXPECT_EQ(state->FieldArmy.X[9], 19);
  EXPECT_EQ(state->PrivateTroop.Soldiers[700], 1234);
}

// Units are the exception to keeping old values: slots past the scenario's 1050 records are reset,
// or units from a save opened earlier would stay in the new game.
TEST(Reader, ScenarioMarksTheUnitsItDoesNotHoldAsUnused) {
  auto state = std::make_unique<GameState>();
  // The last unit a scenario holds, the first it doesn't hold, and the last slot of the table.
  for (int u : {1049, 1050, 2249}) {
    state->Unit.Owner[u] = 5;
    state->Unit.TroopType[u] = 3;
    state->Unit.Soldiers[u] = 100;
    state->Unit.Experience[u] = 100;
    state->Unit.Morale[u] = 100;
    state->Unit.Weapons[u] = 1;
  }
  test::TempFolder folder;
  ASSERT_TRUE(
      ReadGameFile(*state, folder.Write("Sce001.kaldur", Image::Scenario()), FileKind::Scenario)
          .Ok);
  EXPECT_EQ(state->Unit.Owner[1049], 0);  // read from the file's zeros
  for (int u : {1050, 2249}) {
    // An unused unit is marked by -1 and 255, not by zeros; unit 1049 above shows that a zero
    // owner is kept as read.
    EXPECT_EQ(state->Unit.Owner[u], -1);
    EXPECT_EQ(state->Unit.TroopType[u], 255);
    EXPECT_EQ(state->Unit.Soldiers[u] + state->Unit.Experience[u] + state->Unit.Morale[u] +
                  state->Unit.Weapons[u],
              0);
  }
}

// A field army's slot is the leader number in its record, not the record's position. The keys try
// a repeat (3), an empty record (0xFFFF), a plain one (100) and a number past the last person
// (900).
TEST(Reader, ScenarioFieldArmiesAreKeyedAndTheLaterRecordWins) {
  Image image = Image::Scenario();
  const uint16_t keys[] = {3, 0xFFFF, 3, 100, 900};
  // Five records of 16 bytes fill the section exactly: 68615 + 5 * 16 = 68695, where the items
  // begin. City, gold and food carry the record number, so the checks can tell which record was
  // used: r = 2 gives 12, 1002 and 2002.
  for (int r = 0; r < 5; ++r) {
    const std::size_t record = 68615 + 16 * r;
    image.U16(record + 2, keys[r]).U8(record + 4, static_cast<uint8_t>(10 + r));
    image.U32(record + 5, 1000u + r).U32(record + 9, 2000u + r);
  }
  auto state = std::make_unique<GameState>();
  state->FieldArmy.Leader[7] = 7;  // not in the file: cleared
  state->FieldArmy.X[3] = 33;      // not held by scenarios: kept
  test::TempFolder folder;
  ASSERT_TRUE(ReadGameFile(*state, folder.Write("Sce001.kaldur", image), FileKind::Scenario).Ok);
  EXPECT_EQ(state->FieldArmy.Leader[3], 3);
  EXPECT_EQ(state->FieldArmy.City[3], 12);  // from the third record
  EXPECT_EQ(state->FieldArmy.Gold[3], 1002u);
  EXPECT_EQ(state->FieldArmy.Food[3], 2002u);
  EXPECT_EQ(state->FieldArmy.Leader[100], 100);
  EXPECT_EQ(state->FieldArmy.Food[100], 2003u);
  EXPECT_EQ(state->FieldArmy.X[3], 33);
  int armies = 0;
  // Counts over the whole table to catch a stray army in a slot not checked above. Only 3 and 100
  // may remain: the repeat shares a slot, 0xFFFF and 900 are skipped, and the old army 7 is
  // cleared.
  for (int p = 0; p < kPersonCount; ++p) armies += state->FieldArmy.Leader[p] != -1;
  EXPECT_EQ(armies, 2);
}

TEST(Reader, ShortFileLeavesFieldsBeyondItsEndUnchanged) {
  // A save cut just inside the unit section: person, item and player fields keep their values.
  Image image = Image::OfSize(18218 + 14 * 5 + 6);  // unit 5's Soldiers straddles the end
  // Unit 4 is the last complete record, so its soldiers must still be read. Unit 5's start at
  // 18218 + 70 + 5 = 18293 and the file is 18294 bytes long, so just one of their two bytes is
  // there.
  image.U16(18218 + 14 * 4 + 5, 900);
  image.U8(1024 + 6, 1);
  auto state = std::make_unique<GameState>();
  state->Unit.Soldiers[5] = 7;
  state->Person.War[0] = 99;
  state->PlayerState.Gold = 5;
  test::TempFolder folder;
  const auto result = ReadGameFile(*state, folder.Write("Save009.kaldur", image), FileKind::Save);
  // A short file counts as a successful read, and what it does hold is taken over.
  ASSERT_TRUE(result.Ok);
  EXPECT_EQ(result.Variant, SaveVariant::A);
  EXPECT_EQ(state->Force.Presence[0], 1);
  EXPECT_EQ(state->Unit.Soldiers[4], 900);
  // A field that is cut in half is left whole at its old value and not mixed from one new and one
  // old byte.
  EXPECT_EQ(state->Unit.Soldiers[5], 7);
  EXPECT_EQ(state->Person.War[0], 99);
  EXPECT_EQ(state->PlayerState.Gold, 5u);
}

// Tries three ways to fail: a path that doesn't exist, a good file with no kind chosen, and a
// folder in place of a file.
TEST(Reader, FailuresNameTheFileAndChangeNothing) {
  auto state = std::make_unique<GameState>();
  state->Person.War[0] = 50;
  test::TempFolder folder;
  const auto missing = folder.Path() / "Save404.kaldur";
  const auto result = ReadGameFile(*state, missing, FileKind::Save);
  EXPECT_FALSE(result.Ok);
  // The message must contain the full path, so the user can tell which file couldn't be read.
  EXPECT_NE(result.Message.find(missing.string()), std::string::npos) << result.Message;
  EXPECT_EQ(state->Person.War[0], 50);

  // The image itself is a valid save, so the refusal can come only from FileKind::None.
  const auto none =
      ReadGameFile(*state, folder.Write("game.kaldur", Image::SaveA()), FileKind::None);
  EXPECT_FALSE(none.Ok);
  EXPECT_EQ(none.Message, "请先打开一个存档文件或剧本文件！");

  // The path exists, so a check for existence alone wouldn't catch this one.
  const auto folderAsFile = ReadGameFile(*state, folder.Path(), FileKind::Save);
  EXPECT_FALSE(folderAsFile.Ok);
}

}  // namespace
}  // namespace kaldur
