#pragma once
// Fixed entry lists that several pages show, in entry order (entry 0 first), as UTF-8 texts.
// The entry index is what the pages store; the texts are only shown.

#include <array>
#include <span>

namespace kaldur::kit {

using EntryList = std::span<const char* const>;

inline constexpr const char* kNoneEntry = "无";
inline constexpr const char* kUnknownEntry = "未知";

// The 50 cities in city order.
extern const std::array<const char*, 50> kCityNames;
// The person editor's home-city box: the 50 cities as its design-time list spells them (city 49
// with a trailing blank), then "未知".
extern const std::array<const char*, 51> kHomeCityEntries;

// Troop types: entry 0 "无", entry t + 1 for stored type t (0..13).
extern const std::array<const char*, 15> kTroopTypeEntries;

}  // namespace kaldur::kit
