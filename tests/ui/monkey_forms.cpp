/*
 * Watches the forms of an editor window while a test drives it with actions, and records a finding
 * when what a form shows and what the game stores disagree. Before must run ahead of each action,
 * because After compares tabs, pick mode and list selections with that snapshot to decide which
 * forms were loaded and which were touched. CheckAll then tests touched forms for lost input and
 * untouched ones against a fresh load. PressUntouchedConfirms clicks the confirms of untouched
 * forms, diffs the whole game state and drops the changes listed as intended. Findings share one
 * map, so a repeated one fails the test once and is only counted afterwards.
 */
#include "monkey_forms.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "model/fields.h"
#include "model/queries.h"
#include "ui/factions/forces_page.h"
#include "ui/kit/logic/page_id.h"
#include "ui/kit/logic/relation_pick.h"
#include "ui/kit/report_table_model.h"

namespace kaldur::monkey {

namespace {

using kit::PageId;

// One row per form. Most of the watch is driven by this table: which controls are compared, which
// button is clicked, which list must agree with the form and how the form is reloaded.
struct FormInfo {
  FormId Id;
  // Doubles as the key of mismatched_ and as part of a finding's key, so two forms must not share
  // a name.
  const char* Name;
  PageId Page;
  // May be shared between forms: the unit and field army rows both name Btn_MConfirm5, which is
  // why PressUntouchedConfirms skips one of them.
  const char* Confirm;  // the button that stores the form
  // The form's controls; none listed: every edit box, drop-down and check box of the page.
  std::vector<const char*> Controls;
  const char* List;                  // the list whose selected row is the form's record, if any
  // Null just for the player form. That form must therefore be handled before any PageRecord call,
  // as CheckSelection does through its null List and RecordText through its own case.
  const char* Record;                // the page's record the form shows ("person": the editor's)
  void (*Load)(TForm_Main& window);  // the page's load action (its 撤销修改); none: see RunLoad
};

// In the order the checks go through them.
const FormInfo kForms[] = {
    {FormId::Persons,
     "person editor",
     PageId::PersonEditor,
     "Btn_MConfirm",
     {},
     nullptr,
     "person",
     [](TForm_Main& w) { w.Page(PageId::PersonEditor).LoadPage(); }},
    {FormId::Player,
     "player",
     PageId::Player,
     "Btn_Confirm",
     {},
     nullptr,
     nullptr,
     [](TForm_Main& w) { w.Page(PageId::Player).LoadPage(); }},
    {FormId::Items,
     "item",
     PageId::Items,
     "Btn_MConfirm3",
     {},
     "ListView_Item",
     "item",
     [](TForm_Main& w) { w.Page(PageId::Items).LoadPage(); }},
    {FormId::Cities,
     "city",
     PageId::Cities,
     "Btn_MConfirm4",
     {},
     "ListView_City",
     "city",
     [](TForm_Main& w) { w.Page(PageId::Cities).LoadPage(); }},
    {FormId::Force,
     "force",
     PageId::Forces,
     "Btn_MConfirm6",
     {"ComboBox_ForceKing", "ComboBox_ForceDegree", "ComboBox_ForceName", "ComboBox_ForceHost",
      "ComboBox_ForceColor", "ComboBox_ForceOutCast", "ComboBox_OutCastCity", "Edit_OutCastMoney",
      "Edit_OutCastFood"},
     "ListBox_Force",
     "force row",
     [](TForm_Main& w) { w.PageAs<ForcesPage>(PageId::Forces).LoadForcePage(); }},
    {FormId::Diplomacy,
     "diplomacy",
     PageId::Forces,
     "Button_ForceRelation",
     {"Edit_ForceRelation", "CB_Ally"},
     "ListBox_ForceRelation",
     "relation row",
     nullptr},
    {FormId::Corps,
     "corps",
     PageId::Forces,
     "Btn_MConfirm8",
     {"ComboBox_GroupLeader", "ComboBox_GroupForce", "ComboBox_GroupGuide", "ComboBox_GroupAim"},
     "ListBox_Group",
     "corps row",
     [](TForm_Main& w) { w.PageAs<ForcesPage>(PageId::Forces).LoadCorpsPage(); }},
    {FormId::Units,
     "unit",
     PageId::Armies,
     "Btn_MConfirm5",
     {"ComboBox_ArmyBingzhong", "Edit_ArmyBingshu", "Edit_ArmyJingyan", "Edit_ArmyShiqi", "CB_AB1",
      "CB_AB2", "CB_AB3", "CB_AB4", "CB_AB5", "CB_AB6", "CB_AB7", "CB_ABAll"},
     "ListView_Army",
     "unit",
     [](TForm_Main& w) { w.Page(PageId::Armies).LoadForms(); }},
    {FormId::FieldArmy,
     "field army",
     PageId::Armies,
     "Btn_MConfirm5",
     {"ComboBox_ArmyLeader", "Edit_ArmyX", "Edit_ArmyY", "Edit_ArmyMoney", "Edit_ArmyFood",
      "Edit_ArmyStartX", "Edit_ArmyStartY"},
     "ListView_ArmyOutCast",
     "field army",
     [](TForm_Main& w) { w.Page(PageId::Armies).LoadForms(); }},
    {FormId::Regions,
     "region",
     PageId::Regions,
     "Btn_MConfirm7",
     {},
     "ListView_Fort",
     "region",
     [](TForm_Main& w) { w.Page(PageId::Regions).LoadPage(); }},
};

// Throws for a form without a row in kForms, so a new FormId needs its row before any check may
// name it.
const FormInfo& InfoOf(FormId form) {
  for (const FormInfo& info : kForms)
    if (info.Id == form) return info;
  throw std::logic_error("no such form");
}

}  // namespace

// Answers -1 for a page that is not built yet, so callers can ask about the forces page at any
// time. The person editor is exempt from that test because its record comes from the editor state
// rather than from the page's own list. An unknown name throws, which exposes a misspelt Record in
// kForms.
int FormWatch::PageRecord(PageId page, std::string_view name) const {
  if (page != PageId::PersonEditor && !window_.IsBuilt(page)) return -1;
  if (name == "person") return window_.Editor().CurrentPerson;
  for (const kaldur::PageRecord& record : window_.Page(page).Records())
    if (record.Name == name) return record.Value;
  throw std::logic_error("no such record: " + std::string(name));
}

namespace {

// Boxes that fill others ("全部") and store nothing themselves: using one touches its form, but
// a load need not show them as it found them.
bool StoresNothing(const QWidget* control) {
  const QString name = control->objectName();
  return name == QLatin1String("CB_ABAll") || name == QLatin1String("CB_SBAll");
}

// The record lists, and the forms a row chosen in each loads.
struct RecordList {
  // Matched against the object name of the list an action used, and also the name under which
  // Before stores that list's selection.
  const char* List;
  std::vector<FormId> Loads;
};
// A list may load several forms. Choosing a row in ListView_ArmyOutCast loads the unit boxes as
// well as the field army boxes, and a force row also reloads the diplomacy boxes.
const RecordList kLists[] = {
    {"ListView_Item", {FormId::Items}},
    {"ListView_City", {FormId::Cities}},
    {"ListView_Fort", {FormId::Regions}},
    {"ListBox_Force", {FormId::Force, FormId::Diplomacy}},
    {"ListBox_ForceRelation", {FormId::Diplomacy}},
    {"ListBox_Group", {FormId::Corps}},
    {"ListView_ArmyCity", {FormId::Units}},
    {"ListView_ArmyOutCast", {FormId::Units, FormId::FieldArmy}},
    {"ListView_Army", {FormId::Units}},
};

// Buttons that load forms (their 撤销修改) or only fill boxes, and the forms each button is
// about when that is not every form of its page.
struct ButtonRole {
  const char* Button;
  std::vector<FormId> Loads;
  std::vector<FormId> Fills;
  // Forms in a button's area may have their boxes changed by it. Naming fewer forms makes
  // CheckKept stricter: Btn_MConfirm6 lists force and diplomacy, so input in the corps form of the
  // same page must survive it.
  std::vector<FormId> Area;  // empty: every form of the button's page
};
// A button needs a row here when it loads or fills boxes, or when its area is smaller than its
// page. Without a row, Track changes no form for it and AreaOf takes each form of its page.
const ButtonRole kButtons[] = {
    {"Btn_Cancel", {FormId::Player}, {}, {}},
    {"Button2", {}, {FormId::Player}, {}},       // 全满
    {"Btn_TimeBack", {}, {FormId::Player}, {}},  // 回到剧本开始
    {"Btn_MCancel", {FormId::Persons}, {}, {}},
    {"Btn_AllSkills", {}, {FormId::Persons}, {}},
    {"Btn_BT", {}, {FormId::Persons}, {}},
    {"Btn_MCanel3", {FormId::Items}, {}, {}},
    {"Btn_MCancel4", {FormId::Cities}, {}, {}},
    {"Button_BestCity", {}, {FormId::Cities}, {}},  // 内政全满
    // 所有城市内政全满 develops every city and fills the boxes as 内政全满 does, except the
    // population box (2000, where the cities store 1000): the next confirm stores the boxes.
    {"Btn_AllBestCity", {}, {FormId::Cities}, {}},
    {"Button3", {}, {}, {FormId::Cities, FormId::Units}},
    {"Btn_MConfirm6", {}, {}, {FormId::Force, FormId::Diplomacy}},
    {"Btn_MCancel6", {FormId::Force, FormId::Diplomacy}, {}, {FormId::Force, FormId::Diplomacy}},
    {"Button1", {}, {}, {FormId::Force, FormId::Diplomacy}},
    {"Button_ForceRelation", {}, {}, {FormId::Force, FormId::Diplomacy}},
    {"Button_AllForceFriend", {}, {}, {FormId::Force, FormId::Diplomacy}},
    {"Button_AllForceAlly", {}, {}, {FormId::Force, FormId::Diplomacy}},
    {"Btn_MConfirm8", {}, {}, {FormId::Corps}},
    {"Btn_MCancel8", {FormId::Corps}, {}, {FormId::Corps}},
    {"Btn_MCanel5", {FormId::Units, FormId::FieldArmy}, {}, {}},
    {"Btn_MCancel7", {FormId::Regions}, {}, {}},
    {"Btn_BestFort", {}, {FormId::Regions}, {}},  // 最大
};

// Null is an ordinary answer: it means the button has no special role, and both callers go on with
// their defaults.
const ButtonRole* ButtonOf(const QWidget* button) {
  for (const ButtonRole& info : kButtons)
    if (button->objectName() == QLatin1String(info.Button)) return &info;
  return nullptr;
}

// ---- What a confirm changed, and what it may change on purpose ----

struct Change {
  // A pointer into the list AllFields() returns, so that list has to outlive the changes.
  const FieldRef* Field;  // none: the spy order, which the editor keeps beside the state
  int Index;
  int Byte;  // the byte of a byte block; -1 for a number
  int64_t Before, After;

