#pragma once
// The fixed lists of the items and regions pages, in entry order, as UTF-8 texts. Item names
// come from a roster file (item-names.txt), as the person names do.

#include <array>

namespace kaldur::items {

// `ComboBox_ItemSort`: the 26 item kinds, index = stored `Kind`.
extern const std::array<const char*, 26> kItemKindEntries;
// `ComboBox_FortSort`: "无", then fortifications 0..4.
extern const std::array<const char*, 6> kFacilityEntries;
// The 69 regions in region order.
extern const std::array<const char*, 69> kRegionNames;

}  // namespace kaldur::items
