#pragma once
// The fixed entry lists that only the person pages' drop-downs show, in entry order (entry 0
// first), as UTF-8 texts. The entry index is what the pages store; the texts are only shown.
// Lists that other pages show too live in the page kit (ui/kit/logic/fixed_lists.h).

#include <array>

#include "ui/kit/logic/fixed_lists.h"

namespace kaldur::persons {

using kit::EntryList;
using kit::kCityNames;
using kit::kHomeCityEntries;
using kit::kNoneEntry;
using kit::kTroopTypeEntries;
using kit::kUnknownEntry;

extern const std::array<const char*, 6> kStatusEntries;         // ComboBox_MDegree
extern const std::array<const char*, 5> kLifeStateEntries;      // ComboBox_MLive
extern const std::array<const char*, 2> kGenderEntries;         // ComboBox_Gender
extern const std::array<const char*, 5> kRighteousnessEntries;  // ComboBox_MYili
extern const std::array<const char*, 2> kRecruitableEntries;    // ComboBox_MDengyong
extern const std::array<const char*, 5> kHiringEntries;         // ComboBox_MQiyong
extern const std::array<const char*, 3> kHanSupportEntries;     // ComboBox_MHan
extern const std::array<const char*, 3> kDrinkingEntries;       // ComboBox_MDrink
extern const std::array<const char*, 3> kInterestEntries;       // ComboBox_MCare
extern const std::array<const char*, 3> kGreedEntries;          // ComboBox_MDesire
extern const std::array<const char*, 4> kTemperamentEntries;    // ComboBox_MCharacter
extern const std::array<const char*, 4> kStrategyEntries;       // ComboBox_MStratagem
extern const std::array<const char*, 4> kTaskEntries;           // ComboBox_MTask
extern const std::array<const char*, 16> kFacilityEntries;      // ComboBox_MBuilding
extern const std::array<const char*, 9> kHealthEntries;         // ComboBox_MHealth
extern const std::array<const char*, 2> kLifeSpentEntries;      // ComboBox_MDead

}  // namespace kaldur::persons