  // Gives lines such as "City[7].Directive 100 -> 255" for a number, or "Force[3].Allies[1] 1 ->
  // 5" for one byte of a block.
  std::string Text() const {
    std::string text = Field ? std::string(TableOf(Field->Table).Name) + "[" +
                                   std::to_string(Index) + "]." + Field->Name
                             : std::string("SpiesEverywhere");
    if (Byte >= 0) text += "[" + std::to_string(Byte) + "]";
    return text + " " + std::to_string(Before) + " -> " + std::to_string(After);
  }
};

// What a confirm ran on: the state and the editor's records just before, and the corps row the
// corps list had selected.
struct Press {
  const GameState& Before;
  const EditorState& Editor;
  int ForceRow;  // the forces page's rows before the press
  int RelationRow;
  std::optional<int> CorpsRow;
  const TForm_Main& Window;
};

// A result of kForceCount or more means the row holds no force; the rules below test for that
// before they index any array with it.
int ForceOfPress(const Press& p) { return ForceAtRow(p.Before, p.ForceRow); }
int CorpsOfPress(const Press& p) {
  // Without a selected corps the result is kCorpsCount, which the callers treat as no corps, so
  // none of the corps rules applies.
  return p.CorpsRow ? CorpsAtRow(p.Before, *p.CorpsRow) : kCorpsCount;
}

// This rule and the next ones see a change whose table and field Normalized has already matched.
// They test just the index and the new value; here the index is a person number and the value his
// status.
bool RulerBecomesRuler(const Change& c, const Press& p) {
  const int s = ForceOfPress(p);
  return s < kForceCount && c.Index == RulerOf(p.Before, s) && c.After == 0;
}
// The first corps is looked up in the state before the press, so a confirm that changed the corps
// table cannot justify its own result.
bool RulerServesFirstCorps(const Change& c, const Press& p) {
  const int s = ForceOfPress(p);
  return s < kForceCount && c.Index == RulerOf(p.Before, s) && c.After == FirstCorpsOf(p.Before, s);
}
bool WandererLeadsOwnArmy(const Change& c, const Press& p) {
  const int s = ForceOfPress(p);
  // The field army's index has to equal its ruler's person number, and the leader stored there is
  // that same number.
  return s < kForceCount && p.Before.Force.Wandering[s] == 1 && c.Index == RulerOf(p.Before, s) &&
         c.After == c.Index;
}
bool LeaderTakesRank(const Change& c, const Press& p) {
  const int corps = CorpsOfPress(p);
  // The rank depends on the corps' ordinal before the press: ordinal 1 must give status 0, and
  // ordinal 3, for example, must give 1.
  return corps < kCorpsCount && c.Index == p.Before.Corps.Leader[corps] &&
         c.After == (p.Before.Corps.Ordinal[corps] == 1 ? 0 : 1);
}
bool LeaderServesCorps(const Change& c, const Press& p) {
  const int corps = CorpsOfPress(p);
  return corps < kCorpsCount && c.Index == p.Before.Corps.Leader[corps] && c.After == corps;
}
// The entries of `ComboBox_GroupAim` for a corps' policy: the six regions, the 17 provinces,
// the 50 cities (attacking one, or rising again there), the forces; the other policies none.
bool TargetOutsideList(const Change& c, const Press& p) {
  const int corps = CorpsOfPress(p);
  if (corps >= kCorpsCount || c.Index != corps || c.After != kNoSlot) return false;
  const int policy = p.Before.Corps.Policy[corps];
  int entries = 0;
  // The cases are policy numbers plus one. A policy above 8 becomes 0 and, like the policies
  // without a case, leaves zero entries, so clearing any target is then accepted.
  switch (policy <= 8 ? policy + 1 : 0) {
    case 1:
      entries = 6;
      break;
    case 2:
      entries = 17;
      break;
    case 3:
    case 7:
      entries = kCityCount;
      break;
    case 4:
      // The row for the slot just past the last force serves as the number of forces the list
      // offers.
      entries = ForceRowOf(p.Before, kForceCount);
      break;
    default:
      break;
  }
  return c.Before >= entries;
}
// Integer division drops the remainder: 29 eighths may become 24, which is three whole days, and
// nothing else.
bool WholeDays(const Change& c, const Press&) { return c.After == c.Before / 8 * 8; }
// 修改 stores the alliance of s and t both ways: t's bit for s takes the value of s's bit for t.
bool AllianceBothWays(const Change& c, const Press& p) {
  const int s = ForceAtRow(p.Before, p.ForceRow);
  const int t = ForceAtRow(p.Before, p.RelationRow);
  // The changed byte must belong to force t and be the one that holds the bit for s. For s = 10
  // that is byte 1, and the mask below is 1 << 2, so 4.
  if (s >= kForceCount || t >= kForceCount || c.Index != t || c.Byte != s / 8) return false;
  const auto bit = static_cast<uint8_t>(1u << (s % 8));
  const bool allied = (p.Before.Force.Allies[s][t / 8] >> (t % 8)) & 1;
  // Compares the whole byte, so a change to another force's bit in it is not excused. With s = 10
  // and an alliance, 1 must become 5; without one, 5 must become 1.
  return c.After == ((c.Before & ~bit) | (allied ? bit : 0));
}

// What an untouched confirm stores on purpose over what it found. A stored value in From..To
// becomes Stores, or the rule says when it applies; DropDown names the drop-down whose last
// entry a value past its list becomes.
struct Normalization {
  FormId Form;
  const char* Table;
  const char* Field;
  int64_t From = 0, To = -1, Stores = 0;
  bool (*Applies)(const Change&, const Press&) = nullptr;
  // Names the box instead of a fixed limit, so the rule follows the number of entries the window
  // really offers.
  const char* DropDown = nullptr;
  const char* Why = "";
};

// The ranges below stop at 254 or 0xFFFE, one short of these values: a field that already holds
// the none value does not change and so never reaches the rules.
constexpr int64_t kNone8 = 255;
constexpr int64_t kNone16Value = 0xFFFF;
constexpr int64_t kPastPersons = kPersonCount;

// Rows are matched by form, table name and field name as text. If a field is renamed without its
// row here, the row silently stops matching and the confirm's intended change turns into a
// finding.
const Normalization kNormalizations[] = {
    {FormId::Cities, "City", "Directive", 3, 254, kNone8, nullptr, nullptr,
     "都市方针 shows 3..254 as 委任, and 委任 stores 255"},
    {FormId::Cities, "City", "Governor", kPastPersons, 0xFFFE, kNone16Value, nullptr, nullptr,
     "太守 shows a number past the persons as 无, which stores 0xFFFF"},
    {FormId::Cities, "City", "TargetCity", kCityCount, 0xFFFE, kNone16Value, nullptr, nullptr,
     "目标都市 shows a number past the cities as 无, which stores 0xFFFF"},
    {FormId::Items, "Item", "Owner", kPastPersons, 0xFFFE, kNone16Value, nullptr, nullptr,
     "拥有者 shows a number past the persons as 无, which stores 0xFFFF"},
    {FormId::Regions, "Region", "Facility", 5, 254, kNone8, nullptr, nullptr,
     "设施 shows a number past the five buildings as 无, which stores 255"},
    {FormId::Force, "Force", "Title", 8, 254, kNone8, nullptr, nullptr,
     "官位 shows a number past the eight titles as 无, which stores 255"},
    {FormId::Force, "Force", "StateName", 42, 254, kNone8, nullptr, nullptr,
     "国号 shows a number past the 42 names as 无, which stores 255"},
    {FormId::Force, "Force", "Overlord", kForceCount, 254, kNone8, nullptr, nullptr,
     "从属 shows a number past the force slots as 无, which stores 255"},
    {FormId::Force, "Person", "Status", 0, -1, 0, RulerBecomesRuler, nullptr,
     "the ruler confirmed leads the force's first corps as 君主"},
    {FormId::Force, "Person", "Corps", 0, -1, 0, RulerServesFirstCorps, nullptr,
     "the ruler confirmed serves in the force's first corps"},
    {FormId::Force, "FieldArmy", "Leader", 0, -1, 0, WandererLeadsOwnArmy, nullptr,
     "a wandering force keeps its money and food in its ruler's own field army"},
    {FormId::Corps, "Person", "Status", 0, -1, 0, LeaderTakesRank, nullptr,
     "the leader confirmed is 君主 of a first corps and 都督 of any other"},
    {FormId::Corps, "Person", "Corps", 0, -1, 0, LeaderServesCorps, nullptr,
     "the leader confirmed serves in his corps"},
    {FormId::Corps, "Corps", "Policy", 9, 254, kNone8, nullptr, nullptr,
     "方针 shows a number past the nine policies as 无, which stores 255"},
    {FormId::Corps, "Corps", "Target", 0, -1, 0, TargetOutsideList, nullptr,
     "a target the policy's list does not offer shows no entry, which stores 255"},
    {FormId::Units, "Unit", "TroopType", 14, 254, kNone8, nullptr, nullptr,
     "兵种 shows a number past the 14 troop types as 无, which stores 255"},
    {FormId::Persons, "Person", "Corps", kCorpsCount, 254, kNone8, nullptr, nullptr,
     "军团 shows a number past the corps slots as 无, which stores 255"},
    {FormId::Persons, "Person", "HomeCity", kCityCount, 254, kNone8, nullptr, nullptr,
     "自宅 shows a number past the cities as 未知, which stores 255"},
    {FormId::Persons, "Person", "Status", 5, 254, kNone8, nullptr, nullptr,
     "身份 shows a number past the five ranks as its last entry, which stores 255"},
    {FormId::Persons, "Person", "LifeState", 4, 254, kNone8, nullptr, nullptr,
     "生死 shows a number past the four states as its last entry, which stores 255"},
    {FormId::Persons, "Person", "Facility", 15, 254, kNone8, nullptr, nullptr,
     "设施 shows a number past the 15 buildings as its last entry, which stores 255"},
    {FormId::Persons, "Person", "Health", 8, 254, kNone8, nullptr, nullptr,
     "健康 shows a number past the eight states as its last entry, which stores 255"},
    {FormId::Persons, "PrivateTroop", "TroopType", 14, 254, kNone8, nullptr, nullptr,
     "兵种 shows a number past the 14 troop types as 无, which stores 255"},
    {FormId::Persons, "Person", "Family", kPastPersons, 0xFFFE, kNone16Value, nullptr, nullptr,
     "a person number past the persons shows as 无, which stores 0xFFFF"},
    {FormId::Persons, "Person", "Father", kPastPersons, 0xFFFE, kNone16Value, nullptr, nullptr,
     "as 家族"},
    {FormId::Persons, "Person", "Mother", kPastPersons, 0xFFFE, kNone16Value, nullptr, nullptr,
     "as 家族"},
    {FormId::Persons, "Person", "Spouse", kPastPersons, 0xFFFE, kNone16Value, nullptr, nullptr,
     "as 家族"},
    {FormId::Persons, "Person", "SwornBrother", kPastPersons, 0xFFFE, kNone16Value, nullptr,
     nullptr, "as 家族"},
    {FormId::Persons, "Person", "Enemy", kPastPersons, 0xFFFE, kNone16Value, nullptr, nullptr,
     "as 家族"},
    {FormId::Persons, "Person", "Righteousness", 0, -1, 0, nullptr, "ComboBox_MYili",
     "a number past a choice's list shows as its last entry, which stores its own number"},
    {FormId::Persons, "Person", "Recruitable", 0, -1, 0, nullptr, "ComboBox_MDengyong", "as 义理"},
    {FormId::Persons, "Person", "HiringCriterion", 0, -1, 0, nullptr, "ComboBox_MQiyong",
     "as 义理"},
    {FormId::Persons, "Person", "HanSupport", 0, -1, 0, nullptr, "ComboBox_MHan", "as 义理"},
    {FormId::Persons, "Person", "Drinking", 0, -1, 0, nullptr, "ComboBox_MDrink", "as 义理"},
    {FormId::Persons, "Person", "Interest", 0, -1, 0, nullptr, "ComboBox_MCare", "as 义理"},
    {FormId::Persons, "Person", "Greed", 0, -1, 0, nullptr, "ComboBox_MDesire", "as 义理"},
    {FormId::Persons, "Person", "Temperament", 0, -1, 0, nullptr, "ComboBox_MCharacter", "as 义理"},
    {FormId::Persons, "Person", "StrategyScope", 0, -1, 0, nullptr, "ComboBox_MStratagem",
     "as 义理"},
    {FormId::Persons, "Person", "TaskAttitude", 0, -1, 0, nullptr, "ComboBox_MTask", "as 义理"},
    {FormId::Persons, "Person", "LifeSpent", 0, -1, 0, nullptr, "ComboBox_MDead", "as 义理"},
    {FormId::Diplomacy, "Force", "Allies", 0, -1, 0, AllianceBothWays, nullptr,
     "an alliance holds both ways: 修改 gives the other force the alliance this one shows"},
    {FormId::Player, "PlayerState", "ElapsedEighths", 0, -1, 0, WholeDays, nullptr,
     "the page shows the date in whole days, so the eighths of the day go"},
};

// True when at least one row excuses the change. A row that names the field but does not fit is
// passed over, so several rows may cover one field.
bool Normalized(FormId form, const Change& c, const Press& p) {
  // The spy order has no field and so no row can excuse it: an untouched confirm that changes it
  // is always reported.
  if (!c.Field) return false;
  for (const Normalization& n : kNormalizations) {
    if (n.Form != form || std::string_view(TableOf(c.Field->Table).Name) != n.Table ||
        std::string_view(c.Field->Name) != n.Field)
      continue;
    // Comes before the byte test below because a rule may judge a byte block, as the one for
    // alliances does.
    if (n.Applies && n.Applies(c, p)) return true;
    if (c.Byte >= 0) continue;  // the ranges are about numbers
    // With seven entries the last index is 6, so a stored 9 may become 6, but a stored 4 must stay
    // 4. If the box is missing, last is -1 and nothing is excused.
    if (n.DropDown) {
      const auto* box = p.Window.findChild<QComboBox*>(QLatin1String(n.DropDown));
      const int last = box ? box->count() - 1 : -1;
      if (last >= 0 && c.Before > last && c.After == last) return true;
    }
    // For a city's directive, 100 becoming 255 falls into 3..254 and passes; 2 becoming 255 does
    // not and is reported.
    if (c.Before >= n.From && c.Before <= n.To && c.After == n.Stores) return true;
  }
  return false;
}

// Every difference between two states, field by field.
std::vector<Change> Changes(const GameState& before, const GameState& after) {
  std::vector<Change> changes;
  for (const FieldRef& field : AllFields()) {
    const int count = TableOf(field.Table).Capacity;
    const int bytes = field.ElementBytes;
    // Compares a field's elements for the whole table in one go and skips the field when they are
    // equal. This relies on the elements lying back to back, starting at element 0.
    if (std::memcmp(field.Element(before, 0), field.Element(after, 0),
                    static_cast<std::size_t>(count) * bytes) == 0)
      continue;
    for (int i = 0; i < count; ++i) {
      const uint8_t* a = field.Element(before, i);
      const uint8_t* b = field.Element(after, i);
      if (std::memcmp(a, b, bytes) == 0) continue;
      // A block gets one change per differing byte with its offset, which rules such as
      // AllianceBothWays need; a number is compared and stored as a single value.
      if (field.IsBlock) {
        for (int k = 0; k < bytes; ++k)
          if (a[k] != b[k]) changes.push_back({&field, i, k, a[k], b[k]});
      } else {
        // Both sides go through the same conversion, so a signed field is compared with the rule
        // ranges by its value and not by its raw bytes.
        changes.push_back({&field, i, -1, AsSignedIfSigned(field, LoadNumber(a, bytes)),
                           AsSignedIfSigned(field, LoadNumber(b, bytes))});
      }
    }
  }
  return changes;
}

// ---- Controls ----

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

bool IsFormControl(const QWidget* widget) {
  if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QCheckBox*>(widget)) return true;
  // An editable drop-down holds a line edit as its child. Leaving that one out keeps the drop-down
  // from being counted twice, once as itself and once as its edit box.
  return qobject_cast<const QLineEdit*>(widget) && !widget->parent()->inherits("QComboBox");
}

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

// Starts with one flag per row of kForms, all clear: no form counts as touched before the first
// action.
FormWatch::FormWatch(TForm_Main& window) : window_(window), touched_(std::size(kForms), false) {}

// ---- The forms of the built pages ----

void FormWatch::FindControls() {
  for (const FormInfo& info : kForms) {
    if (controls_.count(info.Id) || !window_.IsBuilt(info.Page)) continue;
    const auto* tab = window_.findChild<QWidget*>(QLatin1String(TabOf(info.Page)));
    // Creates the entry before looking for the controls, so a missing control is reported once and
    // not on each later call.
    std::vector<QWidget*>& controls = controls_[info.Id];
    if (info.Controls.empty()) {
      for (QWidget* widget : tab->findChildren<QWidget*>())
        if (IsFormControl(widget)) controls.push_back(widget);
    } else {
      for (const char* name : info.Controls) {
        auto* widget = tab->findChild<QWidget*>(QLatin1String(name));
        if (!widget) ADD_FAILURE() << "the " << info.Name << " form lacks its control " << name;
        if (widget) controls.push_back(widget);
      }
    }
  }
}

const std::vector<QWidget*>& FormWatch::ControlsOf(FormId form) const {
  // Lets the function return a reference even for a form whose page is not built yet; such a form
  // simply has no controls.
  static const std::vector<QWidget*> none;
  const auto it = controls_.find(form);
  return it == controls_.end() ? none : it->second;
}

// Gives nothing for a control outside the forms, such as a list or a search box, so using one
// touches no form.
std::optional<FormId> FormWatch::FormOfControl(const QWidget* control) const {
  for (const auto& [form, controls] : controls_)
    if (std::find(controls.begin(), controls.end(), control) != controls.end()) return form;
  return std::nullopt;
}

bool FormWatch::Built(FormId form) const { return window_.IsBuilt(InfoOf(form).Page); }

// Caches hits only: a null entry is looked up again on the next call, since the widget may appear
// once its page is built. A found pointer is never refreshed, so the widgets must live as long as
// the watch.
QWidget* FormWatch::Find(const char* name) const {
  QWidget*& widget = found_[name];
  if (!widget) widget = window_.findChild<QWidget*>(QLatin1String(name));
  return widget;
}

QTabWidget* FormWatch::Tabs() const { return static_cast<QTabWidget*>(Find("PageControl")); }

// Says whether the form takes part in the checks at the moment. For the others a built page is
// enough, even if its tab is hidden.
bool FormWatch::Checked(FormId form) const {
  if (!Built(form)) return false;
  if (form != FormId::Persons) return true;
  // The person editor loads itself whenever it comes to the front; only what it shows counts.
  return Tabs()->currentWidget() == Find(TabOf(PageId::PersonEditor));
}

// Takes a snapshot in the order of ControlsOf with the same boxes left out each time. Two
// snapshots of a form can therefore be compared position by position, which the checks rely on.
FormWatch::FormView FormWatch::ViewOf(FormId form) const {
  FormView view;
  for (QWidget* widget : ControlsOf(form)) {
    if (StoresNothing(widget)) continue;
    ControlView shown;
    shown.Widget = widget;
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      shown.Text = edit->text();
    } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
      shown.Text = box->currentText();
      shown.Index = box->currentIndex();
      shown.Count = box->count();
    } else if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
      shown.Check = check->checkState();
    }
    view.push_back(shown);
  }
  return view;
}

