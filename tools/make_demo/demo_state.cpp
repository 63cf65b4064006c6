/*
 * Fills a GameState with invented data for a demo save and a demo scenario. FillCommon builds what
 * both share: ClearTables marks links as empty, then persons, forces, cities, items and regions
 * are filled in that order, because later steps overwrite or read what earlier ones set. FillSave
 * and FillScenario then add field armies and their own differences. The varying numbers come from
 * Random with fixed seeds, so adding, removing or moving one draw changes the values drawn after
 * it from the same generator.
 */
#include "demo_state.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "model/file_layout.h"
#include "model/queries.h"

namespace kaldur::demo {

namespace {

// A small deterministic generator, so that every build writes the same files.
struct Random {
  uint32_t state = 20261212;
  int Next(int below) {
    // Unsigned overflow wraps, which gives the modulus 2^32. The low bits of such a generator
    // repeat after short cycles, so the next line drops eight of them before taking the remainder.
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<uint32_t>(below));
  }
  // Both ends are included: Between(60, 100) is 60 + Next(41).
  int Between(int low, int high) { return low + Next(high - low + 1); }
};

struct ForcePlan {
  int Slot;
  int Title;
  int StateName;
  std::array<int, 4> Cities;  // the first city is the capital
};

// Five forces; slot 3 is left empty to show that lists skip empty slots.
constexpr ForcePlan kForces[] = {
    {0, 6, 0, {16, 13, 12, 15}},  // a force around Luoyang
    {1, 7, 1, {27, 26, 28, 25}},  // a force in Shu
    {2, 7, 2, {43, 44, 45, 46}},  // a force in Wu
    {4, 6, 4, {4, 3, 1, 5}},      // a force in the north
    {5, 7, 5, {35, 34, 38, 39}},  // a force in Jing
};

// Self-created persons with Big5 names (surname, given name, courtesy name).
struct NamedPerson {
  int Person;
  std::array<uint8_t, 2> Surname;
  std::array<uint8_t, 4> GivenName;
  std::array<uint8_t, 4> CourtesyName;
};
constexpr NamedPerson kNamed[] = {
    {650, {0xB1, 0x69}, {0xAD, 0xB8, 0x00, 0x00}, {0xAF, 0x71, 0x00, 0x00}},  // 張 飛
    {651, {0xBC, 0x42}, {0xB3, 0xC6, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00}},  // 劉 備
    {652, {0xC3, 0xF6}, {0xA6, 0xD0, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00}},  // 關 羽
    {653, {0xBB, 0xAF}, {0xB6, 0xB3, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00}},  // 趙 雲
    {654, {0xA4, 0xD5}, {0xA9, 0xFA, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00}},  // 孔 明
};

// Writes the empty markers that zero cannot serve as, since 0 is a valid force, corps or person
// number here. It must run first, as it would wipe links set by the fill functions. Columns not
// named keep what the state already held.
void ClearTables(GameState& s) {
  s.Force.Presence.fill(kNoSlot);
  s.Force.Title.fill(kNoSlot);
  s.Force.StateName.fill(kNoSlot);
  s.Force.Overlord.fill(kNoSlot);
  s.Corps.Force.fill(kNoSlot);
  s.Corps.Leader.fill(kNoPerson);
  s.Corps.Policy.fill(kNoSlot);
  s.Corps.Target.fill(kNoSlot);
  s.City.Corps.fill(kNoSlot);
  s.City.Governor.fill(kNoPerson);
  s.City.TargetCity.fill(kNone16);
  s.Region.Corps.fill(kNoSlot);
  s.Region.Facility.fill(kNoSlot);
  s.Person.Corps.fill(kNoSlot);
  for (auto* column : {&s.Person.Family, &s.Person.Father, &s.Person.Mother, &s.Person.Spouse,
                       &s.Person.SwornBrother, &s.Person.Enemy})
    column->fill(kNoPerson);
  s.PrivateTroop.TroopType.fill(14);
  s.Unit.Owner.fill(kNoLeader);
  s.Unit.TroopType.fill(kNoSlot);
  s.FieldArmy.Leader.fill(kNoLeader);
  s.FieldArmy.City.fill(kNoSlot);
  s.Item.Owner.fill(kNoPerson);
}

void FillPersons(GameState& s, Random& rnd) {
  for (int p = 0; p < kPersonCount; ++p) {
    const bool created = p >= kFirstCreatedPerson && p <= kLastCreatedPerson;
    s.Person.Location[p] = static_cast<uint16_t>(rnd.Next(kCityCount));
    s.Person.HomeCity[p] = static_cast<uint8_t>(rnd.Next(kCityCount));
    s.Person.Biography[p] = static_cast<uint16_t>(p);
    // Persons from 650 on take faces from 2000 up, so person 654 gets face 2004.
    s.Person.Face[p] = static_cast<uint16_t>(p < 650 ? p : 2000 + (p - 650));
    s.Person.Gender[p] = rnd.Next(10) == 0;
    s.Person.BirthYear[p] = static_cast<uint16_t>(rnd.Between(150, 200));
    s.Person.AppearYear[p] = static_cast<uint16_t>(s.Person.BirthYear[p] + 16);
    s.Person.DeathYear[p] = static_cast<uint16_t>(s.Person.BirthYear[p] + rnd.Between(40, 75));
    s.Person.LifeState[p] = created && p > 654 ? 4 : 2;  // unused new-person slots do not appear
    // The default for persons outside the corps; FillForces replaces it for persons 0 to 99.
    s.Person.Status[p] = 4;
    s.Person.Loyalty[p] = static_cast<uint8_t>(rnd.Between(60, 100));
    s.Person.Merit[p] = static_cast<uint16_t>(rnd.Between(0, 5000));
    s.Person.Fame[p] = static_cast<uint16_t>(rnd.Between(0, 3000));
    for (auto* ability : {&s.Person.Leadership, &s.Person.War, &s.Person.Intelligence,
                          &s.Person.Politics, &s.Person.Charisma})
      (*ability)[p] = static_cast<uint16_t>(rnd.Between(20, 100));
    s.Person.ForceAffinity[p] = static_cast<uint8_t>(rnd.Next(150));
    s.Person.PersonalAffinity[p] = static_cast<uint8_t>(rnd.Next(150));
    s.Person.Righteousness[p] = static_cast<uint8_t>(rnd.Next(5));
    s.Person.HiringCriterion[p] = static_cast<uint8_t>(rnd.Next(5));
    s.Person.HanSupport[p] = static_cast<uint8_t>(rnd.Next(3));
    s.Person.Drinking[p] = static_cast<uint8_t>(rnd.Next(3));
    s.Person.Interest[p] = static_cast<uint8_t>(rnd.Next(3));
    s.Person.Greed[p] = static_cast<uint8_t>(rnd.Next(3));
    s.Person.Temperament[p] = static_cast<uint8_t>(rnd.Next(4));
    s.Person.StrategyScope[p] = static_cast<uint8_t>(rnd.Next(4));
    s.Person.TaskAttitude[p] = static_cast<uint8_t>(rnd.Next(4));
    s.Person.Flag[p] = static_cast<uint16_t>(rnd.Next(60));
    for (auto& byte : s.Person.Skills[p])
      byte = static_cast<uint8_t>(rnd.Next(4) == 0 ? rnd.Next(256) : 0);
    s.Person.Facility[p] = static_cast<uint8_t>(rnd.Next(16));
    s.Person.Health[p] = rnd.Next(8) == 0 ? 1 : 0;
    s.Person.Intimacy[p] = static_cast<uint8_t>(rnd.Next(100));
    s.PrivateTroop.TroopType[p] = static_cast<uint8_t>(rnd.Next(14));
    s.PrivateTroop.Soldiers[p] = static_cast<uint16_t>(rnd.Between(0, 30) * 100);
    s.PrivateTroop.Experience[p] = static_cast<uint16_t>(rnd.Between(0, 1000));
    s.PrivateTroop.Morale[p] = static_cast<uint8_t>(rnd.Between(50, 100));
    s.PrivateTroop.Weapons[p] = static_cast<uint8_t>(rnd.Next(128));
  }
  // Family ties: pairs of sworn brothers, a father and son, a married couple.
  s.Person.SwornBrother[10] = 11;
  // Sworn brothers and spouses point at each other, while Enemy is set on one side only.
  s.Person.SwornBrother[11] = 10;
  s.Person.Enemy[12] = 20;
  s.Person.Father[31] = 30;
  s.Person.Family[31] = 30;
  s.Person.Family[30] = 30;
  s.Person.Spouse[40] = 41;
  s.Person.Spouse[41] = 40;
  s.Person.Gender[41] = 1;
  for (const auto& named : kNamed) {
    // Only two bytes are copied, so the rest of the surname is zeroed first; the other two names
    // bring their padding zeros along.
    std::memset(s.Person.Surname[named.Person].data(), 0, kNameBytes);
    std::memcpy(s.Person.Surname[named.Person].data(), named.Surname.data(), 2);
    std::memcpy(s.Person.GivenName[named.Person].data(), named.GivenName.data(), 4);
    std::memcpy(s.Person.CourtesyName[named.Person].data(), named.CourtesyName.data(), 4);
  }
}

// Forces, their corps and rulers, the cities they hold with governors, their relations.
void FillForces(GameState& s, Random& rnd) {
  // Both counters run on across the forces, so corps numbers follow the order of the plans and not
  // the slots: the force in slot 4 is the fourth row and gets corps 6 and 7 with persons 60 to 79.
  // In all, 10 corps and persons 0 to 99 are used.
  int nextCorps = 0;
  int nextPerson = 0;
  for (const auto& plan : kForces) {
    const int f = plan.Slot;
    s.Force.OwnNumber[f] = static_cast<uint8_t>(f);
    s.Force.Presence[f] = 0;
    s.Force.Title[f] = static_cast<uint8_t>(plan.Title);
    s.Force.StateName[f] = static_cast<uint8_t>(plan.StateName);
    s.Force.Wandering[f] = 0;
    for (int ordinal = 1; ordinal <= 2; ++ordinal) {
      const int c = nextCorps++;
      s.Corps.Force[c] = static_cast<uint8_t>(f);
      s.Corps.Ordinal[c] = static_cast<uint8_t>(ordinal);
      s.Corps.Policy[c] = static_cast<uint8_t>(ordinal == 1 ? 5 : 0);
      s.Corps.Target[c] = static_cast<uint8_t>(ordinal == 1 ? 255 : 0);
      // Ten persons serve each corps; the first leads it.
      for (int k = 0; k < 10; ++k) {
        const int p = nextPerson++;
        s.Person.Corps[p] = static_cast<uint8_t>(c);
        s.Person.Status[p] = 3;
        s.Person.ServiceStartYear[p] = 184;
        if (k == 0) {
          s.Corps.Leader[c] = static_cast<uint16_t>(p);
          s.Person.Status[p] = ordinal == 1 ? 0 : 1;
        }
      }
      // The first corps holds the capital and one more city, the second the other two.
      for (int i = 0; i < 2; ++i) {
        // Ordinal 1 reads cities 0 and 1 of the plan, ordinal 2 reads 2 and 3. For slot 0, corps 0
        // gets cities 16 and 13, corps 1 gets 12 and 15.
        const int city = plan.Cities[(ordinal - 1) * 2 + i];
        const int governor = s.Corps.Leader[c] + i;
        s.City.Corps[city] = static_cast<uint8_t>(c);
        s.City.Governor[city] = static_cast<uint16_t>(governor);
        // The leader governs the first city and keeps the 0 or 1 set above; the second governor
        // goes from 3 to 2.
        if (s.Person.Status[governor] == 3) s.Person.Status[governor] = 2;
        for (int k = 0; k < 10; ++k)
          if (s.Person.Corps[s.Corps.Leader[c] + k] == c && k / 5 == i)
            s.Person.Location[s.Corps.Leader[c] + k] = static_cast<uint16_t>(city);
      }
    }
  }
  for (const auto& a : kForces)
    for (const auto& b : kForces)
      s.Force.Relation[a.Slot][b.Slot] =
          static_cast<uint8_t>(a.Slot == b.Slot ? 100 : rnd.Between(10, 90));
  // Shu and Jing are allied.
  s.Force.Allies[1][5 / 8] |= 1u << (5 % 8);
  // Allies holds one bit per slot, eight slots to an element: slot 5 is bit 5 of element 0, slot 1
  // is bit 1. An alliance is set on both sides.
  s.Force.Allies[5][1 / 8] |= 1u << (1 % 8);
}

// Runs after FillForces, since it reads City.Corps to find the owned cities; on a freshly cleared
// state it would make no garrisons.
void FillCities(GameState& s, Random& rnd) {
  for (int c = 0; c < kCityCount; ++c) {
    s.City.Size[c] = static_cast<uint8_t>(rnd.Next(4));
    s.City.Population[c] = static_cast<uint16_t>(rnd.Between(500, 9000));
    s.City.Gold[c] = static_cast<uint32_t>(rnd.Between(500, 20000));
    s.City.Food[c] = static_cast<uint32_t>(rnd.Between(5000, 90000));
    s.City.Agriculture[c] = static_cast<uint16_t>(rnd.Between(100, 999));
    s.City.Commerce[c] = static_cast<uint16_t>(rnd.Between(100, 999));
    s.City.Technology[c] = static_cast<uint16_t>(rnd.Between(100, 999));
    s.City.MaxDefence[c] = static_cast<uint16_t>(rnd.Between(500, 2000));
    s.City.Defence[c] = static_cast<uint16_t>(s.City.MaxDefence[c] * 3 / 4);
    s.City.PublicOrder[c] = static_cast<uint8_t>(rnd.Between(40, 100));
    s.City.Directive[c] = static_cast<uint8_t>(rnd.Next(4));
    s.City.AgricultureGoal[c] = 999;
    s.City.CommerceGoal[c] = 999;
    s.City.TechnologyGoal[c] = 999;
    s.City.DefenceGoal[c] = 2000;
    // Owned cities keep a garrison in their first units.
    if (s.City.Corps[c] == kNoSlot) continue;
    // Three units for each of the 20 owned cities, with 1000 to 5000 soldiers in round hundreds.
    for (int u = FirstUnitOfCity(c); u < FirstUnitOfCity(c) + 3; ++u) {
      s.Unit.Owner[u] = 0;
      s.Unit.TroopType[u] = static_cast<uint8_t>(rnd.Next(14));
      s.Unit.Soldiers[u] = static_cast<uint16_t>(rnd.Between(10, 50) * 100);
      s.Unit.Experience[u] = static_cast<uint16_t>(rnd.Between(0, 1000));
      s.Unit.Morale[u] = static_cast<uint8_t>(rnd.Between(50, 100));
      s.Unit.Weapons[u] = static_cast<uint8_t>(rnd.Next(8));
    }
  }
}

// Field armies led by the second corps' leaders, each with two units.
void FillFieldArmies(GameState& s, Random& rnd, int count) {
  // Field units follow each other without gaps, two to an army: the first leader has
  // kFirstFieldUnit and the one after it, the second leader the next two.
  int nextUnit = kFirstFieldUnit;
  int made = 0;
  for (int c = 0; c < kCorpsCount && made < count; ++c) {
    // Passes over empty corps and each force's first corps. With the forces above, the leaders are
    // persons 10, 30, 50, 70 and 90, of which count takes the first ones.
    if (s.Corps.Force[c] == kNoSlot || s.Corps.Ordinal[c] != 2) continue;
    const int leader = s.Corps.Leader[c];
    // An army's row number is its leader's person number, so a person leads at most one.
    s.FieldArmy.Leader[leader] = static_cast<int16_t>(leader);
    s.FieldArmy.Gold[leader] = static_cast<uint32_t>(rnd.Between(100, 3000));
    s.FieldArmy.Food[leader] = static_cast<uint32_t>(rnd.Between(1000, 20000));
    s.FieldArmy.X[leader] = s.FieldArmy.StartX[leader] =
        static_cast<uint16_t>(rnd.Between(10, 200));
    s.FieldArmy.Y[leader] = s.FieldArmy.StartY[leader] =
        static_cast<uint16_t>(rnd.Between(10, 200));
    // Replaces the city number set before with 50 plus the leader's number: person 10 gets 60.
    s.Person.Location[leader] = static_cast<uint16_t>(50 + leader);
    for (int k = 0; k < 2; ++k, ++nextUnit) {
      s.Unit.Owner[nextUnit] = static_cast<int16_t>(leader);
      s.Unit.TroopType[nextUnit] = static_cast<uint8_t>(rnd.Next(14));
      s.Unit.Soldiers[nextUnit] = static_cast<uint16_t>(rnd.Between(10, 50) * 100);
      s.Unit.Morale[nextUnit] = 90;
    }
    ++made;
  }
}

void FillItemsAndRegions(GameState& s, Random& rnd) {
  for (int i = 0; i < kItemCount; ++i) {
    s.Item.Kind[i] = static_cast<uint8_t>(rnd.Next(26));
    s.Item.Bonus[i] = static_cast<uint8_t>(rnd.Between(1, 10));
    s.Item.Value[i] = static_cast<uint8_t>(rnd.Between(1, 100));
    s.Item.Image[i] = static_cast<uint16_t>(i);
    // Every fourth item goes to one of persons 0 to 99, who serve a corps; the rest keep
    // kNoPerson.
    if (i % 4 == 0) s.Item.Owner[i] = static_cast<uint16_t>(rnd.Next(100));
  }
  for (int r = 0; r < kRegionCount; ++r) {
    s.Region.Facility[r] = static_cast<uint8_t>(r % 3 == 0 ? kNoSlot : rnd.Next(5));
    s.Region.MaxDefence[r] = static_cast<uint16_t>(rnd.Between(200, 1000));
    s.Region.Defence[r] = static_cast<uint16_t>(s.Region.MaxDefence[r] / 2);
    // Regions 0 to 9 go one each to the ten corps made by FillForces.
    if (r < 10) s.Region.Corps[r] = static_cast<uint8_t>(r % 10);
  }
}

void FillCommon(GameState& s) {
  Random rnd;
  ClearTables(s);
  // Sets a Status and a Location for each person, so running it after FillForces would undo the
  // values given to corps members.
  FillPersons(s, rnd);
  FillForces(s, rnd);
  FillCities(s, rnd);
  FillItemsAndRegions(s, rnd);
  s.PlayerState.StartYear = 190;
  s.PlayerState.StartMonth = 1;
  s.PlayerState.StartDay = 1;
}

}  // namespace

