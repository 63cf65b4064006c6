#pragma once
// Forces and corps as the game state keeps them: creating, deleting and moving forces, their
// relations and alliances, creating and deleting corps, and the corps and force list rows.

#include <span>
#include <string>
#include <vector>

#include "model/game_state.h"

namespace kaldur::factions {

// A person's `Status` ("身份").
inline constexpr uint8_t kRuler = 0;      // 君主
inline constexpr uint8_t kCommander = 1;  // 都督
inline constexpr uint8_t kGovernor = 2;   // 太守
inline constexpr uint8_t kOfficer = 3;    // 一般
inline constexpr uint8_t kFree = 4;       // 在野

inline bool IsPerson(int p) { return p >= 0 && p < kPersonCount; }
// Sets the status of a person; a reference to no person changes nothing.
void SetStatus(GameState& state, int person, uint8_t status);

// The corps whose leader rules c's force: c itself when it is a first corps, else the lowest
// first corps of the same force; -1 when there is none.
int FirstCorpsOfSameForce(const GameState& state, int corps);

// The lowest corps slot not in use; -1 when all 50 are.
int FreeCorpsSlot(const GameState& state);

// Slot c becomes a force ruled by person k, with the lowest free corps slot as its first corps
// (the caller makes sure there is one). k becomes a 君主; k's own `Corps` stays as it was.
void CreateForce(GameState& state, int c, int k);

// Removes force s: its other corps go (highest slot first) into its first corps, a wandering
// force stops wandering and frees its ruler's field-army row, the first corps is freed, and its
// cities, regions and persons are left without owner (the persons 在野).
void DeleteForce(GameState& state, int s);

// Exchanges the forces in slots a and b: their fields, alliances, relation rows (with their
// values towards each other and themselves) and corps. Other forces' relations, alliances and
// overlords that name a or b stay as they are.
void SwapForceSlots(GameState& state, int a, int b);

// Diplomacy of force s: one relation (s towards t) with the alliance in both directions; every
// relation of s full; s allied with every slot, itself and empty slots included.
void SetRelation(GameState& state, int s, int t, int64_t value, bool allied);
void FillRelations(GameState& state, int s);
void AllyWithEveryone(GameState& state, int s);
bool IsAllied(const GameState& state, int s, int t);

// A new corps of force f led by person k in the lowest free slot (the caller makes sure there
// is one), numbered after the force's corps; k becomes its 都督. Answers the slot.
int CreateCorps(GameState& state, int f, int k);

// Whether corps c can be deleted: a first corps goes only with its force.
bool CanDeleteCorps(const GameState& state, int c);
// Deletes corps c (not a first corps): its cities, regions and persons pass to the force's
// first corps (none when there is none), the slot is freed, its leader becomes a 太守.
void DeleteCorps(GameState& state, int c);

// The ruler's name for a force's list rows: "(无君主)" for a force without a first corps, "无"
// for a ruler number outside the name list.
std::string RulerName(const GameState& state, int force, std::span<const std::string> plainNames);

// One row per existing force, in slot order: its ruler's name.
std::vector<std::string> ForceRows(const GameState& state, std::span<const std::string> plainNames);

// One row per live corps, in slot order: the ruler's name then "=1=" for a first corps, else the
// ruler's name, "=", the corps' number in its force, "=" and its leader's name.
std::vector<std::string> CorpsRows(const GameState& state, std::span<const std::string> plainNames);

}  // namespace kaldur::factions