namespace {

// The check state is tested first, since a value of 0 or more marks a check box; neither checked
// nor unchecked leaves the partial state, shown as grey.
std::string Describe(const QWidget* widget, const QString& text, int index, int check) {
  if (check >= 0)
    return check == Qt::Checked ? "checked" : check == Qt::Unchecked ? "unchecked" : "grey";
  if (qobject_cast<const QComboBox*>(widget))
    return index < 0 ? "no entry" : "entry " + std::to_string(index) + " " + Utf8(Quoted(text));
  return Utf8(Quoted(text));
}

// The selected rows of a list (report lists: their records) and, for a list box, its current
// row, which is the one its page reads.
std::vector<int> SelectionOf(const QWidget* list) {
  std::vector<int> rows;
  if (const auto* box = qobject_cast<const QListWidget*>(list)) {
    for (const QListWidgetItem* item : box->selectedItems()) rows.push_back(box->row(item));
    // The selection comes in no promised order, so it is sorted to make two snapshots comparable
    // with a plain vector comparison.
    std::sort(rows.begin(), rows.end());
    // Appends the current row r as -1 - r, so row 3 adds -4 and cannot be mistaken for a selected
    // row. A move of the current row then counts as a change even if the selected rows stay the
    // same.
    if (!rows.empty()) rows.push_back(-1 - box->currentRow());
  } else if (const auto* view = qobject_cast<const QTableView*>(list)) {
    // The cast is unchecked: a table view passed in here must have a ReportTableModel as its
    // model.
    const auto* model = static_cast<const kit::ReportTableModel*>(view->model());
    for (const QModelIndex& index : view->selectionModel()->selectedRows())
      rows.push_back(model->RecordAt(index.row()));
    std::sort(rows.begin(), rows.end());
  }
  return rows;
}

}  // namespace

