/*
 * Lists the tables and columns of the game state as static data, so that code can reach a value by
 * table name, field name and record index. A caller finds or walks to a FieldRef, takes an
 * element's address from it and moves the value as raw bits with LoadNumber and StoreNumber.
 * AsSignedIfSigned then gives those bits the sign that the member's type has. The number helpers
 * handle widths of 1, 2 and 4 bytes; a byte block is not a number and has to be copied as bytes.
 */
#include "model/fields.h"

#include <algorithm>
#include <cstring>

namespace kaldur {

namespace {

// Rows must stay in the order of the TableId enumerators, because TableOf uses the enumerator as
// the index. PrivateTroop and FieldArmy share the person table's capacity.
const TableInfo kTables[] = {
    {TableId::Force, "Force", kForceCount},
    {TableId::Corps, "Corps", kCorpsCount},
    {TableId::City, "City", kCityCount},
    {TableId::Region, "Region", kRegionCount},
    {TableId::Person, "Person", kPersonCount},
    {TableId::PrivateTroop, "PrivateTroop", kPersonCount},
    {TableId::Unit, "Unit", kUnitCount},
    {TableId::FieldArmy, "FieldArmy", kPersonCount},
    {TableId::Item, "Item", kItemCount},
    {TableId::PlayerState, "PlayerState", 1},
};

// KALDUR_FIELD takes the name from the member's spelling, the width and sign from its element
// type, and the column from a small function returning the member's first byte. For a std::array
// member the element is one entry; for a plain member, as in PlayerState, it is the member itself.
// Renaming a member therefore changes the name FindField accepts. The rows may be built during
// program start, so static initialisers in other files should not depend on them.
const FieldRef kFields[] = {
    KALDUR_FIELD(Force, OwnNumber),
    KALDUR_FIELD(Force, Title),
    KALDUR_FIELD(Force, StateName),
    KALDUR_FIELD(Force, Overlord),
    KALDUR_FIELD(Force, Wandering),
    KALDUR_FIELD(Force, Presence),
    KALDUR_FIELD(Force, Allies),
    KALDUR_FIELD(Force, Relation),

    KALDUR_FIELD(Corps, Force),
    KALDUR_FIELD(Corps, Ordinal),
    KALDUR_FIELD(Corps, Leader),
    KALDUR_FIELD(Corps, Policy),
    KALDUR_FIELD(Corps, Target),

    KALDUR_FIELD(City, Size),
    KALDUR_FIELD(City, Corps),
    KALDUR_FIELD(City, Governor),
    KALDUR_FIELD(City, Population),
    KALDUR_FIELD(City, Gold),
    KALDUR_FIELD(City, Food),
    KALDUR_FIELD(City, Agriculture),
    KALDUR_FIELD(City, Commerce),
    KALDUR_FIELD(City, Technology),
    KALDUR_FIELD(City, Defence),
    KALDUR_FIELD(City, MaxDefence),
    KALDUR_FIELD(City, PublicOrder),
    KALDUR_FIELD(City, Directive),
    KALDUR_FIELD(City, TargetCity),
    KALDUR_FIELD(City, AgricultureGoal),
    KALDUR_FIELD(City, CommerceGoal),
    KALDUR_FIELD(City, TechnologyGoal),
    KALDUR_FIELD(City, DefenceGoal),

    KALDUR_FIELD(Region, Facility),
    KALDUR_FIELD(Region, Corps),
    KALDUR_FIELD(Region, Defence),
    KALDUR_FIELD(Region, MaxDefence),

    KALDUR_FIELD(Person, Corps),
    KALDUR_FIELD(Person, Location),
    KALDUR_FIELD(Person, HomeCity),
    KALDUR_FIELD(Person, Biography),
    KALDUR_FIELD(Person, Face),
    KALDUR_FIELD(Person, Gender),
    KALDUR_FIELD(Person, AppearYear),
    KALDUR_FIELD(Person, BirthYear),
    KALDUR_FIELD(Person, DeathYear),
    KALDUR_FIELD(Person, LifeState),
    KALDUR_FIELD(Person, Status),
    KALDUR_FIELD(Person, Family),
    KALDUR_FIELD(Person, Father),
    KALDUR_FIELD(Person, Mother),
    KALDUR_FIELD(Person, Spouse),
    KALDUR_FIELD(Person, ServiceStartYear),
    KALDUR_FIELD(Person, Loyalty),
    KALDUR_FIELD(Person, Merit),
    KALDUR_FIELD(Person, Fame),
    KALDUR_FIELD(Person, Leadership),
    KALDUR_FIELD(Person, War),
    KALDUR_FIELD(Person, Intelligence),
    KALDUR_FIELD(Person, Politics),
    KALDUR_FIELD(Person, Charisma),
    KALDUR_FIELD(Person, ForceAffinity),
    KALDUR_FIELD(Person, PersonalAffinity),
    KALDUR_FIELD(Person, SwornBrother),
    KALDUR_FIELD(Person, Enemy),
    KALDUR_FIELD(Person, Righteousness),
    KALDUR_FIELD(Person, Recruitable),
    KALDUR_FIELD(Person, HiringCriterion),
    KALDUR_FIELD(Person, HanSupport),
    KALDUR_FIELD(Person, Drinking),
    KALDUR_FIELD(Person, Interest),
    KALDUR_FIELD(Person, Greed),
    KALDUR_FIELD(Person, Temperament),
    KALDUR_FIELD(Person, StrategyScope),
    KALDUR_FIELD(Person, TaskAttitude),
    KALDUR_FIELD(Person, Flag),
    KALDUR_FIELD(Person, Skills),
    KALDUR_FIELD(Person, Facility),
    KALDUR_FIELD(Person, Health),
    KALDUR_FIELD(Person, LifeSpent),
    KALDUR_FIELD(Person, Intimacy),
    KALDUR_FIELD(Person, Surname),
    KALDUR_FIELD(Person, GivenName),
    KALDUR_FIELD(Person, CourtesyName),
    KALDUR_FIELD(Person, Opaque11),
    KALDUR_FIELD(Person, Opaque153),

    KALDUR_FIELD(PrivateTroop, TroopType),
    KALDUR_FIELD(PrivateTroop, Soldiers),
    KALDUR_FIELD(PrivateTroop, Experience),
    KALDUR_FIELD(PrivateTroop, Morale),
    KALDUR_FIELD(PrivateTroop, Weapons),

    KALDUR_FIELD(Unit, Owner),
    KALDUR_FIELD(Unit, TroopType),
    KALDUR_FIELD(Unit, Soldiers),
    KALDUR_FIELD(Unit, Experience),
    KALDUR_FIELD(Unit, Morale),
    KALDUR_FIELD(Unit, Weapons),

    KALDUR_FIELD(FieldArmy, Leader),
    KALDUR_FIELD(FieldArmy, City),
    KALDUR_FIELD(FieldArmy, Gold),
    KALDUR_FIELD(FieldArmy, Food),
    KALDUR_FIELD(FieldArmy, X),
    KALDUR_FIELD(FieldArmy, Y),
    KALDUR_FIELD(FieldArmy, StartX),
    KALDUR_FIELD(FieldArmy, StartY),

    KALDUR_FIELD(Item, Kind),
    KALDUR_FIELD(Item, Bonus),
    KALDUR_FIELD(Item, Value),
    KALDUR_FIELD(Item, Owner),
    KALDUR_FIELD(Item, Image),

    KALDUR_FIELD(PlayerState, StartYear),
    KALDUR_FIELD(PlayerState, StartMonth),
    KALDUR_FIELD(PlayerState, StartDay),
    KALDUR_FIELD(PlayerState, ElapsedEighths),
    KALDUR_FIELD(PlayerState, PlayerPerson),
    KALDUR_FIELD(PlayerState, Gold),
    KALDUR_FIELD(PlayerState, Petitions),
    KALDUR_FIELD(PlayerState, AgricultureExp),
    KALDUR_FIELD(PlayerState, CommerceExp),
    KALDUR_FIELD(PlayerState, ConstructionExp),
    KALDUR_FIELD(PlayerState, StratagemExp),
    KALDUR_FIELD(PlayerState, EspionageExp),
    KALDUR_FIELD(PlayerState, TechnologyExp),
    KALDUR_FIELD(PlayerState, PublicOrderExp),
    KALDUR_FIELD(PlayerState, SorceryExp),
    KALDUR_FIELD(PlayerState, DrinkingExp),
    KALDUR_FIELD(PlayerState, ArcherExp),
    KALDUR_FIELD(PlayerState, InfantryExp),
    KALDUR_FIELD(PlayerState, CavalryExp),
    KALDUR_FIELD(PlayerState, NavalExp),
    KALDUR_FIELD(PlayerState, BattleCount),
    KALDUR_FIELD(PlayerState, BattleWins),
    KALDUR_FIELD(PlayerState, BattleStreak),
    KALDUR_FIELD(PlayerState, DuelCount),
    KALDUR_FIELD(PlayerState, DuelWins),
    KALDUR_FIELD(PlayerState, DuelStreak),
    KALDUR_FIELD(PlayerState, DebateCount),
    KALDUR_FIELD(PlayerState, DebateWins),
    KALDUR_FIELD(PlayerState, DebateStreak),
};

}  // namespace

std::span<const TableInfo> Tables() { return kTables; }

// There is no range check: the id must be one of the TableId enumerators, or the index leaves the
// array.
const TableInfo& TableOf(TableId id) { return kTables[static_cast<int>(id)]; }

std::span<const FieldRef> AllFields() { return kFields; }

// Names are compared by their text, because equal literals in two source files can have different
// addresses. Column is left out for a similar reason: each use of KALDUR_FIELD makes its own
// function, so the layout's copy of a field would not match the one listed here.
bool FieldRef::operator==(const FieldRef& o) const {
  return Table == o.Table && std::string_view(Name) == o.Name;
}

// Both names must match exactly, including case. The table is part of the search because field
// names repeat: Gold exists in City, FieldArmy and PlayerState. The result points into static data
// and is not to be freed; it is null when nothing matches.
const FieldRef* FindField(std::string_view table, std::string_view name) {
  for (const auto& f : kFields)
    if (table == TableOf(f.Table).Name && name == f.Name) return &f;
  return nullptr;
}

bool IsNameField(const FieldRef& field) {
  static constexpr std::array<std::string_view, 3> kNames{"Surname", "GivenName", "CourtesyName"};
  return field.Table == TableId::Person && std::ranges::find(kNames, field.Name) != kNames.end();
}

// Reads in the machine's byte order and fills the upper bits with zeros, so a 16-bit -1 comes back
// as 65535 until AsSignedIfSigned is applied. Copying with memcpy puts no alignment demand on the
// pointer.
uint64_t LoadNumber(const uint8_t* element, int bytes) {
  switch (bytes) {
    case 1:
      return *element;
    case 2: {
      uint16_t v;
      std::memcpy(&v, element, 2);
      return v;
    }
    case 4: {
      uint32_t v;
      std::memcpy(&v, element, 4);
      return v;
    }
  }
  // Other widths, such as that of a five-byte name, yield 0 without reading the element.
  return 0;
}

// Storing 300 in a one-byte element leaves 44, which is 300 - 256. A width other than 1, 2 or 4
// leaves the element unchanged.
void StoreNumber(uint8_t* element, int bytes, uint64_t value) {
  switch (bytes) {
    case 1:
      *element = static_cast<uint8_t>(value);
      break;
    case 2: {
      const auto v = static_cast<uint16_t>(value);
      std::memcpy(element, &v, 2);
      break;
    }
    case 4: {
      const auto v = static_cast<uint32_t>(value);
      std::memcpy(element, &v, 4);
      break;
    }
  }
}

// Narrowing to the element's width first makes its top bit the sign: 65535 in a signed two-byte
// field becomes -1, while in an unsigned field it stays 65535.
int64_t AsSignedIfSigned(const FieldRef& field, uint64_t bits) {
  if (!field.IsSigned) return static_cast<int64_t>(bits);
  switch (field.ElementBytes) {
    case 1:
      return static_cast<int8_t>(bits);
    case 2:
      return static_cast<int16_t>(bits);
    case 4:
      return static_cast<int32_t>(bits);
  }
  return static_cast<int64_t>(bits);
}

}  // namespace kaldur
