#pragma once
// The fixed entry lists of the person pages' drop-downs, in entry order (entry 0 first), as
// UTF-8 texts. The entry index is what the pages store; the texts are only shown.

#include <array>
#include <span>

namespace kaldur::persons {

using EntryList = std::span<const char* const>;

// The 50 cities in city order.
extern const std::array<const char*, 50> kCityNames;
// `ComboBox_HomeCity`: the 50 cities as the design-time list spells them (city 49 with a trailing
// blank), then "未知".
extern const std::array<const char*, 51> kHomeCityEntries;

extern const std::array<const char*, 6> kStatusEntries;        // ComboBox_MDegree
extern const std::array<const char*, 5> kLifeStateEntries;     // ComboBox_MLive
extern const std::array<const char*, 2> kGenderEntries;        // ComboBox_Gender
extern const std::array<const char*, 5> kRighteousnessEntries; // ComboBox_MYili
extern const std::array<const char*, 2> kRecruitableEntries;   // ComboBox_MDengyong
extern const std::array<const char*, 5> kHiringEntries;        // ComboBox_MQiyong
extern const std::array<const char*, 3> kHanSupportEntries;    // ComboBox_MHan
extern const std::array<const char*, 3> kDrinkingEntries;      // ComboBox_MDrink
extern const std::array<const char*, 3> kInterestEntries;      // ComboBox_MCare
extern const std::array<const char*, 3> kGreedEntries;         // ComboBox_MDesire
extern const std::array<const char*, 4> kTemperamentEntries;   // ComboBox_MCharacter
extern const std::array<const char*, 4> kStrategyEntries;      // ComboBox_MStratagem
extern const std::array<const char*, 4> kTaskEntries;          // ComboBox_MTask
extern const std::array<const char*, 16> kFacilityEntries;     // ComboBox_MBuilding
extern const std::array<const char*, 9> kHealthEntries;        // ComboBox_MHealth
extern const std::array<const char*, 2> kLifeSpentEntries;     // ComboBox_MDead
extern const std::array<const char*, 15> kTroopTypeEntries;    // ComboBox_Bingzhong

inline constexpr const char* kNoneEntry = "无";
inline constexpr const char* kUnknownEntry = "未知";

}  // namespace kaldur::persons
