/*
 * Defines the texts for choices that only person pages offer, where a text's position is its
 * stored meaning. The field table names these arrays as its entries and takes some last-entry
 * numbers from their sizes, so a change of length here can need a change there.
 */
#include "ui/persons/logic/person_entries.h"

namespace kaldur::persons {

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
// The field table gives this list's last entry as the literal 15, which has to follow any change
// of length.
const std::array<const char*, 16> kFacilityEntries{"宫殿", "政厅", "农地", "市场", "城墙", "工房",
                                                   "驻所", "兵营", "酒家", "自宅", "特1",  "特2",
                                                   "特3",  "军中", "野外", "其它"};
// Here too the last entry, "死亡" at 8, is written as a number in the field table.
const std::array<const char*, 9> kHealthEntries{"健康",  "微恙1", "微恙2", "微恙3", "重症1",
                                                "重症2", "重症3", "濒死",  "死亡"};
const std::array<const char*, 2> kLifeSpentEntries{"否", "是"};

}  // namespace kaldur::persons
