/*
 * Holds the file layout as tables and answers questions about it. Each slot ties a field to an
 * offset and width within a record, and each section places a run of such records in saves and in
 * scenarios. SectionStart turns a placement into a file offset, while IsHeld and IsWritten search
 * the same tables to tell whether a field has a place in a kind of file. Two parts stand outside
 * the section list and need their own handling: the scenario's keyed field armies and the save's
 * spy block.
 */
#include "model/file_layout.h"

#include <algorithm>

namespace kaldur {

namespace {

// Short name for the slot rows below, marking fields that a scenario record has no room for.
constexpr auto S = HeldBy::SaveOnly;

// Slot values are field, offset, width, holding kinds and writing kinds. The start date ends at
// byte 22, the scenario header's size, and the elapsed time ends at byte 79, the save header's
// size. ScenarioOnly makes IsWritten refuse the start date for saves.
const FieldSlot kHeader[] = {
    {KALDUR_FIELD(PlayerState, StartYear), 18, 2, HeldBy::Both, WrittenIn::ScenarioOnly},
    {KALDUR_FIELD(PlayerState, StartMonth), 20, 1, HeldBy::Both, WrittenIn::ScenarioOnly},
    {KALDUR_FIELD(PlayerState, StartDay), 21, 1, HeldBy::Both, WrittenIn::ScenarioOnly},
    {KALDUR_FIELD(PlayerState, ElapsedEighths), 75, 4, S},
};

// Relation ends at byte 65, which is the whole scenario record; a save record has one more byte.
// Bytes without a slot, such as byte 7, are not described by any field.
const FieldSlot kForce[] = {
    {KALDUR_FIELD(Force, OwnNumber), 1, 1}, {KALDUR_FIELD(Force, Title), 2, 1},
    {KALDUR_FIELD(Force, StateName), 3, 1}, {KALDUR_FIELD(Force, Overlord), 4, 1},
    {KALDUR_FIELD(Force, Wandering), 5, 1}, {KALDUR_FIELD(Force, Presence), 6, 1},
    {KALDUR_FIELD(Force, Allies), 8, 7},    {KALDUR_FIELD(Force, Relation), 15, 50},
};

// The scenario record is 5 bytes long, so Policy at 5 and Target at 6 must be marked save-only.
// Without the mark, a scenario read would take them from the following record.
const FieldSlot kCorps[] = {
    {KALDUR_FIELD(Corps, Force), 1, 1},     {KALDUR_FIELD(Corps, Ordinal), 2, 1},
    {KALDUR_FIELD(Corps, Leader), 3, 2},    {KALDUR_FIELD(Corps, Policy), 5, 1, S},
    {KALDUR_FIELD(Corps, Target), 6, 1, S},
};

// Weapons ends at byte 9, the scenario record size. Saves use the same offsets in 12-byte records.
const FieldSlot kPrivateTroop[] = {
    {KALDUR_FIELD(PrivateTroop, TroopType), 2, 1},  {KALDUR_FIELD(PrivateTroop, Soldiers), 3, 2},
    {KALDUR_FIELD(PrivateTroop, Experience), 5, 2}, {KALDUR_FIELD(PrivateTroop, Morale), 7, 1},
    {KALDUR_FIELD(PrivateTroop, Weapons), 8, 1},
};

// The slots fill up to byte 11, the scenario record size, and saves repeat them in 14-byte
// records.
const FieldSlot kUnit[] = {
    {KALDUR_FIELD(Unit, Owner), 2, 2},    {KALDUR_FIELD(Unit, TroopType), 4, 1},
    {KALDUR_FIELD(Unit, Soldiers), 5, 2}, {KALDUR_FIELD(Unit, Experience), 7, 2},
    {KALDUR_FIELD(Unit, Morale), 9, 1},   {KALDUR_FIELD(Unit, Weapons), 10, 1},
};

// PublicOrder ends at byte 26, where the scenario record stops. The goals and orders from byte 29
// on exist only in the 184-byte save record, and the slots cover it no further than byte 40.
const FieldSlot kCity[] = {
    {KALDUR_FIELD(City, Size), 1, 1},
    {KALDUR_FIELD(City, Corps), 2, 1},
    {KALDUR_FIELD(City, Governor), 3, 2},
    {KALDUR_FIELD(City, Population), 5, 2},
    {KALDUR_FIELD(City, Gold), 7, 4},
    {KALDUR_FIELD(City, Food), 11, 4},
    {KALDUR_FIELD(City, Agriculture), 15, 2},
    {KALDUR_FIELD(City, Commerce), 17, 2},
    {KALDUR_FIELD(City, Technology), 19, 2},
    {KALDUR_FIELD(City, Defence), 21, 2},
    {KALDUR_FIELD(City, MaxDefence), 23, 2},
    {KALDUR_FIELD(City, PublicOrder), 25, 1},
    {KALDUR_FIELD(City, Directive), 29, 1, S},
    {KALDUR_FIELD(City, TargetCity), 30, 2, S},
    {KALDUR_FIELD(City, AgricultureGoal), 32, 2, S},
    {KALDUR_FIELD(City, CommerceGoal), 34, 2, S},
    {KALDUR_FIELD(City, TechnologyGoal), 36, 2, S},
    {KALDUR_FIELD(City, DefenceGoal), 38, 2, S},
};

// Ends at byte 7, the scenario record size; a save record has 11 bytes.
const FieldSlot kRegion[] = {
    {KALDUR_FIELD(Region, Facility), 1, 1},
    {KALDUR_FIELD(Region, Corps), 2, 1},
    {KALDUR_FIELD(Region, Defence), 3, 2},
    {KALDUR_FIELD(Region, MaxDefence), 5, 2},
};

// The P record of persons 0..649: 66 common bytes, plus a 21-byte tail in saves.
#define KALDUR_P_RECORD_COMMON                                                                   \
  {KALDUR_FIELD(Person, Corps), 2, 1}, {KALDUR_FIELD(Person, Location), 3, 2},                   \
      {KALDUR_FIELD(Person, HomeCity), 5, 1}, {KALDUR_FIELD(Person, Biography), 6, 2},           \
      {KALDUR_FIELD(Person, Face), 8, 2}, {KALDUR_FIELD(Person, Gender), 10, 1},                 \
      {KALDUR_FIELD(Person, AppearYear), 11, 2}, {KALDUR_FIELD(Person, BirthYear), 13, 2},       \
      {KALDUR_FIELD(Person, DeathYear), 15, 2}, {KALDUR_FIELD(Person, LifeState), 18, 1},        \
      {KALDUR_FIELD(Person, Status), 19, 1}, {KALDUR_FIELD(Person, Family), 20, 2},              \
      {KALDUR_FIELD(Person, Father), 22, 2}, {KALDUR_FIELD(Person, Mother), 24, 2},              \
      {KALDUR_FIELD(Person, Spouse), 26, 2}, {KALDUR_FIELD(Person, ServiceStartYear), 28, 2},    \
      {KALDUR_FIELD(Person, Loyalty), 32, 1}, {KALDUR_FIELD(Person, Merit), 33, 2},              \
      {KALDUR_FIELD(Person, Fame), 35, 2}, {KALDUR_FIELD(Person, Leadership), 37, 1},            \
      {KALDUR_FIELD(Person, War), 38, 1}, {KALDUR_FIELD(Person, Intelligence), 39, 1},           \
      {KALDUR_FIELD(Person, Politics), 40, 1}, {KALDUR_FIELD(Person, Charisma), 41, 1},          \
      {KALDUR_FIELD(Person, ForceAffinity), 42, 1},                                              \
      {KALDUR_FIELD(Person, PersonalAffinity), 43, 1},                                           \
      {KALDUR_FIELD(Person, SwornBrother), 44, 2}, {KALDUR_FIELD(Person, Enemy), 46, 2},         \
      {KALDUR_FIELD(Person, Righteousness), 48, 1}, {KALDUR_FIELD(Person, Recruitable), 49, 1},  \
      {KALDUR_FIELD(Person, HiringCriterion), 50, 1}, {KALDUR_FIELD(Person, HanSupport), 51, 1}, \
      {KALDUR_FIELD(Person, Drinking), 52, 1}, {KALDUR_FIELD(Person, Interest), 53, 1},          \
      {KALDUR_FIELD(Person, Greed), 54, 1}, {KALDUR_FIELD(Person, Temperament), 55, 1},          \
      {KALDUR_FIELD(Person, StrategyScope), 56, 1}, {KALDUR_FIELD(Person, TaskAttitude), 57, 1}, \
      {KALDUR_FIELD(Person, Flag), 58, 2}, {KALDUR_FIELD(Person, Skills), 60, 6},                \
      {KALDUR_FIELD(Person, Facility), 66, 1, S}, {KALDUR_FIELD(Person, Health), 67, 1, S}, {    \
    KALDUR_FIELD(Person, LifeSpent), 69, 1, S                                                    \
  }

// Skills ends at byte 66, where the scenario record stops, so Facility, Health and LifeSpent are
// save-only. The common slots come from one macro, which means a changed offset also applies to
// the self-created persons' records.
const FieldSlot kPersonP[] = {KALDUR_P_RECORD_COMMON};

// The longer P record of the self-created persons 650..759 (saves only) adds the names.
const FieldSlot kPersonCreated[] = {
    KALDUR_P_RECORD_COMMON,
    {KALDUR_FIELD(Person, Surname), 106, 5, S},
    {KALDUR_FIELD(Person, GivenName), 111, 5, S},
    {KALDUR_FIELD(Person, CourtesyName), 116, 5, S},
    {KALDUR_FIELD(Person, Opaque11), 121, 11, S},
    {KALDUR_FIELD(Person, Opaque153), 132, 153, S},
};

#undef KALDUR_P_RECORD_COMMON

// S records of the special persons: Face comes before Biography here.
const FieldSlot kPersonSpecial[] = {
    {KALDUR_FIELD(Person, Location), 2, 2},       {KALDUR_FIELD(Person, HomeCity), 4, 1},
    {KALDUR_FIELD(Person, Face), 5, 2},           {KALDUR_FIELD(Person, Biography), 7, 2},
    {KALDUR_FIELD(Person, Gender), 9, 1},         {KALDUR_FIELD(Person, AppearYear), 10, 2},
    {KALDUR_FIELD(Person, BirthYear), 12, 2},     {KALDUR_FIELD(Person, LifeState), 14, 1},
    {KALDUR_FIELD(Person, Family), 15, 2},        {KALDUR_FIELD(Person, Father), 17, 2},
    {KALDUR_FIELD(Person, Mother), 19, 2},        {KALDUR_FIELD(Person, Spouse), 21, 2},
    {KALDUR_FIELD(Person, ForceAffinity), 23, 1}, {KALDUR_FIELD(Person, PersonalAffinity), 24, 1},
};

// Saves only: scenarios keep their field armies in keyed records (kScenarioFieldArmies).
const FieldSlot kFieldArmy[] = {
    {KALDUR_FIELD(FieldArmy, Leader), 2, 2, S},  {KALDUR_FIELD(FieldArmy, City), 4, 1, S},
    {KALDUR_FIELD(FieldArmy, Gold), 5, 4, S},    {KALDUR_FIELD(FieldArmy, Food), 9, 4, S},
    {KALDUR_FIELD(FieldArmy, StartX), 52, 2, S}, {KALDUR_FIELD(FieldArmy, StartY), 54, 2, S},
    {KALDUR_FIELD(FieldArmy, X), 56, 2, S},      {KALDUR_FIELD(FieldArmy, Y), 58, 2, S},
};

// Both kinds use the same 12-byte record, and bytes 6 to 9 have no slot.
const FieldSlot kItem[] = {
    {KALDUR_FIELD(Item, Kind), 1, 1},   {KALDUR_FIELD(Item, Bonus), 2, 1},
    {KALDUR_FIELD(Item, Value), 3, 1},  {KALDUR_FIELD(Item, Owner), 4, 2},
    {KALDUR_FIELD(Item, Image), 10, 2},
};

// Rows follow file offsets, not the member order: DrinkingExp and the troop experience fields come
// after the debate counts. The last slot ends at byte 93, the size of the record.
const FieldSlot kPlayer[] = {
    {KALDUR_FIELD(PlayerState, PlayerPerson), 0, 2, S},
    {KALDUR_FIELD(PlayerState, Gold), 2, 4, S},
    {KALDUR_FIELD(PlayerState, Petitions), 14, 1, S},
    {KALDUR_FIELD(PlayerState, AgricultureExp), 15, 2, S},
    {KALDUR_FIELD(PlayerState, CommerceExp), 17, 2, S},
    {KALDUR_FIELD(PlayerState, ConstructionExp), 19, 2, S},
    {KALDUR_FIELD(PlayerState, StratagemExp), 21, 2, S},
    {KALDUR_FIELD(PlayerState, EspionageExp), 23, 2, S},
    {KALDUR_FIELD(PlayerState, TechnologyExp), 25, 2, S},
    {KALDUR_FIELD(PlayerState, PublicOrderExp), 27, 2, S},
    {KALDUR_FIELD(PlayerState, SorceryExp), 29, 2, S},
    {KALDUR_FIELD(PlayerState, BattleCount), 31, 4, S},
    {KALDUR_FIELD(PlayerState, BattleWins), 35, 4, S},
    {KALDUR_FIELD(PlayerState, BattleStreak), 39, 4, S},
    {KALDUR_FIELD(PlayerState, DuelCount), 51, 4, S},
    {KALDUR_FIELD(PlayerState, DuelWins), 55, 4, S},
    {KALDUR_FIELD(PlayerState, DuelStreak), 59, 4, S},
    {KALDUR_FIELD(PlayerState, DebateCount), 67, 4, S},
    {KALDUR_FIELD(PlayerState, DebateWins), 71, 4, S},
    {KALDUR_FIELD(PlayerState, DebateStreak), 75, 4, S},
    {KALDUR_FIELD(PlayerState, DrinkingExp), 83, 2, S},
    {KALDUR_FIELD(PlayerState, ArcherExp), 85, 2, S},
    {KALDUR_FIELD(PlayerState, InfantryExp), 87, 2, S},
    {KALDUR_FIELD(PlayerState, CavalryExp), 89, 2, S},
    {KALDUR_FIELD(PlayerState, NavalExp), 91, 2, S},
};

// A person field stored apart from the person records, one byte for each of the 832 persons. One
// person's fields are thus spread over several sections, so a search must not stop at the first
// section that covers the index.
const FieldSlot kIntimacy[] = {{KALDUR_FIELD(Person, Intimacy), 0, 1, S}};

//                name             first  shift           save {start, n, size}   scenario {start,
//                n, size}
const Section kSections[] = {
    {"header", 0, Shift::Header, {0, 1, 79}, {0, 1, 22}, kHeader},
    {"force", 0, Shift::Section, {1024, 50, 66}, {332, 50, 65}, kForce},
    {"corps", 0, Shift::Section, {4324, 50, 11}, {3582, 50, 5}, kCorps},
    {"privatetroop", 0, Shift::Section, {4874, 832, 12}, {3832, 650, 9}, kPrivateTroop},
    {"unit", 0, Shift::Section, {18218, 2250, 14}, {9682, 1050, 11}, kUnit},
    {"city", 0, Shift::Section, {49718, 50, 184}, {21232, 50, 26}, kCity},
    {"region", 0, Shift::Section, {58918, 69, 11}, {22532, 69, 7}, kRegion},
    {"person", 0, Shift::Section, {59677, 650, 87}, {23015, 650, 66}, kPersonP},
    {"newperson", 650, Shift::Section, {59677 + 56550, 110, 285}, {}, kPersonCreated},
    {"specialperson", 760, Shift::Section, {147577, 72, 31}, {65915, 72, 27}, kPersonSpecial},
    {"fieldarmy", 0, Shift::Section, {190577, 832, 66}, {}, kFieldArmy},
    {"item", 0, Shift::Section, {270437, 200, 12}, {68695, 200, 12}, kItem},
    {"player", 0, Shift::Section, {272837, 1, 93}, {}, kPlayer},
    {"intimacy", 0, Shift::Section, {273140, 832, 1}, {}, kIntimacy},
};

// The offsets equal those of a save's field army record. An empty record holds kNoSlot as its city
// and 0 for gold and food. The leader is not listed because it is the key.
const KeyedValue kKeyedFieldArmyValues[] = {
    {{KALDUR_FIELD(FieldArmy, City), 4, 1}, kNoSlot},
    {{KALDUR_FIELD(FieldArmy, Gold), 5, 4}, 0},
    {{KALDUR_FIELD(FieldArmy, Food), 9, 4}, 0},
};

// Five 16-byte records with the key at byte 2. They take up 80 bytes, from 68615 to 68695, where
// the scenario's item section begins.
const KeyedSection kKeyedFieldArmies{68615, 5, 16, 2, kKeyedFieldArmyValues};

}  // namespace

// Judges the slot's mark alone. Whether the section exists in that kind, or covers a given record,
// is for the caller to check through the placement.
bool HeldIn(HeldBy held, FileKind kind) {
  switch (held) {
    case HeldBy::Both:
      return true;
    case HeldBy::SaveOnly:
      return kind == FileKind::Save;
    case HeldBy::ScenarioOnly:
      return kind == FileKind::Scenario;
  }
  return false;
}

const KeyedSection& ScenarioFieldArmies() { return kKeyedFieldArmies; }

std::span<const Section> Sections() { return kSections; }

// Only saves are shifted. In variant B the header moves from 0 to 824 and the force section from
// 1024 to 1024 + 1465 = 2489; in a scenario the shifts are ignored.
int SectionStart(const Section& section, FileKind kind, const VariantShifts& shifts) {
  const int start = section.In(kind).Start;
  if (kind != FileKind::Save) return start;
  return start + (section.ShiftBy == Shift::Header ? shifts.Header : shifts.Section);
}

// Measures to the end of the last held slot in the last record, not to the end of that record, so
// unmapped trailing bytes do not count. For a scenario the items reach furthest: 68695 + 199 * 12
// + 12 = 71095.
int LayoutEnd(FileKind kind) {
  int end = 0;
  for (const auto& section : kSections) {
    const auto& place = section.In(kind);
    // A section with no records is absent from this kind and has no last record to measure.
    if (place.Count == 0) continue;
    for (const auto& slot : section.Fields)
      if (HeldIn(slot.Held, kind))
        end = std::max(
            end, place.Start + (place.Count - 1) * place.RecordSize + slot.Offset + slot.Width);
  }
  if (kind == FileKind::Scenario)
    end = std::max(
        end, kKeyedFieldArmies.Start + kKeyedFieldArmies.Count * kKeyedFieldArmies.RecordSize);
  // The spy block has two halves of 50 bytes, so a save's layout ends at 274311 + 100 = 274411.
  if (kind == FileKind::Save) end = std::max(end, kSpyBlock.Start + 2 * kSpyBlock.Cities);
  return end;
}

// Scenario field armies are answered first, because their section has no scenario placement and
// the loop below would report them as not held. The index plays no part there: true means a keyed
// record has room for the field, not that this person leads an army. City, Gold and Food are held,
// X and Y are not.
bool IsHeld(FileKind kind, const FieldRef& field, int index) {
  if (kind == FileKind::Scenario && field.Table == TableId::FieldArmy) {
    if (std::string_view(field.Name) == "Leader") return true;  // the record's key
    return std::ranges::any_of(kKeyedFieldArmyValues,
                               [&](const KeyedValue& v) { return v.Slot.Field == field; });
  }
  for (const auto& section : kSections) {
    const auto& place = section.In(kind);
    // Record numbers belong to the table, so they are compared with the section's own range. In a
    // save, Surname is held for person 650, the first of "newperson", but not for 649, whose
    // record has no name slots.
    if (index < section.FirstRecord || index >= section.FirstRecord + place.Count) continue;
    for (const auto& slot : section.Fields)
      if (slot.Field == field && HeldIn(slot.Held, kind)) return true;
  }
  return false;
}

// For a save's StartYear, IsHeld is true but this returns false; ElapsedEighths passes both.
bool IsWritten(FileKind kind, const FieldRef& field, int index) {
  if (!IsHeld(kind, field, index)) return false;
  // Both values of WrittenIn include scenarios, so being held is enough there.
  if (kind != FileKind::Save) return true;
  // The mark belongs to the field as a whole, so the record index is not needed again.
  for (const auto& section : kSections)
    for (const auto& slot : section.Fields)
      if (slot.Field == field && slot.Written == WrittenIn::ScenarioOnly) return false;
  return true;
}

}  // namespace kaldur
