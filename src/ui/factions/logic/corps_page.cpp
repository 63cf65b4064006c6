/*
 * Converts a corps between its stored fields and the entry numbers of the form's boxes, and
 * applies a confirmed form. LoadCorpsForm fills the leader, force and policy, while FillTargetList
 * supplies the target, because its list depends on the policy. FollowCorpsForm merges unsaved
 * choices into a freshly loaded form after the forces have changed. ConfirmCorpsPage then deletes,
 * creates or updates a corps, depending on the chosen leader and row.
 */
#include "ui/factions/logic/corps_page.h"

#include "model/queries.h"
#include "ui/kit/logic/form_follow.h"
#include "ui/factions/logic/faction_entries.h"
#include "ui/factions/logic/faction_ops.h"

namespace kaldur::factions {

namespace {

// Policy p sits at entry p + 1, so 8 is shown as entry 9, and a stored value above 8 falls back to
// entry 0.
constexpr int kLastPolicy = 8;
constexpr int kNoPersonEntry = kPersonCount;

// The one row past the existing corps on which ConfirmCorpsPage agrees to create a corps.
int LiveCorpsCount(const GameState& state) { return CorpsRowOf(state, kCorpsCount); }

}  // namespace

CorpsForm LoadCorpsForm(const GameState& state, int row) {
  CorpsForm form;
  const int c = CorpsAtRow(state, row);
  if (c >= kCorpsCount) {  // "新建"
    form.Policy = 0;
    return form;
  }
  // A force slot not in use (or a number past the slots) is the entry after the force rows.
  const int force = state.Corps.Force[c];
  const bool live = force < kForceCount && ForceExists(state, force);
  form.Force = ForceRowOf(state, live ? force : kForceCount);
  const int leader = state.Corps.Leader[c];
  // Numbers past the last person all show as the "无" entry; a stored 65535 becomes 832.
  form.Leader = leader <= kNoPersonEntry ? leader : kNoPersonEntry;
  const int policy = state.Corps.Policy[c];
  form.Policy = policy <= kLastPolicy ? policy + 1 : 0;
  return form;
}

CorpsForm FollowCorpsForm(const GameState& state, const CorpsForm& shown, const CorpsForm& loaded,
                          const CorpsForm& fresh, std::optional<int> chosenForce) {
  using kit::Follow;
  CorpsForm form{Follow(shown.Leader, loaded.Leader, fresh.Leader), fresh.Force,
                 Follow(shown.Policy, loaded.Policy, fresh.Policy),
                 Follow(shown.Target, loaded.Target, fresh.Target)};
  const bool forceChosen = shown.Force != loaded.Force;
  // Deleting or adding a force shifts the rows after it, so the user's choice is looked up again
  // by slot. If that force is gone, the fresh row stays.
  if (forceChosen && chosenForce && *chosenForce < kForceCount && ForceExists(state, *chosenForce))
    form.Force = ForceRowOf(state, *chosenForce);
  return form;
}

TargetList FillTargetList(const GameState& state, int row, int policyEntry,
                          std::span<const std::string> forceRows) {
  TargetList list{TargetEntries(policyEntry, forceRows), std::nullopt};
  const int c = CorpsAtRow(state, row);
  if (c >= kCorpsCount) return list;
  const int target = state.Corps.Target[c];
  // The same stored number is tried against whichever list the policy gives: 20 selects a city but
  // nothing among the 17 provinces.
  if (target < static_cast<int>(list.Entries.size())) list.Selected = target;
  return list;
}

kit::ConfirmOutcome ConfirmCorpsPage(GameState& state, const CorpsForm& form,
                                     std::optional<int> row) {
  kit::ConfirmOutcome outcome;
  if (!row) {
    outcome.Refuse(kChooseCorps);
    return outcome;
  }
  const int c = CorpsAtRow(state, *row);
  // No selection becomes -1 and is refused below, which keeps it apart from the "无" entry, 832,
  // that asks for deletion.
  const int k = form.Leader.value_or(-1);
  if (k >= kNoPersonEntry) {
    if (c >= kCorpsCount) return outcome;
    if (!CanDeleteCorps(state, c)) {
      outcome.Refuse(kCannotDeleteFirstCorps, kCannotDeleteFirstCorpsCaption);
      return outcome;
    }
    DeleteCorps(state, c);
    return outcome;
  }
  int f = form.Force ? ForceAtRow(state, *form.Force) : kForceCount;
  // The entry after the force rows keeps the corps' reference to a force not in use.
  const bool keepsOwnForce = c < kCorpsCount && form.Force &&
                             *form.Force == ForceRowOf(state, kForceCount) &&
                             *form.Force == LoadCorpsForm(state, *row).Force;
  if (keepsOwnForce) f = state.Corps.Force[c];
  if (k < 0) {
    outcome.Refuse(kChooseCorpsLeader);
    return outcome;
  }
  if (f >= kForceCount && !keepsOwnForce) {
    outcome.Refuse(kChooseCorpsForce);
    return outcome;
  }
  int corps = c;
  if (c >= kCorpsCount) {
    // The free slot must be confirmed here because CreateCorps uses its result as an index without
    // a test.
    if (*row != LiveCorpsCount(state) || FreeCorpsSlot(state) < 0) {
      outcome.Refuse(kNoCorpsSlot);
      return outcome;
    }
    corps = CreateCorps(state, f, k);
  } else {
    // The old leader is demoted before the new one is promoted. When both are the same person, the
    // reverse order would leave the leader as an officer.
    SetStatus(state, state.Corps.Leader[c], kOfficer);
    state.Corps.Leader[c] = static_cast<uint16_t>(k);
    state.Corps.Force[c] = static_cast<uint8_t>(f);
    state.Person.Corps[k] = static_cast<uint8_t>(c);
    state.Person.Status[k] = state.Corps.Ordinal[c] == 1 ? kRuler : kCommander;
  }
  if (form.Policy)
    state.Corps.Policy[corps] = *form.Policy > 0 ? static_cast<uint8_t>(*form.Policy - 1) : kNoSlot;
  // An empty target box clears the stored target, whereas an empty policy box above leaves the
  // stored policy alone.
  state.Corps.Target[corps] = form.Target ? static_cast<uint8_t>(*form.Target) : kNoSlot;
  return outcome;
}

}  // namespace kaldur::factions
