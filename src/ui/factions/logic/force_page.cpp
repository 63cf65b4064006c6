/*
 * Links one row of the force list with the game state: the row is resolved to a force slot, the
 * slot is read into a form, and a confirmed form is written back. Each bound box has one binding
 * that loading, storing and the control tables share, while ruler, host and colour are handled by
 * hand. A force's colour is its slot number, so choosing another colour moves the force.
 * Confirming therefore settles the slot first, by creating, deleting or exchanging, and only then
 * stores the remaining fields there. City, money and food belong to the ruler's field-army row,
 * not to the force.
 */
#include "ui/factions/logic/force_page.h"

#include "model/fields.h"
#include "model/queries.h"
#include "ui/factions/logic/faction_entries.h"
#include "ui/factions/logic/faction_ops.h"
#include "ui/kit/logic/bindings.h"
#include "ui/kit/logic/form_follow.h"
#include "ui/kit/logic/integer_text.h"

namespace kaldur::factions {

namespace {

using kit::BlankRule;
using kit::ComboField;
using kit::EditField;
using kit::EntryMap;

// The force's own fields (record: the force slot) and the ruler's field-army row (record: the
// ruler), in storing order.
const ComboField& TitleCombo() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid; the
  // other bindings below work the same way.
  static const ComboField combo{.Control = "ComboBox_ForceDegree",
                                .Caption = "官位",
                                .Field = KALDUR_FIELD(Force, Title),
                                .Map = EntryMap::NoneFirst,
                                .Rule = BlankRule::Mapped,
                                .Entries = kTitleEntries};
  return combo;
}
const ComboField& StateNameCombo() {
  static const ComboField combo{.Control = "ComboBox_ForceName",
                                .Caption = "国号",
                                .Field = KALDUR_FIELD(Force, StateName),
                                .Map = EntryMap::NoneFirst,
                                .Rule = BlankRule::Mapped,
                                .Entries = kStateNameEntries};
  return combo;
}
const ComboField& WanderingCombo() {
  static const ComboField combo{.Control = "ComboBox_ForceOutCast",
                                .Caption = "放浪",
                                .Field = KALDUR_FIELD(Force, Wandering),
                                .Map = EntryMap::Exact,
                                .Rule = BlankRule::Mapped,
                                .Entries = kWanderingEntries};
  return combo;
}
const ComboField& CityCombo() {
  static const ComboField combo{.Control = "ComboBox_OutCastCity",
                                .Caption = "城市",
                                .Field = KALDUR_FIELD(FieldArmy, City),
                                .Map = EntryMap::NoneFirst,
                                .Rule = BlankRule::Mapped,
                                .Entries = kOutCastCityEntries};
  return combo;
}
const EditField& MoneyEdit() {
  static const EditField edit{
      .Control = "Edit_OutCastMoney", .Caption = "金", .Field = KALDUR_FIELD(FieldArmy, Gold)};
  return edit;
}
const EditField& FoodEdit() {
  static const EditField edit{
      .Control = "Edit_OutCastFood", .Caption = "粮", .Field = KALDUR_FIELD(FieldArmy, Food)};
  return edit;
}

// A blank box and the colour entry "--" both end up as this value, since entry 0 minus 1 is -1.
constexpr int kNoEntry = -1;
constexpr int kNoneColour = 0;  // "--"
// The ruler entry just past the last person. Confirming with it deletes the force.
constexpr int kNoPersonEntry = kPersonCount;

// The force at a row, or none for the "新建" row and beyond.
std::optional<int> ForceAt(const GameState& state, int row) {
  const int slot = ForceAtRow(state, row);
  return slot < kForceCount ? std::optional<int>(slot) : std::nullopt;
}

// With a relation of 80 and an alliance the row reads name, then "(80)=同盟=". The value is what s
// holds towards t; the opposite direction is stored separately.
std::string RelationRow(const GameState& state, const std::string& name, int s, int t) {
  std::string row = name + "(" + std::to_string(state.Force.Relation[s][t]) + ")";
  if (IsAllied(state, s, t)) row += "=同盟=";
  return row;
}

// Whether slot c holds a force, counted by its corps or by its presence.
bool ColourInUse(const GameState& state, int c) {
  if (ForceExists(state, c)) return true;
  // A corps can name a slot in which no force exists. Such a slot counts as taken, or a force
  // created there would start with corps that are not its own.
  for (const auto owner : state.Corps.Force)
    if (owner == c) return true;
  return false;
}

// Where a slot's force is after slots a and b were exchanged.
int AfterSwap(int slot, int a, int b) { return slot == a ? b : slot == b ? a : slot; }

void StoreField(const ComboField& combo, const std::optional<int>& entry, GameState& state,
                int record) {
  kit::StoreCombo(combo, entry, state, {}, std::vector<int>{record});
}

// The ruler's field-army row. A force that stops wandering frees it; a wandering one has its
// ruler lead it. A new force's ruler keeps his row unless the force wanders.
bool StoreWanderingRow(GameState& state, const ForceForm& form, int k, bool wasWandering,
                       bool created, kit::ConfirmOutcome& outcome) {
  // A blank wandering box equals neither 1 nor 0, so it neither takes the row nor frees it. If the
  // force was wandering already, the city, money and food below are still stored.
  const bool wanders = form.Wandering == 1;
  // A force that does not wander has no field-army row to keep: the boxes show its ruler's row,
  // which may be a field army of his own, and a new ruler must not receive the old one's.
  if (!wanders && (created || !wasWandering)) return true;
  if (wanders) {
    // A row whose leader is its own person number marks the ruler as leading that field army
    // himself.
    state.FieldArmy.Leader[k] = static_cast<int16_t>(k);
  } else if (wasWandering && form.Wandering == 0) {
    state.FieldArmy.Leader[k] = kNoLeader;
    state.FieldArmy.City[k] = kNoSlot;
  }
  // Entry 0 and a blank box both leave the row's city as the lines above left it.
  if (form.City && *form.City != 0) StoreField(CityCombo(), form.City, state, k);
  const std::vector<int> ruler{k};
  // Food is not tried when the money text fails. The reason travels in the outcome, so the caller
  // need not look at the returned value.
  return kit::StoreEdit(MoneyEdit(), form.Money, state, ruler, outcome) &&
         kit::StoreEdit(FoodEdit(), form.Food, state, ruler, outcome);
}

}  // namespace

