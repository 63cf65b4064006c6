/*
 * Creates, deletes and rearranges forces and corps in the GameState, and builds the list texts
 * that show them. A force owns corps through Corps.Force, and the corps with ordinal 1 is its
 * first, whose leader is the force's ruler. Cities, regions and persons refer to a corps, not to a
 * force, so removing one means redirecting those references before or while its slot is emptied.
 * The deleting functions therefore read what they need from a corps before they clear it.
 */
#include "ui/factions/logic/faction_ops.h"

#include <algorithm>
#include <utility>

#include "model/queries.h"
#include "ui/factions/logic/faction_entries.h"

namespace kaldur::factions {

namespace {

// Every city, region and person of corps `from` passes to corps `to` (kNoSlot: to nobody).
void PassHoldings(GameState& state, int from, uint8_t to) {
  for (auto& corps : state.City.Corps)
    if (corps == from) corps = to;
  for (auto& corps : state.Region.Corps)
    if (corps == from) corps = to;
  for (auto& corps : state.Person.Corps)
    if (corps == from) corps = to;
}

// This overload empties slot c, while the public one without a slot number searches for an unused
// slot.
void FreeCorpsSlot(GameState& state, int c) {
  state.Corps.Force[c] = kNoSlot;
  state.Corps.Ordinal[c] = kNoSlot;
  state.Corps.Policy[c] = kNoSlot;
  state.Corps.Target[c] = kNoSlot;
  state.Corps.Leader[c] = kNoPerson;
}

// FieldArmy is indexed by person, so the ruler's number finds the entry to clear. Without a valid
// ruler only the wandering flag is reset.
void StopWandering(GameState& state, int force, int ruler) {
  state.Force.Wandering[force] = 0;
  if (!IsPerson(ruler)) return;
  state.FieldArmy.Leader[ruler] = kNoLeader;
  state.FieldArmy.City[ruler] = kNoSlot;
}

// Each set packs 56 flags into 7 bytes, lowest bit first: flag 13 is bit 5 of byte 1.
bool Bit(const Block<7>& set, int j) { return (set[j / 8] >> (j % 8)) & 1; }
void SetBit(Block<7>& set, int j, bool on) {
  const auto mask = static_cast<uint8_t>(1u << (j % 8));
  set[j / 8] = static_cast<uint8_t>(on ? set[j / 8] | mask : set[j / 8] & ~mask);
}
void SwapBits(Block<7>& set, int a, int b) {
  // The first flag is saved because the next line overwrites it.
  const bool atA = Bit(set, a);
  SetBit(set, a, Bit(set, b));
  SetBit(set, b, atA);
}

// Numbers outside the name list, such as the marker for no person, give the "none" text instead of
// an invalid index.
std::string NameOf(std::span<const std::string> plainNames, int person) {
  return person >= 0 && static_cast<std::size_t>(person) < plainNames.size() ? plainNames[person]
                                                                             : kit::kNoneEntry;
}

std::string RulerNameOfCorps(const GameState& state, int first,
                             std::span<const std::string> plainNames) {
  return first < 0 ? kNoRulerName : NameOf(plainNames, state.Corps.Leader[first]);
}

}  // namespace

void SetStatus(GameState& state, int person, uint8_t status) {
  if (IsPerson(person)) state.Person.Status[person] = status;
}

// The result can be negative when the force has no first corps, and the callers here test for
// that.
int FirstCorpsOfSameForce(const GameState& state, int c) {
  if (state.Corps.Ordinal[c] == 1) return c;
  return FirstCorpsOf(state, state.Corps.Force[c]);
}

int FreeCorpsSlot(const GameState& state) {
  for (int c = 0; c < kCorpsCount; ++c)
    if (!CorpsExists(state, c)) return c;
  return -1;
}

void CreateForce(GameState& state, int c, int k) {
  ForceTable& force = state.Force;
  force.OwnNumber[c] = static_cast<uint8_t>(c);
  force.Title[c] = kNoSlot;
  force.StateName[c] = kNoSlot;
  force.Overlord[c] = kNoSlot;
  force.Wandering[c] = 0;
  force.Presence[c] = 0;
  // The new force gets its first corps in a free slot, with ordinal 1 and `k` as leader; that
  // corps is what links the ruler to the force.
  if (const int first = FreeCorpsSlot(state); first >= 0) {
    state.Corps.Force[first] = static_cast<uint8_t>(c);
    state.Corps.Leader[first] = static_cast<uint16_t>(k);
    state.Corps.Ordinal[first] = 1;
    state.Corps.Policy[first] = kNoSlot;
    state.Corps.Target[first] = kNoSlot;
  }
  SetStatus(state, k, kRuler);
}

void DeleteForce(GameState& state, int s) {
  const int first = FirstCorpsOf(state, s);
  for (int c = kCorpsCount - 1; c >= 0; --c) {
    // The first corps is left out of the loop because DeleteCorps hands the holdings of the others
    // to it.
    if (state.Corps.Force[c] != s || state.Corps.Ordinal[c] == 1) continue;
    if (first >= 0) {
      DeleteCorps(state, c);
    } else {
      // No first corps to take them in: the corps' holdings go free with the force.
      for (int p = 0; p < kPersonCount; ++p)
        if (state.Person.Corps[p] == c) state.Person.Status[p] = kFree;
      PassHoldings(state, c, kNoSlot);
      FreeCorpsSlot(state, c);
    }
  }
  // The ruler is read before the first corps loses its leader below, as StopWandering needs the
  // number.
  const int ruler = first >= 0 ? state.Corps.Leader[first] : kNoPerson;
  if (state.Force.Wandering[s] == 1) StopWandering(state, s, ruler);
  state.Force.Presence[s] = kNoSlot;
  if (first < 0) return;
  state.Corps.Force[first] = kNoSlot;
  state.Corps.Leader[first] = kNoPerson;
  // By now the first corps also holds everyone taken over from the deleted corps, so this one pass
  // frees them all.
  for (int p = 0; p < kPersonCount; ++p)
    if (state.Person.Corps[p] == first) state.Person.Status[p] = kFree;
  PassHoldings(state, first, kNoSlot);
}

void SwapForceSlots(GameState& state, int a, int b) {
  if (a == b) return;
  ForceTable& force = state.Force;
  for (auto* column : {&force.Title, &force.StateName, &force.Overlord, &force.Wandering,
                       &force.Presence, &force.OwnNumber})
    std::swap((*column)[a], (*column)[b]);
  // Whole rows change places first, then columns a and b within those two rows. With a = 2 and b =
  // 5, the old Relation[2][5] moves to [5][5] and then to [5][2], so the moved force still holds
  // it towards the same opponent.
  std::swap(force.Allies[a], force.Allies[b]);
  std::swap(force.Relation[a], force.Relation[b]);
  // Each moved force keeps what it holds towards itself and towards the other one.
  for (const int slot : {a, b}) {
    std::swap(force.Relation[slot][a], force.Relation[slot][b]);
    SwapBits(force.Allies[slot], a, b);
  }
  for (auto& owner : state.Corps.Force) {
    // The else matters: with two separate tests, a corps just moved from a to b would be moved
    // straight back.
    if (owner == a)
      owner = static_cast<uint8_t>(b);
    else if (owner == b)
      owner = static_cast<uint8_t>(a);
  }
}

// The relation value goes one way, from s to t, but the alliance flag is set on both sides. The
// value is narrowed to 8 bits, so 256 would be stored as 0.
void SetRelation(GameState& state, int s, int t, int64_t value, bool allied) {
  state.Force.Relation[s][t] = static_cast<uint8_t>(value);
  SetBit(state.Force.Allies[s], t, allied);
  SetBit(state.Force.Allies[t], s, allied);
}

void FillRelations(GameState& state, int s) { state.Force.Relation[s].fill(255); }

// Sets both directions for each slot, in use or not, including the force's own flag.
void AllyWithEveryone(GameState& state, int s) {
  for (int j = 0; j < kForceCount; ++j) {
    SetBit(state.Force.Allies[s], j, true);
    SetBit(state.Force.Allies[j], s, true);
  }
}

bool IsAllied(const GameState& state, int s, int t) { return Bit(state.Force.Allies[s], t); }

int CreateCorps(GameState& state, int f, int k) {
  // Counted before the new slot is claimed, so a force with two corps gives its next one ordinal
  // 3.
  const auto ordinal = 1 + std::count(state.Corps.Force.begin(), state.Corps.Force.end(), f);
  // The caller must have checked that a slot is free, because -1 would be used as an index here.
  const int c = FreeCorpsSlot(state);
  state.Corps.Force[c] = static_cast<uint8_t>(f);
  state.Corps.Leader[c] = static_cast<uint16_t>(k);
  state.Corps.Ordinal[c] = static_cast<uint8_t>(ordinal);
  state.Corps.Policy[c] = kNoSlot;
  state.Corps.Target[c] = kNoSlot;
  if (IsPerson(k)) {
    state.Person.Status[k] = kCommander;
    state.Person.Corps[k] = static_cast<uint8_t>(c);
  }
  return c;
}

bool CanDeleteCorps(const GameState& state, int c) { return state.Corps.Ordinal[c] != 1; }

void DeleteCorps(GameState& state, int c) {
  // Both the heir and the leader are read first, since FreeCorpsSlot wipes the force and leader
  // fields they come from. Without a first corps the holdings go to nobody.
  const int first = FirstCorpsOfSameForce(state, c);
  const int leader = state.Corps.Leader[c];
  PassHoldings(state, c, first < 0 ? kNoSlot : static_cast<uint8_t>(first));
  FreeCorpsSlot(state, c);
  SetStatus(state, leader, kGovernor);
}

std::string RulerName(const GameState& state, int force, std::span<const std::string> plainNames) {
  return RulerNameOfCorps(state, FirstCorpsOf(state, force), plainNames);
}

std::vector<std::string> ForceRows(const GameState& state,
                                   std::span<const std::string> plainNames) {
  std::vector<std::string> rows;
  for (int s = 0; s < kForceCount; ++s)
    if (ForceExists(state, s)) rows.push_back(RulerName(state, s, plainNames));
  return rows;
}

// Rows follow slot order and skip unused slots. A first corps reads "ruler=1=", and a later one
// adds its own leader, as in "ruler=2=leader".
std::vector<std::string> CorpsRows(const GameState& state,
                                   std::span<const std::string> plainNames) {
  std::vector<std::string> rows;
  for (int c = 0; c < kCorpsCount; ++c) {
    if (!CorpsExists(state, c)) continue;
    const std::string ruler = RulerNameOfCorps(state, FirstCorpsOfSameForce(state, c), plainNames);
    const int ordinal = state.Corps.Ordinal[c];
    rows.push_back(ordinal == 1 ? ruler + "=1="
                                : ruler + "=" + std::to_string(ordinal) + "=" +
                                      NameOf(plainNames, state.Corps.Leader[c]));
  }
  return rows;
}

}  // namespace kaldur::factions
