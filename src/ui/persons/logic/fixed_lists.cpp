/*
 * Defines the constant text tables behind the drop-downs. Since a text's position is the number
 * that goes with it, inserting or reordering a text changes what already stored numbers show as.
 * The two city tables grow from one macro, so their shared names and order stay equal.
 */
#include "ui/persons/logic/fixed_lists.h"

namespace kaldur::persons {

// Expands to cities 0 to 48 and leaves city 49 to the argument, the one spelling in which the two
// tables differ. Further arguments are not accepted, so "未知" is added outside the macro.
#define KALDUR_CITIES(LAST)                                                                       \
  "襄平", "北平", "蓟", "南皮", "邺", "平原", "北海", "晋阳", "上党", "下坯", "小沛", "濮阳",     \
      "陈留", "许昌", "汝南", "河内", "洛阳", "寿春", "庐江", "长安", "天水", "安定", "武威",     \
      "西平", "武都", "汉中", "梓潼", "成都", "江州", "永安", "建宁", "云南", "永昌", "宛城",     \
      "新野", "襄阳", "江夏", "上庸", "江陵", "长沙", "零陵", "武陵", "桂阳", "建业", "吴",       \
      "会稽", "柴桑", "建安", "南海", LAST

// The declared size catches only a surplus text; one text too few compiles and leaves a null
// pointer in the last slot.
const std::array<const char*, 50> kCityNames{KALDUR_CITIES("交趾")};
// "未知" lands at entry 50, directly after cities 0 to 49.
const std::array<const char*, 51> kHomeCityEntries{KALDUR_CITIES("交趾 "), kUnknownEntry};

#undef KALDUR_CITIES

const std::array<const char*, 6> kStatusEntries{"君主", "都督", "太守", "一般", "在野", "其它"};
const std::array<const char*, 5> kLifeStateEntries{"未成年", "未发现", "正常", "死亡", "不登场"};
const std::array<const char*, 2> kGenderEntries{"男", "女"};
const std::array<const char*, 5> kRighteousnessEntries{"很低", "低", "中", "高", "很高"};
const std::array<const char*, 2> kRecruitableEntries{"可", "不可"};
const std::array<const char*, 5> kHiringEntries{"能力", "实绩", "名声", "义理", "任意"};
const std::array<const char*, 3> kHanSupportEntries{"无视", "普通", "重视"};
const std::array<const char*, 3> kDrinkingEntries{"不擅", "普通", "擅长"};
const std::array<const char*, 3> kInterestEntries{"武艺", "收集", "读书"};
const std::array<const char*, 3> kGreedEntries{"无欲", "普通", "强欲"};
const std::array<const char*, 4> kTemperamentEntries{"慎重", "冷静", "刚胆", "莽撞"};
const std::array<const char*, 4> kStrategyEntries{"全国", "地方", "州", "现状"};
const std::array<const char*, 4> kTaskEntries{"认真", "普通", "适当", "无视"};
const std::array<const char*, 16> kFacilityEntries{"宫殿", "政厅", "农地", "市场", "城墙", "工房",
                                                   "驻所", "兵营", "酒家", "自宅", "特1",  "特2",
                                                   "特3",  "军中", "野外", "其它"};
const std::array<const char*, 9> kHealthEntries{"健康",  "微恙1", "微恙2", "微恙3", "重症1",
                                                "重症2", "重症3", "濒死",  "死亡"};
const std::array<const char*, 2> kLifeSpentEntries{"否", "是"};
// "无" takes entry 0, so real troop types run from 1 to 14.
const std::array<const char*, 15> kTroopTypeEntries{
    "无",   "步兵",     "重步兵", "禁卫兵", "骑兵",   "重骑兵", "虎豹骑", "弓兵",
    "弩兵", "元戎弩兵", "蛮族兵", "突骑兵", "藤甲兵", "象兵",   "青州兵"};

}  // namespace kaldur::persons