// Lists only controls that have a field binding. A box added to the form with a binding has to be
// added here too; the ruler, host and colour boxes have none.
kit::BoundTables ForcePageTables() {
  return {
      {"QComboBox", kit::ControlsOf(TitleCombo(), StateNameCombo(), WanderingCombo(), CityCombo())},
      {"QLineEdit", kit::ControlsOf(MoneyEdit(), FoodEdit())},
  };
}

ForceForm LoadForceForm(const GameState& state, int row) {
  ForceForm form;
  const auto s = ForceAt(state, row);
  if (!s) {  // "新建"
    // The ruler stays blank, so confirming an untouched "新建" form is refused: first for the
    // colour, which is "--", and once that is chosen, for the ruler.
    form.Title = form.StateName = form.Host = form.Wandering = form.City = 0;
    form.Money = form.Food = "0";
    form.Colour = kNoneColour;
    return form;
  }
  const std::vector<int> force{*s};
  const int r = RulerOf(state, *s);
  // A ruler number beyond the "无" entry leaves the box blank, and confirming a blank ruler keeps
  // the present leader.
  if (r <= kNoPersonEntry) form.Ruler = r;
  form.Title = kit::ShownEntry(TitleCombo(), state, {}, *s, force);
  form.StateName = kit::ShownEntry(StateNameCombo(), state, {}, *s, force);
  // An overlord slot that holds no force shows no entry, so that confirm keeps it.
  const int overlord = state.Force.Overlord[*s];
  // Entry 0 is "无", so a force at list row 2 shows as entry 3. The confirm subtracts the 1 again.
  if (overlord >= kForceCount)
    form.Host = 0;
  else if (ForceExists(state, overlord))
    form.Host = ForceRowOf(state, overlord) + 1;
  form.Wandering = kit::ShownEntry(WanderingCombo(), state, {}, *s, force);
  // Money and food are indexed by person, so without a valid ruler there is no row to read. Both
  // texts then stay empty, which on storing means no change.
  if (IsPerson(r)) {
    const std::vector<int> ruler{r};
    form.City = kit::ShownEntry(CityCombo(), state, {}, r, ruler);
    form.Money = kit::ShownText(MoneyEdit(), state, r, ruler);
    form.Food = kit::ShownText(FoodEdit(), state, r, ruler);
  } else {
    form.City = 0;
  }
  // Slot 0 is entry 1, because "--" takes entry 0.
  form.Colour = *s + 1;
  return form;
}

