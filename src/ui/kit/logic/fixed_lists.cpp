/*
 * Holds the fixed drop-down texts, whose positions are the entry numbers, so reordering a list
 * changes what its entries mean.
 */
#include "ui/kit/logic/fixed_lists.h"

namespace kaldur::kit {

// Lists 49 cities and takes the last as a parameter, the only city the two arrays spell
// differently.
#define KALDUR_CITIES(LAST)                                                                   \
  "襄平", "北平", "蓟", "南皮", "邺", "平原", "北海", "晋阳", "上党", "下坯", "小沛", "濮阳", \
      "陈留", "许昌", "汝南", "河内", "洛阳", "寿春", "庐江", "长安", "天水", "安定", "武威", \
      "西平", "武都", "汉中", "梓潼", "成都", "江州", "永安", "建宁", "云南", "永昌", "宛城", \
      "新野", "襄阳", "江夏", "上庸", "江陵", "长沙", "零陵", "武陵", "桂阳", "建业", "吴",   \
      "会稽", "柴桑", "建安", "南海", LAST

const std::array<const char*, 50> kCityNames{KALDUR_CITIES("交趾")};
const std::array<const char*, 51> kHomeCityEntries{KALDUR_CITIES("交趾 "), kUnknownEntry};

#undef KALDUR_CITIES

const std::array<const char*, 15> kTroopTypeEntries{
    "无",   "步兵",     "重步兵", "禁卫兵", "骑兵",   "重骑兵", "虎豹骑", "弓兵",
    "弩兵", "元戎弩兵", "蛮族兵", "突骑兵", "藤甲兵", "象兵",   "青州兵"};

}  // namespace kaldur::kit
