#pragma once
// The fixed entry lists of the forces and corps page, in entry order, as UTF-8 texts.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "ui/kit/logic/fixed_lists.h"

namespace kaldur::factions {

// `ComboBox_ForceDegree`: "无", then titles 0..7.
extern const std::array<const char*, 9> kTitleEntries;
// `ComboBox_ForceName`: "无", then state names 0..41.
extern const std::array<const char*, 43> kStateNameEntries;
// `ComboBox_ForceOutCast`: wandering 0 "否", 1 "是".
extern const std::array<const char*, 2> kWanderingEntries;
// `ComboBox_OutCastCity`: "未知", then the 50 cities.
extern const std::array<const char*, 51> kOutCastCityEntries;
// `ComboBox_GroupGuide`: "无", then policies 0..8.
extern const std::array<const char*, 10> kPolicyEntries;
// The hidden target lists: the 17 provinces (`ComboBox_Zhou`) and the 6 regions
// (`ComboBox_Difang`).
extern const std::array<const char*, 17> kProvinceEntries;
extern const std::array<const char*, 6> kRegionGroupEntries;

// `ComboBox_CitySize`: sizes 0..3. `ComboBox_CityGui`: directives 0..2, then "委任" (255).
extern const std::array<const char*, 4> kCitySizeEntries;
extern const std::array<const char*, 4> kDirectiveEntries;
// `ComboBox_CityAim`: the 50 cities, then "无".
extern const std::array<const char*, 51> kTargetCityEntries;

inline constexpr const char* kNewRow = "新建";
inline constexpr const char* kNoRulerName = "(无君主)";

// The targets a policy entry of `ComboBox_GroupGuide` offers: regions, provinces, cities or the
// existing forces (`forceRows`, the rows of the force list); none for the others.
std::vector<std::string> TargetEntries(int policyEntry, std::span<const std::string> forceRows);

}  // namespace kaldur::factions