ForceForm FollowForceForm(const ForceForm& shown, const ForceForm& loaded, const ForceForm& fresh) {
  using kit::Follow;
  // The values are matched to the members of ForceForm by position. Keep this order equal to the
  // declaration: two exchanged optional entries would still compile and land in the wrong boxes.
  return {Follow(shown.Ruler, loaded.Ruler, fresh.Ruler),
          Follow(shown.Title, loaded.Title, fresh.Title),
          Follow(shown.StateName, loaded.StateName, fresh.StateName),
          Follow(shown.Host, loaded.Host, fresh.Host),
          Follow(shown.Wandering, loaded.Wandering, fresh.Wandering),
          Follow(shown.City, loaded.City, fresh.City),
          Follow(shown.Colour, loaded.Colour, fresh.Colour),
          Follow(shown.Money, loaded.Money, fresh.Money),
          Follow(shown.Food, loaded.Food, fresh.Food)};
}

std::vector<std::string> RelationRows(const GameState& state,
                                      std::span<const std::string> forceRows, int row) {
  std::vector<std::string> rows;
  const auto s = ForceAt(state, row);
  for (int p = 0; p < static_cast<int>(forceRows.size()); ++p) {
    const int t = ForceAtRow(state, p);
    // Testing s first guards the dereference. Rows that resolve to no force, and all rows while
    // "新建" is shown, keep the plain name.
    rows.push_back(s && t < kForceCount ? RelationRow(state, forceRows[p], *s, t) : forceRows[p]);
  }
  return rows;
}

std::optional<RelationShown> ShowRelation(const GameState& state, int row, int relationRow) {
  const auto s = ForceAt(state, row);
  const auto t = ForceAt(state, relationRow);
  if (!s || !t) return std::nullopt;
  // Reads the direction from s to t only, the same one that StoreRelation writes.
  return RelationShown{std::to_string(state.Force.Relation[*s][*t]), IsAllied(state, *s, *t)};
}

kit::ConfirmOutcome StoreRelation(GameState& state, int row, int relationRow,
                                  const std::string& value, bool allied) {
  kit::ConfirmOutcome outcome;
  const auto s = ForceAt(state, row);
  const auto t = ForceAt(state, relationRow);
  if (!s || !t) return outcome;
  const auto number = kit::ParseInteger(value);
  // The text is parsed before anything is written, so input such as "abc" leaves the alliance
  // unchanged as well as the value.
  if (!number) {
    outcome.StopAt("Edit_ForceRelation", kit::NotAnIntegerMessage(value));
    return outcome;
  }
  SetRelation(state, *s, *t, *number, allied);
  return outcome;
}

void FillRelationsAt(GameState& state, int row) {
  if (const auto s = ForceAt(state, row)) FillRelations(state, *s);
}

void AllyWithEveryoneAt(GameState& state, int row) {
  if (const auto s = ForceAt(state, row)) AllyWithEveryone(state, *s);
}

// Since a colour is a slot number, exchanging two colours means exchanging the two forces between
// their slots. Both entries are rows of the force list, not colours.
kit::ConfirmOutcome ExchangeColours(GameState& state, std::optional<int> first,
                                    std::optional<int> second) {
  kit::ConfirmOutcome outcome;
  // A blank box becomes kForceCount, the same range that rows without a force give, so one test
  // below covers both cases.
  const int a = first ? ForceAtRow(state, *first) : kForceCount;
  const int b = second ? ForceAtRow(state, *second) : kForceCount;
  if (a >= kForceCount || b >= kForceCount) {
    outcome.Refuse(kChooseTwoForces, kChooseTwoForcesCaption);
    return outcome;
  }
  SwapForceSlots(state, a, b);
  return outcome;
}

