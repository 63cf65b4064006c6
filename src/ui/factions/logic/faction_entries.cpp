/*
 * Holds the fixed texts of the drop-downs and picks the target list that goes with a corps policy.
 * A text's position carries meaning: it is the stored number, or that number plus one where a
 * "none" or "unknown" entry comes first. Reordering a table therefore changes what existing data
 * displays.
 */
#include "ui/factions/logic/faction_entries.h"

namespace kaldur::factions {

namespace {

template <std::size_t N>
std::vector<std::string> Texts(const std::array<const char*, N>& entries) {
  // The iterators cannot convert to strings, so the braces select the range constructor and each C
  // string is copied into a std::string.
  return {entries.begin(), entries.end()};
}

// The policy entries whose targets are lists (entry = policy + 1).
enum PolicyEntry { kRegions = 1, kProvinces = 2, kCities = 3, kForces = 4, kRestart = 7 };

}  // namespace

const std::array<const char*, 9> kTitleEntries{"无",     "皇帝",   "王",   "公",    "丞相",
                                               "大将军", "中郎将", "州牧", "州刺史"};
const std::array<const char*, 43> kStateNameEntries{
    "无", "魏", "吴", "蜀", "晋", "成",   "黄巾", "汉",   "夏",   "商", "周",
    "秦", "新", "燕", "赵", "齐", "纪",   "鲁",   "曹",   "薛",   "徐", "宋",
    "陈", "苏", "韩", "卫", "郑", "许",   "虞",   "梁",   "凉",   "蔡", "唐",
    "邓", "申", "随", "楚", "越", "乌丸", "羌",   "山越", "南蛮", "倭"};
const std::array<const char*, 2> kWanderingEntries{"否", "是"};
const std::array<const char*, 51> kOutCastCityEntries = [] {
  std::array<const char*, 51> entries{kit::kUnknownEntry};
  // City c goes to entry c + 1 because entry 0 is taken; the array needs exactly one place more
  // than there are city names.
  for (std::size_t c = 0; c < kit::kCityNames.size(); ++c) entries[c + 1] = kit::kCityNames[c];
  return entries;
}();
const std::array<const char*, 4> kCitySizeEntries{"小", "中", "大", "巨"};
const std::array<const char*, 4> kDirectiveEntries{"都市攻略", "内政向上", "待机", "委任"};
// Here the cities keep their own numbers and the "none" entry follows them, at index 50.
const std::array<const char*, 51> kTargetCityEntries = [] {
  std::array<const char*, 51> entries{};
  for (std::size_t c = 0; c < kit::kCityNames.size(); ++c) entries[c] = kit::kCityNames[c];
  entries[kit::kCityNames.size()] = kit::kNoneEntry;
  return entries;
}();
// PolicyEntry refers to these positions, for example 4 for "势力攻略" and 7 for "放浪再起", so the two
// must change together.
const std::array<const char*, 10> kPolicyEntries{"无",       "地方攻略", "州攻略  ", "都市功略",
                                                 "势力攻略", "领土守备", "领土发展", "放浪再起",
                                                 "待机",     "委任"};
const std::array<const char*, 17> kProvinceEntries{"幽州", "冀州", "青州", "并州", "徐州", "兖州",
                                                   "豫州", "司隶", "淮南", "雍州", "凉州", "益州",
                                                   "南中", "荆北", "荆南", "扬州", "交州"};
const std::array<const char*, 6> kRegionGroupEntries{"河北", "中原", "西北", "巴蜀", "楚", "吴越"};

std::vector<std::string> TargetEntries(int policyEntry, std::span<const std::string> forceRows) {
  switch (policyEntry) {
    case kRegions:
      return Texts(kRegionGroupEntries);
    case kProvinces:
      return Texts(kProvinceEntries);
    case kCities:
    // This policy also aims at a city, so it shares the city list.
    case kRestart:
      return Texts(kit::kCityNames);
    case kForces:
      return {forceRows.begin(), forceRows.end()};
    default:
      return {};
  }
}

}  // namespace kaldur::factions