void FillSave(GameState& s) {
  FillCommon(s);
  // A separate seed keeps the armies independent of the draws in FillCommon. FillScenario uses the
  // same one, so its three armies match the first three here.
  Random rnd{7};
  FillFieldArmies(s, rnd, 5);
  auto& p = s.PlayerState;
  // Months count 30 days and the year 360, so this is 8 × 434 = 3472.
  p.ElapsedEighths = 8 * (360 + 2 * 30 + 14);  // a year, two months and two weeks in
  p.PlayerPerson = 0;
  p.Gold = 12345;
  p.Petitions = 2;
  p.AgricultureExp = 120;
  p.CommerceExp = 80;
  // The counters must agree with each other: a streak is at most the wins, and the wins at most
  // the count.
  p.BattleCount = 12;
  p.BattleWins = 9;
  p.BattleStreak = 4;
  p.DuelCount = 3;
  p.DuelWins = 2;
  p.DebateCount = 5;
  p.DebateWins = 5;
  p.DebateStreak = 5;
  p.CavalryExp = 300;
}

void FillScenario(GameState& s) {
  FillCommon(s);
  Random rnd{7};
  FillFieldArmies(s, rnd, 3);
  // Scenarios hold no names, no save-only fields and only the first 1050 units.
  for (int p = kFirstCreatedPerson; p < kPersonCount; ++p) {
    // FillPersons has already written the names from kNamed, so they are cleared again here.
    s.Person.Surname[p] = {};
    s.Person.GivenName[p] = {};
    s.Person.CourtesyName[p] = {};
  }
}

}  // namespace kaldur::demo