// Gives a record only when exactly one row is selected. List boxes are handled apart, because
// SelectionOf adds the current row to them and one selected row would look like two.
std::optional<int> FormWatch::ListRecord(const char* list) const {
  const auto* widget = Find(list);
  if (!widget) return std::nullopt;
  if (const auto* box = qobject_cast<const QListWidget*>(widget)) {
    const auto items = box->selectedItems();
    if (items.size() != 1) return std::nullopt;
    return box->row(items.front());
  }
  std::vector<int> records = SelectionOf(widget);
  if (records.size() != 1) return std::nullopt;
  return records.front();
}

std::string FormWatch::RecordText(FormId form) const {
  const FormInfo& info = InfoOf(form);
  // For failure messages only, with results such as "person 12, 3 selected" or "force row 2
  // towards row 5".
  const EditorState& e = window_.Editor();
  switch (form) {
    case FormId::Player:
      return "the player";
    case FormId::Persons: {
      int count = 0;
      for (const bool selected : e.SelectedPersons) count += selected;
      return "person " + std::to_string(e.CurrentPerson) + ", " + std::to_string(count) +
             " selected";
    }
    case FormId::Diplomacy:
      return "force row " + std::to_string(PageRecord(PageId::Forces, "force row")) +
             " towards row " + std::to_string(PageRecord(info.Page, info.Record));
    default:
      return std::string(info.Name) + " " + std::to_string(PageRecord(info.Page, info.Record));
  }
}

