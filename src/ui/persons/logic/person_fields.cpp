/*
 * Binds the person page's controls to columns of the game state through constant tables: each row
 * pairs a control name and caption with a field and the way its value is shown. Load and confirm
 * walk the same tables, so a value is shown and stored by one description. Row order matters,
 * because form values are held by row position and a confirm stores in that order. Persons and
 * their private troops have separate tables, yet both are addressed by the same person numbers.
 * The index functions at the end lead from a control name back to its row.
 */
#include "ui/persons/logic/person_fields.h"

#include <cstddef>
#include <string_view>

#include "ui/persons/logic/person_names.h"

namespace kaldur::persons {

namespace {

// The one-byte "none" of home city, status, life state, facility and health. It lies far past
// their last entries, so storing the entry number itself would give a different value: home city
// "未知" is entry 50 but stores 255.
constexpr uint32_t kNoneU8 = 255;
// The two-byte counterpart for person references. Person numbers end at 831, so it cannot collide
// with a real person.
constexpr uint32_t kNoneU16 = 0xFFFF;

// The last entry of a fixed list.
template <std::size_t N>
constexpr int LastEntryOf(const std::array<const char*, N>&) {
  // Five texts give 4, the index of the fifth. The cast comes first, so the subtraction is done on
  // signed numbers.
  return static_cast<int>(N) - 1;
}

}  // namespace

// A person reference (家族 ... 仇人) shows person n as entry n, and its entry 832 "无" stores
// 0xFFFF. A choice whose entries store their own numbers (义理 ... 任务, 寿尽) shows a value past
// its list as its last entry.
const std::array<ComboField, kPersonComboCount>& PersonCombos() {
  // Two kinds of clamped row need different handling when a list grows. Rows with a LastStores
  // reserve their last entry for the "none" value, so LastEntry must stay on that entry: status
  // entries 0 to 4 store themselves and entry 5 stores 255. Rows without one take LastEntry from
  // the list's size and follow it by themselves. Rows with a LastStores use the Mapped blank rule,
  // the plain choices Raw. Corps, location and the person references carry no Entries, as their
  // texts depend on the game state rather than on a fixed list.
  static const std::array<ComboField, kPersonComboCount> table{{
      {.Control = "ComboBox_MGroup",
       .Caption = "军团",
       .Field = KALDUR_FIELD(Person, Corps),
       .Map = EntryMap::Corps,
       .Rule = BlankRule::Mapped},
      {.Control = "ComboBox_CurCity",
       .Caption = "所在",
       .Field = KALDUR_FIELD(Person, Location),
       .Map = EntryMap::Location,
       .Rule = BlankRule::Mapped},
      {.Control = "ComboBox_HomeCity",
       .Caption = "自宅",
       .Field = KALDUR_FIELD(Person, HomeCity),
       .Map = EntryMap::Clamp,
       .LastEntry = 50,
       .LastStores = kNoneU8,
       .Rule = BlankRule::Mapped,
       .Entries = kHomeCityEntries},
      {.Control = "ComboBox_MDegree",
       .Caption = "身份",
       .Field = KALDUR_FIELD(Person, Status),
       .Map = EntryMap::Clamp,
       .LastEntry = 5,
       .LastStores = kNoneU8,
       .Rule = BlankRule::Mapped,
       .Entries = kStatusEntries},
      {.Control = "ComboBox_MLive",
       .Caption = "生死",
       .Field = KALDUR_FIELD(Person, LifeState),
       .Map = EntryMap::Clamp,
       .LastEntry = 4,
       .LastStores = kNoneU8,
       .Rule = BlankRule::Mapped,
       .Entries = kLifeStateEntries},
      {.Control = "ComboBox_Gender",
       .Caption = "性别",
       .Field = KALDUR_FIELD(Person, Gender),
       .Map = EntryMap::Exact,
       .Rule = BlankRule::Raw,
       .Entries = kGenderEntries},
      {.Control = "ComboBox_Family",
       .Caption = "家族",
       .Field = KALDUR_FIELD(Person, Family),
       .Map = EntryMap::Clamp,
       .LastEntry = kPersonCount,
       .LastStores = kNoneU16,
       .Rule = BlankRule::Mapped},
      {.Control = "ComboBox_Father",
       .Caption = "父亲",
       .Field = KALDUR_FIELD(Person, Father),
       .Map = EntryMap::Clamp,
       .LastEntry = kPersonCount,
       .LastStores = kNoneU16,
       .Rule = BlankRule::Mapped},
      {.Control = "ComboBox_Mother",
       .Caption = "母亲",
       .Field = KALDUR_FIELD(Person, Mother),
       .Map = EntryMap::Clamp,
       .LastEntry = kPersonCount,
       .LastStores = kNoneU16,
       .Rule = BlankRule::Mapped},
      {.Control = "ComboBox_Another",
       .Caption = "配偶",
       .Field = KALDUR_FIELD(Person, Spouse),
       .Map = EntryMap::Clamp,
       .LastEntry = kPersonCount,
       .LastStores = kNoneU16,
       .Rule = BlankRule::Mapped},
      {.Control = "ComboBox_Brother",
       .Caption = "兄弟",
       .Field = KALDUR_FIELD(Person, SwornBrother),
       .Map = EntryMap::Clamp,
       .LastEntry = kPersonCount,
       .LastStores = kNoneU16,
       .Rule = BlankRule::Mapped},
      {.Control = "ComboBox_Enemy",
       .Caption = "仇人",
       .Field = KALDUR_FIELD(Person, Enemy),
       .Map = EntryMap::Clamp,
       .LastEntry = kPersonCount,
       .LastStores = kNoneU16,
       .Rule = BlankRule::Mapped},
      {.Control = "ComboBox_MYili",
       .Caption = "义理",
       .Field = KALDUR_FIELD(Person, Righteousness),
       .Map = EntryMap::Clamp,
       .LastEntry = LastEntryOf(kRighteousnessEntries),
       .Rule = BlankRule::Raw,
       .Entries = kRighteousnessEntries},
      {.Control = "ComboBox_MDengyong",
       .Caption = "登用",
       .Field = KALDUR_FIELD(Person, Recruitable),
       .Map = EntryMap::Clamp,
       .LastEntry = LastEntryOf(kRecruitableEntries),
       .Rule = BlankRule::Raw,
       .Entries = kRecruitableEntries},
      {.Control = "ComboBox_MQiyong",
       .Caption = "起用",
       .Field = KALDUR_FIELD(Person, HiringCriterion),
       .Map = EntryMap::Clamp,
       .LastEntry = LastEntryOf(kHiringEntries),
       .Rule = BlankRule::Raw,
       .Entries = kHiringEntries},
      {.Control = "ComboBox_MHan",
       .Caption = "拥汉",
       .Field = KALDUR_FIELD(Person, HanSupport),
       .Map = EntryMap::Clamp,
       .LastEntry = LastEntryOf(kHanSupportEntries),
       .Rule = BlankRule::Raw,
       .Entries = kHanSupportEntries},
      {.Control = "ComboBox_MDrink",
       .Caption = "饮酒",
       .Field = KALDUR_FIELD(Person, Drinking),
       .Map = EntryMap::Clamp,
       .LastEntry = LastEntryOf(kDrinkingEntries),
       .Rule = BlankRule::Raw,
       .Entries = kDrinkingEntries},
      {.Control = "ComboBox_MCare",
       .Caption = "关心",
       .Field = KALDUR_FIELD(Person, Interest),
       .Map = EntryMap::Clamp,
       .LastEntry = LastEntryOf(kInterestEntries),
       .Rule = BlankRule::Raw,
       .Entries = kInterestEntries},
      {.Control = "ComboBox_MDesire",
       .Caption = "物欲",
       .Field = KALDUR_FIELD(Person, Greed),
       .Map = EntryMap::Clamp,
       .LastEntry = LastEntryOf(kGreedEntries),
       .Rule = BlankRule::Raw,
       .Entries = kGreedEntries},
      {.Control = "ComboBox_MCharacter",
       .Caption = "性格",
       .Field = KALDUR_FIELD(Person, Temperament),
       .Map = EntryMap::Clamp,
       .LastEntry = LastEntryOf(kTemperamentEntries),
       .Rule = BlankRule::Raw,
       .Entries = kTemperamentEntries},
      {.Control = "ComboBox_MStratagem",
       .Caption = "战略",
       .Field = KALDUR_FIELD(Person, StrategyScope),
       .Map = EntryMap::Clamp,
       .LastEntry = LastEntryOf(kStrategyEntries),
       .Rule = BlankRule::Raw,
       .Entries = kStrategyEntries},
      {.Control = "ComboBox_MTask",
       .Caption = "任务",
       .Field = KALDUR_FIELD(Person, TaskAttitude),
       .Map = EntryMap::Clamp,
       .LastEntry = LastEntryOf(kTaskEntries),
       .Rule = BlankRule::Raw,
       .Entries = kTaskEntries},
      {.Control = "ComboBox_MBuilding",
       .Caption = "设施",
       .Field = KALDUR_FIELD(Person, Facility),
       .Map = EntryMap::Clamp,
       .LastEntry = 15,
       .LastStores = kNoneU8,
       .Rule = BlankRule::Mapped,
       .Entries = kFacilityEntries},
      {.Control = "ComboBox_MHealth",
       .Caption = "健康",
       .Field = KALDUR_FIELD(Person, Health),
       .Map = EntryMap::Clamp,
       .LastEntry = 8,
       .LastStores = kNoneU8,
       .Rule = BlankRule::Mapped,
       .Entries = kHealthEntries},
      {.Control = "ComboBox_MDead",
       .Caption = "寿尽",
       .Field = KALDUR_FIELD(Person, LifeSpent),
       .Map = EntryMap::Clamp,
       .LastEntry = LastEntryOf(kLifeSpentEntries),
       .Rule = BlankRule::Raw,
       .Entries = kLifeSpentEntries},
  }};
  return table;
}

// Row order is also the order of checking: a confirm stops at the first refused text, so a bad
// flag is reported before a bad loyalty. The batch buttons address the abilities, the death year
// and the intimacy by control name, so renaming one of those controls means changing its string
// there as well.
const std::array<EditField, kPersonEditCount>& PersonEdits() {
  // Built once on the first call and kept until the program ends, so callers may hold the
  // reference. A row too many fails to compile, but a missing one leaves an empty row at the end;
  // the count constant has to change together with the rows.
  static const std::array<EditField, kPersonEditCount> table{{
      {.Control = "Edit_MFlag", .Caption = "旗帜", .Field = KALDUR_FIELD(Person, Flag)},
      {.Control = "Edit_MStory", .Caption = "列传", .Field = KALDUR_FIELD(Person, Biography)},
      {.Control = "Edit_MFace", .Caption = "头像", .Field = KALDUR_FIELD(Person, Face)},
      {.Control = "Edit_MEnterYear", .Caption = "登场", .Field = KALDUR_FIELD(Person, AppearYear)},
      {.Control = "Edit_MBornYear", .Caption = "生年", .Field = KALDUR_FIELD(Person, BirthYear)},
      {.Control = "Edit_MDeadYear", .Caption = "卒年", .Field = KALDUR_FIELD(Person, DeathYear)},
      {.Control = "Edit_MFriend", .Caption = "亲密度", .Field = KALDUR_FIELD(Person, Intimacy)},
      {.Control = "Edit_MTongshuai", .Caption = "统率", .Field = KALDUR_FIELD(Person, Leadership)},
      {.Control = "Edit_MWuli", .Caption = "武力", .Field = KALDUR_FIELD(Person, War)},
      {.Control = "Edit_MZhili", .Caption = "智力", .Field = KALDUR_FIELD(Person, Intelligence)},
      {.Control = "Edit_MZhengzhi", .Caption = "政治", .Field = KALDUR_FIELD(Person, Politics)},
      {.Control = "Edit_MMeili", .Caption = "魅力", .Field = KALDUR_FIELD(Person, Charisma)},
      {.Control = "Edit_MXiangxing",
       .Caption = "相性",
       .Field = KALDUR_FIELD(Person, ForceAffinity)},
      {.Control = "Edit_MTouyuan",
       .Caption = "投缘",
       .Field = KALDUR_FIELD(Person, PersonalAffinity)},
      {.Control = "Edit_MZhongcheng", .Caption = "忠诚", .Field = KALDUR_FIELD(Person, Loyalty)},
      {.Control = "Edit_MGongji", .Caption = "功绩", .Field = KALDUR_FIELD(Person, Merit)},
      {.Control = "Edit_MShengwang", .Caption = "声望", .Field = KALDUR_FIELD(Person, Fame)},
      {.Control = "Edit_MShiguan",
       .Caption = "仕官起始",
       .Field = KALDUR_FIELD(Person, ServiceStartYear)},
  }};
  return table;
}

// Stands apart from the person combos because its column belongs to the private troop, and the
// form keeps its entry in a member of its own. Load and confirm therefore handle it by a separate
// call, after the person's fields.
const ComboField& TroopTypeCombo() {
  // NoneFirst fits a list that opens with "无" at entry 0, unlike the clamped rows that keep their
  // "none" at the end. That is why no LastEntry or LastStores is given.
  static const ComboField combo{.Control = "ComboBox_Bingzhong",
                                .Caption = "兵种",
                                .Field = KALDUR_FIELD(PrivateTroop, TroopType),
                                .Map = EntryMap::NoneFirst,
                                .Rule = BlankRule::Mapped,
                                .Entries = kTroopTypeEntries};
  return combo;
}

// These rows fill the form's TroopFields, not its Edits, so their positions start again at 0. They
// are stored after the person's own fields and skills, so a refused troop number leaves those
// already stored.
const std::array<EditField, kTroopEditCount>& TroopEdits() {
  static const std::array<EditField, kTroopEditCount> table{{
      {.Control = "Edit_Bingshu", .Caption = "数量", .Field = KALDUR_FIELD(PrivateTroop, Soldiers)},
      {.Control = "Edit_Jingyan",
       .Caption = "经验",
       .Field = KALDUR_FIELD(PrivateTroop, Experience)},
      {.Control = "Edit_Shiqi", .Caption = "士气", .Field = KALDUR_FIELD(PrivateTroop, Morale)},
  }};
  return table;
}

// The first digit in a control name is the byte and the second counts bits from the top, so the
// mask is 0x80 shifted right by it: CB_S23 is byte 2 with 0x80 >> 3 = 0x10. A new row should keep
// name, byte and mask in step, since nothing here checks them against each other.
const std::array<BitBox, kSkillBoxCount>& SkillBoxes() {
  // Bytes 0 to 4 are fully used, eight boxes each. Byte 5 has boxes for its two lowest bits only,
  // which makes 42 rows; its six upper bits are not shown on the page.
  static constexpr std::array<BitBox, kSkillBoxCount> table{{
      {.Control = "CB_S00", .Caption = "突击", .Byte = 0, .Mask = 0x80},
      {.Control = "CB_S01", .Caption = "训练", .Byte = 0, .Mask = 0x40},
      {.Control = "CB_S02", .Caption = "征兵", .Byte = 0, .Mask = 0x20},
      {.Control = "CB_S03", .Caption = "治安", .Byte = 0, .Mask = 0x10},
      {.Control = "CB_S04", .Caption = "修筑", .Byte = 0, .Mask = 0x08},
      {.Control = "CB_S05", .Caption = "技术", .Byte = 0, .Mask = 0x04},
      {.Control = "CB_S06", .Caption = "商业", .Byte = 0, .Mask = 0x02},
      {.Control = "CB_S07", .Caption = "农业", .Byte = 0, .Mask = 0x01},
      {.Control = "CB_S10", .Caption = "止行", .Byte = 1, .Mask = 0x80},
      {.Control = "CB_S11", .Caption = "内讧", .Byte = 1, .Mask = 0x40},
      {.Control = "CB_S12", .Caption = "隐密", .Byte = 1, .Mask = 0x20},
      {.Control = "CB_S13", .Caption = "奇袭", .Byte = 1, .Mask = 0x10},
      {.Control = "CB_S14", .Caption = "鼓舞", .Byte = 1, .Mask = 0x08},
      {.Control = "CB_S15", .Caption = "镇静", .Byte = 1, .Mask = 0x04},
      {.Control = "CB_S16", .Caption = "齐攻", .Byte = 1, .Mask = 0x02},
      {.Control = "CB_S17", .Caption = "火矢", .Byte = 1, .Mask = 0x01},
      {.Control = "CB_S20", .Caption = "气焰", .Byte = 2, .Mask = 0x80},
      {.Control = "CB_S21", .Caption = "集气", .Byte = 2, .Mask = 0x40},
      {.Control = "CB_S22", .Caption = "恢复", .Byte = 2, .Mask = 0x20},
      {.Control = "CB_S23", .Caption = "石阵", .Byte = 2, .Mask = 0x10},
      {.Control = "CB_S24", .Caption = "地理", .Byte = 2, .Mask = 0x08},
      {.Control = "CB_S25", .Caption = "天文", .Byte = 2, .Mask = 0x04},
      {.Control = "CB_S26", .Caption = "混乱", .Byte = 2, .Mask = 0x02},
      {.Control = "CB_S27", .Caption = "引诱", .Byte = 2, .Mask = 0x01},
      {.Control = "CB_S30", .Caption = "曲义", .Byte = 3, .Mask = 0x80},
      {.Control = "CB_S31", .Caption = "反论", .Byte = 3, .Mask = 0x40},
      {.Control = "CB_S32", .Caption = "抗辩", .Byte = 3, .Mask = 0x20},
      {.Control = "CB_S33", .Caption = "威压", .Byte = 3, .Mask = 0x10},
      {.Control = "CB_S34", .Caption = "螺旋", .Byte = 3, .Mask = 0x08},
      {.Control = "CB_S35", .Caption = "三段", .Byte = 3, .Mask = 0x04},
      {.Control = "CB_S36", .Caption = "反斩", .Byte = 3, .Mask = 0x02},
      {.Control = "CB_S37", .Caption = "反击", .Byte = 3, .Mask = 0x01},
      {.Control = "CB_S40", .Caption = "酒豪", .Byte = 4, .Mask = 0x80},
      {.Control = "CB_S41", .Caption = "间谍", .Byte = 4, .Mask = 0x40},
      {.Control = "CB_S42", .Caption = "提督", .Byte = 4, .Mask = 0x20},
      {.Control = "CB_S43", .Caption = "名士", .Byte = 4, .Mask = 0x10},
      {.Control = "CB_S44", .Caption = "军师", .Byte = 4, .Mask = 0x08},
      {.Control = "CB_S45", .Caption = "怒骂", .Byte = 4, .Mask = 0x04},
      {.Control = "CB_S46", .Caption = "挑衅", .Byte = 4, .Mask = 0x02},
      {.Control = "CB_S47", .Caption = "道破", .Byte = 4, .Mask = 0x01},
      {.Control = "CB_S56", .Caption = "仙人", .Byte = 5, .Mask = 0x02},
      {.Control = "CB_S57", .Caption = "医师", .Byte = 5, .Mask = 0x01},
  }};
  return table;
}

// Here the bits count from the bottom, the reverse of the skills: CB_SBn has the mask 1 << (n -
// 1), so CB_SB7 is 0x40. Seven boxes share the single byte 0, and its top bit 0x80 has no box.
// Copying a skill row's mask pattern into this table would tie a box to the wrong weapon.
const std::array<BitBox, kWeaponBoxCount>& WeaponBoxes() {
  static constexpr std::array<BitBox, kWeaponBoxCount> table{{
      {.Control = "CB_SB1", .Caption = "冲车", .Byte = 0, .Mask = 0x01},
      {.Control = "CB_SB2", .Caption = "井阑", .Byte = 0, .Mask = 0x02},
      {.Control = "CB_SB3", .Caption = "霹雳车", .Byte = 0, .Mask = 0x04},
      {.Control = "CB_SB4", .Caption = "木兽", .Byte = 0, .Mask = 0x08},
      {.Control = "CB_SB5", .Caption = "木牛", .Byte = 0, .Mask = 0x10},
      {.Control = "CB_SB6", .Caption = "艨艟", .Byte = 0, .Mask = 0x20},
      {.Control = "CB_SB7", .Caption = "斗舰", .Byte = 0, .Mask = 0x40},
  }};
  return table;
}

// Joins the skill column with its boxes, so that showing and merging take one argument and cannot
// pair the boxes with another column.
const BoxGroup& SkillBoxGroup() {
  // The initialiser calls SkillBoxes(), so the table is complete before the group refers to it,
  // whichever of the two is asked for first.
  static const BoxGroup group{.Field = KALDUR_FIELD(Person, Skills), .Boxes = SkillBoxes()};
  return group;
}

// The weapons lie in the private troop's record, hence a separate group, though both groups are
// shown and merged for the same persons.
const BoxGroup& WeaponBoxGroup() {
  static const BoxGroup group{.Field = KALDUR_FIELD(PrivateTroop, Weapons), .Boxes = WeaponBoxes()};
  return group;
}

// Gathers the control names by widget class, drawing on the same tables that load and confirm use,
// so a row added to one of them appears here without further work. A new table has to be added by
// hand. The class names are plain strings, so the compiler does not notice a misspelt one.
kit::BoundTables PersonEditorTables() {
  return {
      {"QComboBox", kit::ControlsOf(PersonCombos(), TroopTypeCombo())},
      {"QLineEdit", kit::ControlsOf(kNameBoxes, PersonEdits(), TroopEdits())},
      {"QCheckBox", kit::ControlsOf(SkillBoxes(), WeaponBoxes())},
  };
}

// The result is a position in the form's Combos, so "ComboBox_Gender" gives 5. The troop type
// combo is not in this table and cannot be found here.
int PersonComboIndex(std::string_view control) { return kit::IndexOf(PersonCombos(), control); }
int PersonEditIndex(std::string_view control) { return kit::IndexOf(PersonEdits(), control); }
// Counts within the troop table alone: "Edit_Shiqi" gives 2, a position in TroopFields that must
// not be used on Edits.
int TroopEditIndex(std::string_view control) { return kit::IndexOf(TroopEdits(), control); }
// The position is not always the one the name's digits suggest: CB_S47 gives 4 * 8 + 7 = 39, but
// CB_S56 follows at 40, because byte 5 has no boxes for its upper bits.
int SkillBoxIndex(std::string_view control) { return kit::IndexOf(SkillBoxes(), control); }
// Starts at 0 although the control names start at 1, so "CB_SB1" gives 0.
int WeaponBoxIndex(std::string_view control) { return kit::IndexOf(WeaponBoxes(), control); }

}  // namespace kaldur::persons
