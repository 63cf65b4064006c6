#include "ui/persons/logic/person_fields.h"

#include <string_view>

namespace kaldur::persons {

namespace {

constexpr uint32_t kNoneU8 = 255;
constexpr uint32_t kNoneU16 = 0xFFFF;

ComboField Clamped(const char* control, const char* caption, FieldRef field, int lastEntry,
                   std::optional<uint32_t> lastStores, BlankRule rule, EntryList entries = {}) {
  return {control, caption, field, EntryMap::Clamp, lastEntry, lastStores, rule, entries};
}

// A person reference: entry n is person n, entry 832 "无" stores 0xFFFF.
ComboField Relation(const char* control, const char* caption, FieldRef field) {
  return Clamped(control, caption, field, kPersonCount, kNoneU16, BlankRule::Mapped);
}

// A choice whose entries store their own numbers; values past the list show as the last entry.
ComboField Choice(const char* control, const char* caption, FieldRef field, EntryList entries) {
  return Clamped(control, caption, field, static_cast<int>(entries.size()) - 1, std::nullopt,
                 BlankRule::Raw, entries);
}

}  // namespace

const std::array<ComboField, kPersonComboCount>& PersonCombos() {
  static const std::array<ComboField, kPersonComboCount> table{
      ComboField{"ComboBox_MGroup",
                 "军团",
                 KALDUR_FIELD(Person, Corps),
                 EntryMap::Corps,
                 0,
                 std::nullopt,
                 BlankRule::Mapped,
                 {}},
      ComboField{"ComboBox_CurCity",
                 "所在",
                 KALDUR_FIELD(Person, Location),
                 EntryMap::Location,
                 0,
                 std::nullopt,
                 BlankRule::Mapped,
                 {}},
      Clamped("ComboBox_HomeCity", "自宅", KALDUR_FIELD(Person, HomeCity), 50, kNoneU8,
              BlankRule::Mapped, kHomeCityEntries),
      Clamped("ComboBox_MDegree", "身份", KALDUR_FIELD(Person, Status), 5, kNoneU8,
              BlankRule::Mapped, kStatusEntries),
      Clamped("ComboBox_MLive", "生死", KALDUR_FIELD(Person, LifeState), 4, kNoneU8,
              BlankRule::Mapped, kLifeStateEntries),
      ComboField{"ComboBox_Gender", "性别", KALDUR_FIELD(Person, Gender), EntryMap::Exact, 0,
                 std::nullopt, BlankRule::Raw, kGenderEntries},
      Relation("ComboBox_Family", "家族", KALDUR_FIELD(Person, Family)),
      Relation("ComboBox_Father", "父亲", KALDUR_FIELD(Person, Father)),
      Relation("ComboBox_Mother", "母亲", KALDUR_FIELD(Person, Mother)),
      Relation("ComboBox_Another", "配偶", KALDUR_FIELD(Person, Spouse)),
      Relation("ComboBox_Brother", "兄弟", KALDUR_FIELD(Person, SwornBrother)),
      Relation("ComboBox_Enemy", "仇人", KALDUR_FIELD(Person, Enemy)),
      Choice("ComboBox_MYili", "义理", KALDUR_FIELD(Person, Righteousness), kRighteousnessEntries),
      Choice("ComboBox_MDengyong", "登用", KALDUR_FIELD(Person, Recruitable), kRecruitableEntries),
      Choice("ComboBox_MQiyong", "起用", KALDUR_FIELD(Person, HiringCriterion), kHiringEntries),
      Choice("ComboBox_MHan", "拥汉", KALDUR_FIELD(Person, HanSupport), kHanSupportEntries),
      Choice("ComboBox_MDrink", "饮酒", KALDUR_FIELD(Person, Drinking), kDrinkingEntries),
      Choice("ComboBox_MCare", "关心", KALDUR_FIELD(Person, Interest), kInterestEntries),
      Choice("ComboBox_MDesire", "物欲", KALDUR_FIELD(Person, Greed), kGreedEntries),
      Choice("ComboBox_MCharacter", "性格", KALDUR_FIELD(Person, Temperament), kTemperamentEntries),
      Choice("ComboBox_MStratagem", "战略", KALDUR_FIELD(Person, StrategyScope), kStrategyEntries),
      Choice("ComboBox_MTask", "任务", KALDUR_FIELD(Person, TaskAttitude), kTaskEntries),
      Clamped("ComboBox_MBuilding", "设施", KALDUR_FIELD(Person, Facility), 15, kNoneU8,
              BlankRule::Mapped, kFacilityEntries),
      Clamped("ComboBox_MHealth", "健康", KALDUR_FIELD(Person, Health), 8, kNoneU8,
              BlankRule::Mapped, kHealthEntries),
      Choice("ComboBox_MDead", "寿尽", KALDUR_FIELD(Person, LifeSpent), kLifeSpentEntries),
  };
  return table;
}

const std::array<EditField, kPersonEditCount>& PersonEdits() {
  static const std::array<EditField, kPersonEditCount> table{{
      {"Edit_MFlag", "旗帜", KALDUR_FIELD(Person, Flag)},
      {"Edit_MStory", "列传", KALDUR_FIELD(Person, Biography)},
      {"Edit_MFace", "头像", KALDUR_FIELD(Person, Face)},
      {"Edit_MEnterYear", "登场", KALDUR_FIELD(Person, AppearYear)},
      {"Edit_MBornYear", "生年", KALDUR_FIELD(Person, BirthYear)},
      {"Edit_MDeadYear", "卒年", KALDUR_FIELD(Person, DeathYear)},
      {"Edit_MFriend", "亲密度", KALDUR_FIELD(Person, Intimacy)},
      {"Edit_MTongshuai", "统率", KALDUR_FIELD(Person, Leadership)},
      {"Edit_MWuli", "武力", KALDUR_FIELD(Person, War)},
      {"Edit_MZhili", "智力", KALDUR_FIELD(Person, Intelligence)},
      {"Edit_MZhengzhi", "政治", KALDUR_FIELD(Person, Politics)},
      {"Edit_MMeili", "魅力", KALDUR_FIELD(Person, Charisma)},
      {"Edit_MXiangxing", "相性", KALDUR_FIELD(Person, ForceAffinity)},
      {"Edit_MTouyuan", "投缘", KALDUR_FIELD(Person, PersonalAffinity)},
      {"Edit_MZhongcheng", "忠诚", KALDUR_FIELD(Person, Loyalty)},
      {"Edit_MGongji", "功绩", KALDUR_FIELD(Person, Merit)},
      {"Edit_MShengwang", "声望", KALDUR_FIELD(Person, Fame)},
      {"Edit_MShiguan", "仕官起始", KALDUR_FIELD(Person, ServiceStartYear)},
  }};
  return table;
}

const ComboField& TroopTypeCombo() {
  static const ComboField combo{"ComboBox_Bingzhong",
                                "兵种",
                                KALDUR_FIELD(PrivateTroop, TroopType),
                                EntryMap::NoneFirst,
                                0,
                                std::nullopt,
                                BlankRule::Mapped,
                                kTroopTypeEntries};
  return combo;
}

const std::array<EditField, kTroopEditCount>& TroopEdits() {
  static const std::array<EditField, kTroopEditCount> table{{
      {"Edit_Bingshu", "数量", KALDUR_FIELD(PrivateTroop, Soldiers)},
      {"Edit_Jingyan", "经验", KALDUR_FIELD(PrivateTroop, Experience)},
      {"Edit_Shiqi", "士气", KALDUR_FIELD(PrivateTroop, Morale)},
  }};
  return table;
}

const std::array<BitBox, kSkillBoxCount>& SkillBoxes() {
  static constexpr std::array<BitBox, kSkillBoxCount> table{{
      {"CB_S00", "突击", 0, 0x80}, {"CB_S01", "训练", 0, 0x40}, {"CB_S02", "征兵", 0, 0x20},
      {"CB_S03", "治安", 0, 0x10}, {"CB_S04", "修筑", 0, 0x08}, {"CB_S05", "技术", 0, 0x04},
      {"CB_S06", "商业", 0, 0x02}, {"CB_S07", "农业", 0, 0x01}, {"CB_S10", "止行", 1, 0x80},
      {"CB_S11", "内讧", 1, 0x40}, {"CB_S12", "隐密", 1, 0x20}, {"CB_S13", "奇袭", 1, 0x10},
      {"CB_S14", "鼓舞", 1, 0x08}, {"CB_S15", "镇静", 1, 0x04}, {"CB_S16", "齐攻", 1, 0x02},
      {"CB_S17", "火矢", 1, 0x01}, {"CB_S20", "气焰", 2, 0x80}, {"CB_S21", "集气", 2, 0x40},
      {"CB_S22", "恢复", 2, 0x20}, {"CB_S23", "石阵", 2, 0x10}, {"CB_S24", "地理", 2, 0x08},
      {"CB_S25", "天文", 2, 0x04}, {"CB_S26", "混乱", 2, 0x02}, {"CB_S27", "引诱", 2, 0x01},
      {"CB_S30", "曲义", 3, 0x80}, {"CB_S31", "反论", 3, 0x40}, {"CB_S32", "抗辩", 3, 0x20},
      {"CB_S33", "威压", 3, 0x10}, {"CB_S34", "螺旋", 3, 0x08}, {"CB_S35", "三段", 3, 0x04},
      {"CB_S36", "反斩", 3, 0x02}, {"CB_S37", "反击", 3, 0x01}, {"CB_S40", "酒豪", 4, 0x80},
      {"CB_S41", "间谍", 4, 0x40}, {"CB_S42", "提督", 4, 0x20}, {"CB_S43", "名士", 4, 0x10},
      {"CB_S44", "军师", 4, 0x08}, {"CB_S45", "怒骂", 4, 0x04}, {"CB_S46", "挑衅", 4, 0x02},
      {"CB_S47", "道破", 4, 0x01}, {"CB_S56", "仙人", 5, 0x02}, {"CB_S57", "医师", 5, 0x01},
  }};
  return table;
}

const std::array<BitBox, kWeaponBoxCount>& WeaponBoxes() {
  static constexpr std::array<BitBox, kWeaponBoxCount> table{{
      {"CB_SB1", "冲车", 0, 0x01},
      {"CB_SB2", "井阑", 0, 0x02},
      {"CB_SB3", "霹雳车", 0, 0x04},
      {"CB_SB4", "木兽", 0, 0x08},
      {"CB_SB5", "木牛", 0, 0x10},
      {"CB_SB6", "艨艟", 0, 0x20},
      {"CB_SB7", "斗舰", 0, 0x40},
  }};
  return table;
}

const BoxGroup& SkillBoxGroup() {
  static const BoxGroup group{KALDUR_FIELD(Person, Skills), SkillBoxes()};
  return group;
}

const BoxGroup& WeaponBoxGroup() {
  static const BoxGroup group{KALDUR_FIELD(PrivateTroop, Weapons), WeaponBoxes()};
  return group;
}

int PersonComboIndex(std::string_view control) { return kit::IndexOf(PersonCombos(), control); }
int PersonEditIndex(std::string_view control) { return kit::IndexOf(PersonEdits(), control); }
int TroopEditIndex(std::string_view control) { return kit::IndexOf(TroopEdits(), control); }
int SkillBoxIndex(std::string_view control) { return kit::IndexOf(SkillBoxes(), control); }
int WeaponBoxIndex(std::string_view control) { return kit::IndexOf(WeaponBoxes(), control); }

}  // namespace kaldur::persons