// ---- What the user did to the forms ----

std::vector<FormId> FormWatch::AreaOf(const Action& action) const {
  std::vector<FormId> area;
  switch (action.What) {
    case Action::Kind::Button: {
      const ButtonRole* info = ButtonOf(action.Control);
      // A listed area wins over the page. Otherwise each form whose tab contains the button is
      // taken, so the tab widgets must exist even for pages not built yet.
      if (info && !info->Area.empty()) return info->Area;
      for (const FormInfo& form : kForms) {
        if (Find(TabOf(form.Page))->isAncestorOf(action.Control)) area.push_back(form.Id);
      }
      return area;
    }
    case Action::Kind::CheckBox:
    case Action::Kind::DropDown:
    case Action::Kind::Edit:
      if (const auto form = FormOfControl(action.Control)) area.push_back(*form);
      return area;
    case Action::Kind::Picture:
      return {FormId::Persons};
    case Action::Kind::SelectRow:
    case Action::Kind::DoubleClickRow:
    case Action::Kind::CurrentRow:
      for (const RecordList& list : kLists)
        if (action.Control->objectName() == QLatin1String(list.List)) return list.Loads;
      return area;
    default:
      return area;
  }
}

// Takes the snapshot Track compares with, so it has to run just before the action. Called late, it
// would hide the tab change, the pick or the chosen row.
void FormWatch::Before() {
  tabBefore_ = Tabs()->currentIndex();
  pickBefore_ = window_.Editor().PickMode;
  rowsBefore_.clear();
  for (const RecordList& list : kLists)
    if (const auto* widget = Find(list.List)) rowsBefore_[list.List] = SelectionOf(widget);
}