// Every refusal returns before the first write. A money or food text that cannot be stored stops
// later, when the ruler, slot and drop-down fields are already in place.
kit::ConfirmOutcome ConfirmForcePage(GameState& state, const ForceForm& form, int row) {
  kit::ConfirmOutcome outcome;
  const int c = form.Colour ? *form.Colour - 1 : kNoEntry;
  const int k = form.Ruler.value_or(kNoEntry);
  const auto s = ForceAt(state, row);
  const bool deleting = k >= kNoPersonEntry;
  // The overlord as the host box listed the forces, followed through any move below.
  int overlord = kNoSlot;
  // Has to be resolved before a force is created or moved, because that shifts the rows. With
  // forces in slots 2 and 5, host entry 2 is row 1, slot 5; after creating a force in slot 3, row
  // 1 would be slot 3.
  if (form.Host && *form.Host > 0) {
    const int slot = ForceAtRow(state, *form.Host - 1);
    if (slot < kForceCount) overlord = slot;
  }

  // The force's own slot is exempt. On the "新建" row nothing is exempt, since kForceCount equals no
  // colour slot. The test also comes before a deletion, so a taken colour blocks that too.
  if (c >= 0 && c != s.value_or(kForceCount) && ColourInUse(state, c)) {
    outcome.Refuse(kColourTakenMessage, kColourTakenCaption);
    return outcome;
  }
  // The rest of the form is ignored when deleting, and on the "新建" row there is nothing to delete.
  if (deleting) {
    if (s) DeleteForce(state, *s);
    return outcome;
  }
  bool created = false;
  if (!s) {
    if (c < 0) {
      outcome.Refuse(kNewForceNeedsColour);
      return outcome;
    }
    if (k < 0) {
      outcome.Refuse(kNewForceNeedsRuler);
      return outcome;
    }
    // CreateForce takes the lowest free corps slot without checking that one exists, so the check
    // has to happen here.
    if (FreeCorpsSlot(state) < 0) {
      outcome.Refuse(kNoCorpsSlotForForce);
      return outcome;
    }
    CreateForce(state, c, k);
    created = true;
  } else {
    if (c < 0) {
      outcome.Refuse(kForceNeedsColour);
      return outcome;
    }
    const int first = FirstCorpsOf(state, *s);
    // The ruler is the leader of the first corps, so a new one has nowhere to go without it. With
    // a blank ruler box the other fields can still be changed.
    if (k >= 0 && first < 0) {
      outcome.Refuse(kNoFirstCorps);
      return outcome;
    }
    if (k >= 0) {
      // The old leader is demoted before k is promoted. When k already rules, he becomes 一般 for a
      // moment and then 君主 again; the other order would leave the ruler as 一般.
      SetStatus(state, state.Corps.Leader[first], kOfficer);
      state.Corps.Leader[first] = static_cast<uint16_t>(k);
      state.Person.Corps[k] = static_cast<uint8_t>(first);
      state.Person.Status[k] = kRuler;
    }
    // The target slot was found unused above, so this exchange acts as a move.
    if (c != *s) {
      SwapForceSlots(state, c, *s);
      // A force in slot 4 that names itself as host and moves to slot 9 gets overlord 9, not the
      // slot it has left.
      if (overlord < kForceCount) overlord = AfterSwap(overlord, c, *s);
    }
  }

  // From here on c is the force's slot, whether it was created there, moved there or never moved.
  StoreField(TitleCombo(), form.Title, state, c);
  StoreField(StateNameCombo(), form.StateName, state, c);
  // A blank host box must not reach this assignment, since overlord still holds kNoSlot then and
  // would wipe the stored one. Choosing "无" writes kNoSlot on purpose.
  if (form.Host) state.Force.Overlord[c] = static_cast<uint8_t>(overlord);
  // Read before the next line overwrites it; StoreWanderingRow needs the old value to tell a force
  // that stops wandering from one that never did.
  const bool wasWandering = state.Force.Wandering[c] == 1;
  StoreField(WanderingCombo(), form.Wandering, state, c);
  // With a blank ruler k is -1 and no row index, so city, money and food are not stored.
  if (IsPerson(k)) StoreWanderingRow(state, form, k, wasWandering, created, outcome);
  return outcome;
}

}  // namespace kaldur::factions
