#pragma once
// The whole game state of one opened save or scenario file: fixed-capacity tables stored as
// parallel arrays (one array per field), indexed by the game's own record numbers.
// A load overwrites only the fields its file kind holds; nothing is cleared between loads.

#include <array>
#include <cstdint>

namespace kaldur {

inline constexpr int kForceCount = 50;
inline constexpr int kCorpsCount = 50;
inline constexpr int kCityCount = 50;
inline constexpr int kRegionCount = 69;
inline constexpr int kPersonCount = 832;
inline constexpr int kUnitCount = 2250;
inline constexpr int kItemCount = 200;

// Person number ranges.
inline constexpr int kFirstCreatedPerson = 650;  // self-created persons 650..759
inline constexpr int kLastCreatedPerson = 759;
inline constexpr int kFirstSpecialPerson = 760;  // special persons 760..831
inline constexpr bool IsCreatedPerson(int person) {
  return person >= kFirstCreatedPerson && person <= kLastCreatedPerson;
}

// Sentinels.
inline constexpr uint16_t kNoPerson = 0xFFFF;  // any person reference of 832 or more is none
inline constexpr uint8_t kNoSlot = 255;        // force, corps, city: any value above 49 is none
inline constexpr uint16_t kNone16 = 0xFFFF;
inline constexpr int16_t kNoLeader = -1;  // FieldArmy.Leader of a person who leads none

inline constexpr int kNameBytes = 5;   // four text bytes and the terminating NUL
inline constexpr int kSkillBytes = 6;  // a 48-bit skill set

template <class T, int N>
using Column = std::array<T, N>;
template <int Bytes>
using Block = std::array<uint8_t, Bytes>;

struct ForceTable {
  Column<uint8_t, kForceCount> OwnNumber{}, Title{}, StateName{}, Overlord{}, Wandering{},
      Presence{};
  Column<Block<7>, kForceCount> Allies{};  // bit (j mod 8) of byte (j div 8): allied with force j
  Column<Block<50>, kForceCount> Relation{};  // friendliness towards force j
};

struct CorpsTable {
  Column<uint8_t, kCorpsCount> Force{}, Ordinal{};
  Column<uint16_t, kCorpsCount> Leader{};
  Column<uint8_t, kCorpsCount> Policy{}, Target{};
};

struct PrivateTroopTable {
  Column<uint8_t, kPersonCount> TroopType{};
  Column<uint16_t, kPersonCount> Soldiers{}, Experience{};
  Column<uint8_t, kPersonCount> Morale{}, Weapons{};
};

struct UnitTable {
  Column<int16_t, kUnitCount> Owner{};
  Column<uint8_t, kUnitCount> TroopType{};
  Column<uint16_t, kUnitCount> Soldiers{}, Experience{};
  Column<uint8_t, kUnitCount> Morale{}, Weapons{};
};

struct CityTable {
  Column<uint8_t, kCityCount> Size{}, Corps{};
  Column<uint16_t, kCityCount> Governor{}, Population{};
  Column<uint32_t, kCityCount> Gold{}, Food{};
  Column<uint16_t, kCityCount> Agriculture{}, Commerce{}, Technology{}, Defence{}, MaxDefence{};
  Column<uint8_t, kCityCount> PublicOrder{}, Directive{};
  Column<uint16_t, kCityCount> TargetCity{}, AgricultureGoal{}, CommerceGoal{}, TechnologyGoal{},
      DefenceGoal{};
};

struct RegionTable {
  Column<uint8_t, kRegionCount> Facility{}, Corps{};
  Column<uint16_t, kRegionCount> Defence{}, MaxDefence{};
};

struct PersonTable {
  Column<uint8_t, kPersonCount> Corps{};
  Column<uint16_t, kPersonCount> Location{};
  Column<uint8_t, kPersonCount> HomeCity{};
  Column<uint16_t, kPersonCount> Biography{}, Face{};
  Column<uint8_t, kPersonCount> Gender{};
  Column<uint16_t, kPersonCount> AppearYear{}, BirthYear{}, DeathYear{};
  Column<uint8_t, kPersonCount> LifeState{}, Status{};
  Column<uint16_t, kPersonCount> Family{}, Father{}, Mother{}, Spouse{}, ServiceStartYear{};
  Column<uint8_t, kPersonCount> Loyalty{};
  Column<uint16_t, kPersonCount> Merit{}, Fame{};
  // Abilities are 16 bits wide in memory; the file holds (and gets back) the low byte.
  Column<uint16_t, kPersonCount> Leadership{}, War{}, Intelligence{}, Politics{}, Charisma{};
  Column<uint8_t, kPersonCount> ForceAffinity{}, PersonalAffinity{};
  Column<uint16_t, kPersonCount> SwornBrother{}, Enemy{};
  Column<uint8_t, kPersonCount> Righteousness{}, Recruitable{}, HiringCriterion{}, HanSupport{},
      Drinking{}, Interest{}, Greed{}, Temperament{}, StrategyScope{}, TaskAttitude{};
  Column<uint16_t, kPersonCount> Flag{};
  Column<Block<kSkillBytes>, kPersonCount> Skills{};  // a 48-bit set, one bit per skill
  Column<uint8_t, kPersonCount> Facility{}, Health{}, LifeSpent{}, Intimacy{};
  // Name fields: the file holds them for the self-created persons 650..759 only.
  Column<Block<kNameBytes>, kPersonCount> Surname{}, GivenName{}, CourtesyName{};
  Column<Block<11>, kPersonCount> Opaque11{};
  Column<Block<153>, kPersonCount> Opaque153{};
};

struct FieldArmyTable {
  Column<int16_t, kPersonCount> Leader{};  // -1 = none; the person's own number = leads one
  Column<uint8_t, kPersonCount> City{};
  Column<uint32_t, kPersonCount> Gold{}, Food{};
  Column<uint16_t, kPersonCount> X{}, Y{}, StartX{}, StartY{};
};

struct ItemTable {
  Column<uint8_t, kItemCount> Kind{}, Bonus{}, Value{};
  Column<uint16_t, kItemCount> Owner{}, Image{};
};

struct PlayerStateRecord {
  uint16_t StartYear{};
  uint8_t StartMonth{}, StartDay{};
  int32_t ElapsedEighths{};  // eighths of a day since the start; saves only
  uint16_t PlayerPerson{};
  uint32_t Gold{};
  uint8_t Petitions{};
  uint16_t AgricultureExp{}, CommerceExp{}, ConstructionExp{}, StratagemExp{}, EspionageExp{},
      TechnologyExp{}, PublicOrderExp{}, SorceryExp{};
  uint16_t DrinkingExp{}, ArcherExp{}, InfantryExp{}, CavalryExp{}, NavalExp{};
  uint32_t BattleCount{}, BattleWins{}, BattleStreak{};
  uint32_t DuelCount{}, DuelWins{}, DuelStreak{};
  uint32_t DebateCount{}, DebateWins{}, DebateStreak{};
};

struct GameState {
  ForceTable Force;
  CorpsTable Corps;
  CityTable City;
  RegionTable Region;
  PersonTable Person;
  PrivateTroopTable PrivateTroop;
  UnitTable Unit;
  FieldArmyTable FieldArmy;
  ItemTable Item;
  PlayerStateRecord PlayerState;
};

}  // namespace kaldur