// Turns one action into marks on the forms: loaded when the page shows a record afresh, touched
// when a box now holds something that is not stored yet. Must run before AreaOf's result is
// completed, since it also sets delivered_.
void FormWatch::Track(const Action& action) {
  // Comes first because the action may have built a page whose controls are not known yet.
  FindControls();
  delivered_.reset();
  const QTabWidget* tabs = Tabs();
  const QString shownTab = tabs->currentWidget()->objectName();
  const auto rowChosen = [&](const char* list) {
    const auto* widget = Find(list);
    if (!widget) return false;
    const std::vector<int> rows = SelectionOf(widget);
    // A click that leaves the selection as it was loads nothing, so the form keeps its mark. A
    // list that did not exist at the snapshot has an empty entry here, and any selection in it
    // counts as chosen.
    return !rows.empty() && rows != rowsBefore_[list];
  };

  switch (action.What) {
    case Action::Kind::Menu:
      if (action.Entry == 1)  // 重新载入 loads every page
        std::fill(touched_.begin(), touched_.end(), false);
      break;
    case Action::Kind::Button:
      if (const ButtonRole* info = ButtonOf(action.Control)) {
        // Loads are noted before fills, so a button that did both would leave its form touched.
        for (const FormId form : info->Loads) Load(form);
        for (const FormId form : info->Fills) Touch(form);
      }
      // "部队修改-->" opens the armies page on the city's garrison.
      if (action.Control->objectName() == QLatin1String("Button3") &&
          rowChosen("ListView_ArmyCity"))
        Load(FormId::Units);
      break;
    case Action::Kind::CheckBox:
    case Action::Kind::DropDown:
    case Action::Kind::Edit:
      if (const auto form = FormOfControl(action.Control)) {
        // Choosing a person in "当前武将" loads that person.
        if (action.Control->objectName() == QLatin1String("ComboBox_CurPrsn")) {
          // An entry outside the person range loads no one, and the form keeps whatever mark it
          // had.
          if (action.Entry >= 0 && action.Entry < kPersonCount) Load(*form);
        } else {
          Touch(*form);
        }
      }
      break;
    case Action::Kind::SelectRow:
    case Action::Kind::DoubleClickRow:
    case Action::Kind::CurrentRow:
      for (const RecordList& list : kLists)
        if (action.Control->objectName() == QLatin1String(list.List) && rowChosen(list.List))
          for (const FormId form : list.Loads) Load(form);
      break;
    case Action::Kind::Picture:  // a portrait picked goes into the person editor's 头像
      Touch(FormId::Persons);
      break;
    default:
      break;
  }

  // The person editor loads the persons selected in the search list when it comes to the front,
  // unless that ends a pick.
  const QString editorTab = QLatin1String(TabOf(PageId::PersonEditor));
  // Needs a real change of tab: an action that stays on the editor does not load it again. The
  // pick mode is the one from before the action, since the action itself may have ended the pick.
  if (shownTab == editorTab && tabs->currentIndex() != tabBefore_ &&
      pickBefore_ == PersonPickMode::Edit)
    Load(FormId::Persons);
  // A pick the search page handed back chose a person in the page that asked for it.
  if (pickBefore_ != PersonPickMode::Edit && tabBefore_ >= 0 &&
      tabs->widget(tabBefore_)->objectName() == QLatin1String(TabOf(PageId::PersonSearch))) {
    // Three things must hold: a pick was under way, the search page was in front before the
    // action, and the page now in front is the one the pick belongs to. A pick that was left in
    // another way touches nothing.
    if (const kit::PickTarget* target = kit::PickTargetOf(pickBefore_);
        target && shownTab == QLatin1String(TabOf(target->Page))) {
      const auto* selector = Find(target->Selector);
      if (const auto form = selector ? FormOfControl(selector) : std::nullopt) {
        // The chosen person sits in the box but is not stored, which is the same as typed input.
        // The form is also remembered, so that After adds it to the action's area and the new
        // entry is not taken for lost input.
        Touch(*form);
        delivered_ = form;
      }
    }
  }
}

// ---- The checks ----

void FormWatch::Start() {
  FindControls();
  const Cause cause{0, "the file's load", "#0 the file as loaded", nullptr};
  CheckAll(cause, {}, true);
  PressUntouchedConfirms(cause);
}

// Track comes first because the checks need the new marks and the delivered form. The confirms
// come after CheckAll, which has by then reloaded the untouched forms and updated mismatched_.
void FormWatch::After(int number, const Action& action) {
  Track(action);
  const Cause cause{number, action.Text,
                    "#" + std::to_string(number) + " " + action.Text +
                        (action.Details.empty() ? "" : " -> " + action.Details),
                    action.What == Action::Kind::Button ? action.Control : nullptr};
  std::vector<FormId> area = AreaOf(action);
  if (delivered_) area.push_back(*delivered_);  // the pick chose in it
  CheckAll(cause, area, true);
  PressUntouchedConfirms(cause);
  // Added after the checks, so a message lists the actions before the current one and does not
  // repeat it. At most four are kept.
  recent_.push_back(cause.Text);
  if (recent_.size() > 4) recent_.pop_front();
}

// The order matters. Lost input and list selections are checked before CheckShown, because that
// one runs load actions that rewrite boxes and may select rows. The new snapshot of touched forms
// comes last and becomes the baseline for the next round.
void FormWatch::CheckAll(const Cause& cause, const std::vector<FormId>& area, bool byMonkey) {
  FindControls();
  CheckKept(cause, area);
  CheckSelection(cause);
  CheckShown(cause, byMonkey);
  RememberTouched();
}

// Reads the text of column 1 in the selected rows and is true if any of them is the row for a new
// unit. A list that is missing or has no selection model counts as no such row.
bool FormWatch::NewUnitRowSelected() const {
  const auto* list = window_.findChild<QTableView*>(QStringLiteral("ListView_Army"));
  if (!list || !list->selectionModel()) return false;
  for (const QModelIndex& row : list->selectionModel()->selectedRows())
    if (row.siblingAtColumn(1).data().toString() == QStringLiteral("新建")) return true;
  return false;
}

// Drops the old snapshots and keeps only forms that are touched now. The person editor is left
// out, so CheckKept never judges it.
void FormWatch::RememberTouched() {
  kept_.clear();
  for (const FormInfo& info : kForms)
    if (Touched(info.Id) && Checked(info.Id) && info.Id != FormId::Persons)
      kept_[info.Id] = ViewOf(info.Id);
}

