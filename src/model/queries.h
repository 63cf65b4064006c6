#pragma once
// Slot and row queries shared by the pages: lists show only the existing forces and corps, in
// slot order.

#include "model/game_state.h"

namespace kaldur {

int ForceRowOf(const GameState& s, int slot);     // existing forces below `slot`
int ForceAtRow(const GameState& s, int row);      // 50 when there is none
int CorpsRowOf(const GameState& s, int slot);     // existing corps below `slot`
int CorpsAtRow(const GameState& s, int row);      // 50 when there is none
int FirstCorpsOf(const GameState& s, int force);  // the force's corps with Ordinal 1; -1 if none
uint16_t RulerOf(const GameState& s, int force);  // its leader; 0xFFFF when there is none

inline bool ForceExists(const GameState& s, int slot) { return s.Force.Presence[slot] != kNoSlot; }
inline bool CorpsExists(const GameState& s, int slot) { return s.Corps.Force[slot] != kNoSlot; }

// Unit slots: city c garrisons units 20c..20c+19; units 1000..2249 serve field armies.
inline constexpr int kUnitsPerCity = 20;
inline constexpr int kFirstFieldUnit = 1000;
inline constexpr int FirstUnitOfCity(int city) { return kUnitsPerCity * city; }

}  // namespace kaldur