// What the user put into a touched form stays while the user works elsewhere: a box keeps its
// text or its check, a drop-down its entry (the same text; the same entry unless its list changed
// length). A command of the form's own page may change its boxes, but its confirm keeps them all,
// or shows the record as stored when it went through.
void FormWatch::CheckKept(const Cause& cause, const std::vector<FormId>& area) {
  // Walks over a copy, so that the loads started inside the loop cannot disturb it through kept_.
  const auto kept = kept_;
  for (const auto& [form, before] : kept) {
    // The action may have loaded the form since the snapshot, and then its old contents are no
    // longer owed to the user.
    if (!Touched(form)) continue;
    const FormView now = ViewOf(form);
    std::vector<std::size_t> lost;
    for (std::size_t i = 0; i < now.size() && i < before.size(); ++i) {
      const ControlView& a = before[i];
      const ControlView& b = now[i];
      // The index may move when the list changed length: with one entry inserted above, entry 4
      // may become 5 as long as the text is the same. In a list of equal length the index must
      // stay.
      if (a.Text != b.Text || a.Check != b.Check || (a.Index != b.Index && a.Count == b.Count))
        lost.push_back(i);
    }
    if (lost.empty()) continue;
    std::optional<FormView> loaded;
    // A form in the action's area is let go unless the action was its own confirm. After that
    // confirm there are two good outcomes: the input is still there, or the form equals a fresh
    // load because the record was stored.
    if (std::find(area.begin(), area.end(), form) != area.end()) {
      if (!cause.Command || cause.Command->objectName() != QLatin1String(InfoOf(form).Confirm))
        continue;
      // Overwrites the boxes, which is why their present contents were saved in now beforehand.
      RunLoad(form);
      loaded = ViewOf(form);
      if (Same(now, *loaded)) continue;
    }
    std::ostringstream details;
    for (const std::size_t i : lost) {
      const ControlView& a = before[i];
      const ControlView& b = now[i];
      details << "\n  " << Utf8(a.Widget->objectName()) << " held "
              << Describe(a.Widget, a.Text, a.Index, a.Check) << " and now shows "
              << Describe(b.Widget, b.Text, b.Index, b.Check);
      if (loaded)
        details << " (loading " << RecordText(form) << " shows "
                << Describe(b.Widget, (*loaded)[i].Text, (*loaded)[i].Index, (*loaded)[i].Check)
                << ")";
    }
    Report("what the user entered is lost", form, Utf8(before[lost.front()].Widget->objectName()),
           cause, details.str());
  }
}

// The page's load action for a form; afterwards the form shows its record.
void FormWatch::RunLoad(FormId form) {
  const FormInfo& info = InfoOf(form);
  if (form == FormId::Diplomacy) {
    // The boxes load when their row of the relation list is chosen.
    auto* list = static_cast<QListWidget*>(Find(info.List));
    const int row = PageRecord(info.Page, info.Record);
    if (row >= 0 && row < list->count()) {
      // Choosing a row that is already selected would change nothing, so the selection is cleared
      // first to make the choice a real selection change.
      list->clearSelection();
      list->setCurrentRow(row);
    }
  } else {
    info.Load(window_);
  }
  // Notes the load even when the relation list had no valid row to choose, so the form does not
  // stay touched.
  Load(form);
  if (form == FormId::Units || form == FormId::FieldArmy) {  // one load for both
    Load(FormId::Units);
    Load(FormId::FieldArmy);
  }
}

// Stricter than the test in CheckKept: the number of entries must match too, so a drop-down with
// an outdated list differs even if its shown entry is right.
bool FormWatch::Same(const FormView& a, const FormView& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Text != b[i].Text || a[i].Index != b[i].Index || a[i].Count != b[i].Count ||
        a[i].Check != b[i].Check)
      return false;
  return true;
}

// A form's list selects the record the form shows (when it selects one row at all).
void FormWatch::CheckSelection(const Cause& cause) {
  // A mismatch lasts in mismatched_ until a later check finds the two equal or no single row
  // selected. While it lasts, PressUntouchedConfirms leaves the form's confirm alone.
  for (const FormInfo& info : kForms) {
    if (!info.List || !Built(info.Id)) continue;
    const std::string key = info.Name;
    const auto selected = ListRecord(info.List);
    const int shown = PageRecord(info.Page, info.Record);
    if (!selected || *selected == shown) {
      mismatched_.erase(key);
      continue;
    }
    if (!mismatched_.insert(key).second) continue;  // told when it began
    Report("the list selects another record than the form shows", info.Id, info.List, cause,
           "\n  " + std::string(info.List) + " selects " + std::to_string(*selected) +
               " while the form shows " + RecordText(info.Id) +
               "; 确认修改 stores into the selected one where it reads the list");
  }
}

// Every untouched form shows what its page's load shows; the load also puts it right.
void FormWatch::CheckShown(const Cause& cause, bool byMonkey) {
  for (const FormInfo& info : kForms) {
    // A touched form is left alone, since loading it would throw away the input that CheckKept is
    // guarding.
    if (Touched(info.Id) || !Checked(info.Id)) continue;
    switch (info.Id) {
      case FormId::Persons: {
        // Only right after the user's own action: a command of another page cannot reach the
        // editor while it shows. Its load reads the search list's selection, so that must be
        // the set it edits.
        if (!byMonkey || window_.Editor().PickMode != PersonPickMode::Edit) break;
        const auto* list = Find("ListView_Prsn");
        std::vector<int> edited;
        for (int p = 0; p < kPersonCount; ++p)
          if (window_.Editor().SelectedPersons[p]) edited.push_back(p);
        // Both vectors are in ascending order, so they can be compared directly. If the selection
        // is another set than the one being edited, a load would rightly show other persons and
        // prove nothing.
        if (SelectionOf(list) != edited) break;
        const FormView before = ViewOf(info.Id);
        RunLoad(info.Id);
        CompareWithLoad(cause, info.Id, before);
        break;
      }
      // Both forms are handled in the turn of the units. If either one is touched neither is
      // loaded, because the shared load would wipe the touched one.
      case FormId::Units:
      case FormId::FieldArmy: {
        // One load for both; each counts only while its list selects a record to store into.
        if (info.Id == FormId::FieldArmy || Touched(FormId::FieldArmy)) break;
        // Both selections and both snapshots are taken before the load, which may change them.
        const bool unit = ListRecord("ListView_Army").has_value();
        const bool army = ListRecord("ListView_ArmyOutCast").has_value();
        const FormView units = ViewOf(FormId::Units);
        const FormView armies = ViewOf(FormId::FieldArmy);
        RunLoad(info.Id);
        if (unit) CompareWithLoad(cause, FormId::Units, units);
        if (army) CompareWithLoad(cause, FormId::FieldArmy, armies);
        break;
      }
      default: {
        const FormView before = ViewOf(info.Id);
        RunLoad(info.Id);
        CompareWithLoad(cause, info.Id, before);
      }
    }
  }
}

// Expects the load to have run already, with before taken ahead of it. One finding covers all the
// differing controls and is named after the first.
void FormWatch::CompareWithLoad(const Cause& cause, FormId form, const FormView& before) {
  const FormView after = ViewOf(form);
  std::ostringstream stale;
  std::string first;
  for (std::size_t i = 0; i < after.size() && i < before.size(); ++i) {
    const ControlView& a = before[i];
    const ControlView& b = after[i];
    if (a.Text == b.Text && a.Index == b.Index && a.Count == b.Count && a.Check == b.Check)
      continue;
    if (first.empty()) first = Utf8(a.Widget->objectName());
    stale << "\n  " << Utf8(a.Widget->objectName()) << " shows "
          << Describe(a.Widget, a.Text, a.Index, a.Check);
    if (a.Count != b.Count) stale << " of " << a.Count;
    stale << " where loading " << RecordText(form) << " shows "
          << Describe(b.Widget, b.Text, b.Index, b.Check);
    if (a.Count != b.Count) stale << " of " << b.Count;
  }
  if (!first.empty())
    Report("an untouched form does not show its record", form, first, cause, stale.str());
}

// Presses each confirm that should have nothing to store and repeats the checks after each press,
// since one form's confirm may leave another form outdated.
void FormWatch::PressUntouchedConfirms(const Cause& after) {
  // The person editor loads itself when it comes to the front: while it shows, the user reaches
  // no other page's confirm without it loading again afterwards.
  const bool editorShows = Checked(FormId::Persons);
  // The person editor first, as the user would reach it; the others from a form that changes
  // with every action, so that each confirm also comes first at times.
  std::vector<const FormInfo*> order;
  const std::size_t forms = std::size(kForms);
  for (std::size_t k = 0; k < forms; ++k) order.push_back(&kForms[k]);
  // Moves everything but the first row. With ten forms, action 11 gives 11 % 9 = 2, so the city
  // form comes right after the person editor, and player and item go to the end.
  std::rotate(order.begin() + 1, order.begin() + 1 + after.Number % (forms - 1), order.end());
  for (const FormInfo* form : order) {
    const FormInfo& info = *form;
    // Stops the loop instead of skipping, which works because the person editor is always first in
    // the order; its row must stay first in kForms.
    if (editorShows && info.Id != FormId::Persons) break;
    if (info.Id == FormId::FieldArmy) continue;  // the armies page's one confirm goes with units
    if (Touched(info.Id) || !Checked(info.Id)) continue;
    // The shared confirm would store the touched field army boxes as well, so the press would no
    // longer be an untouched one.
    if (info.Id == FormId::Units && Touched(FormId::FieldArmy)) continue;
    // On the 新建 row the confirm is the command that attaches the free unit to the field army.
    if (info.Id == FormId::Units && NewUnitRowSelected()) continue;
    // During a pick the editor state serves the pick and not normal editing, so its confirm is
    // left out.
    if (info.Id == FormId::Persons && window_.Editor().PickMode != PersonPickMode::Edit) continue;
    // A list that selects another record than its form shows was told; its confirm would only
    // store the one into the other.
    if (mismatched_.count(info.Name) ||
        (info.Id == FormId::Units && mismatched_.count(InfoOf(FormId::FieldArmy).Name)))
      continue;
    const Cause cause{after.Number,
                      std::string("then the untouched ") + info.Name + " form's " + info.Confirm,
                      after.Text + ", then " + info.Confirm + " on the untouched " + info.Name +
                          " form (" + RecordText(info.Id) + ")",
                      nullptr};
    ConfirmChangesNothing(cause, info.Id);
    // A confirm may also refresh the forms it shares its command or page data with. As the cause
    // names no button, CheckKept passes over these forms completely, while input in the others
    // must survive.
    std::vector<FormId> area{info.Id};
    if (info.Id == FormId::Force) area.push_back(FormId::Diplomacy);
    if (info.Id == FormId::Units) area.push_back(FormId::FieldArmy);
    // The last argument is false because the press came from the watch itself; the person editor's
    // comparison with a load is then skipped.
    CheckAll(cause, area, false);
  }
}

void FormWatch::ConfirmChangesNothing(const Cause& cause, FormId form) {
  const FormInfo& info = InfoOf(form);
  auto* button = qobject_cast<QPushButton*>(Find(info.Confirm));
  // A missing or disabled button is no finding: the user could not press it either.
  if (!button || !button->isEnabled()) return;
  // The state, the editor and the rows are all read before the click, since the click may change
  // each of them and the rules need the values the confirm started from.
  const auto before = std::make_unique<GameState>(window_.Game());
  const EditorState editor = window_.Editor();
  const int forceRow = PageRecord(PageId::Forces, "force row");
  const int relationRow = PageRecord(PageId::Forces, "relation row");
  std::optional<int> corpsRow;
  // Uses the current row, which is the one the page reads, but only while something is selected;
  // otherwise the corps rules find no corps.
  if (const auto* corps = qobject_cast<QListWidget*>(Find("ListBox_Group"));
      corps && !corps->selectedItems().isEmpty())
    corpsRow = corps->currentRow();

  button->click();

  // The click has run its handlers by the time it returns, so the comparison sees the stored
  // result at once.
  std::vector<Change> changes = Changes(*before, window_.Game());
  if (editor.SpiesEverywhere != window_.Editor().SpiesEverywhere)
    changes.push_back({nullptr, 0, -1, editor.SpiesEverywhere, window_.Editor().SpiesEverywhere});
  const Press press{*before, editor, forceRow, relationRow, corpsRow, window_};
  // Whatever is left has no rule that explains it, and a single such change is enough for a
  // finding.
  std::erase_if(changes, [&](const Change& c) { return Normalized(form, c, press); });
  if (changes.empty()) return;
  std::ostringstream details;
  // Limits the message, not the check: with 15 changes, 12 are listed and the message ends with
  // "and 3 more".
  constexpr std::size_t kShown = 12;
  for (std::size_t i = 0; i < changes.size() && i < kShown; ++i)
    details << "\n  " << changes[i].Text();
  if (changes.size() > kShown) details << "\n  and " << changes.size() - kShown << " more";
  const Change& c = changes.front();
  // Leaves out the index and the values, so the same field changed in different records counts as
  // one finding.
  const std::string field =
      c.Field ? std::string(TableOf(c.Field->Table).Name) + "." + c.Field->Name : "SpiesEverywhere";
  Report("an untouched confirm changed the game", form, field, cause, details.str());
}

void FormWatch::Report(const std::string& invariant, FormId form, const std::string& what,
                       const Cause& cause, const std::string& details) {
  // The key holds no action number or record, so a problem that comes back after the same kind of
  // trigger is counted and not reported again.
  const std::string key =
      invariant + " | " + InfoOf(form).Name + " form | " + what + " | after " + cause.Trigger;
  Finding& finding = findings_[key];
  // The first occurrence goes on and fails the test; later ones only raise the count that Summary
  // prints.
  if (finding.Count++ > 0) return;
  finding.FirstAction = cause.Number;
  finding.Summary = key;
  const QTabWidget* tabs = Tabs();
  // A tab's text writes a literal ampersand as two, so the pair is turned back into one for the
  // message.
  const QString page = tabs->tabText(tabs->indexOf(Find(TabOf(InfoOf(form).Page))));
  std::ostringstream message;
  message << invariant << ": the " << InfoOf(form).Name << " form ("
          << Utf8(page.trimmed().replace(QLatin1String("&&"), QLatin1String("&"))) << "), after "
          << cause.Text << details;
  if (!recent_.empty()) {
    message << "\n  the actions before:";
    for (const std::string& text : recent_) message << "\n    " << text;
  }
  ADD_FAILURE() << message.str();
}

std::string FormWatch::Summary() const {
  // Sorts pointers instead of copies, which stay valid because nothing is added meanwhile.
  // Findings first seen at the same action may come in any order.
  std::vector<const Finding*> sorted;
  for (const auto& [key, finding] : findings_) sorted.push_back(&finding);
  std::sort(sorted.begin(), sorted.end(),
            [](const Finding* a, const Finding* b) { return a->FirstAction < b->FirstAction; });
  std::ostringstream summary;
  // One line per finding, such as "#17 (3x) " followed by its key, with the action at which it
  // first appeared.
  for (const Finding* f : sorted)
    summary << "#" << f->FirstAction << " (" << f->Count << "x) " << f->Summary << "\n";
  return summary.str();
}

}  // namespace kaldur::monkey
