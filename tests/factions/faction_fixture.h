#pragma once
// A small world for the forces and corps tests: every force, corps and field-army slot empty,
// persons named "P0".."P831" with entry 832 "无", and helpers that place forces and corps.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/game_state.h"

namespace kaldur::factions::testing {

struct FactionWorld {
  std::unique_ptr<GameState> Owned = std::make_unique<GameState>();
  GameState& State = *Owned;
  std::vector<std::string> PlainNames;

  FactionWorld();

  // Force slot s exists, with no corps yet.
  void AddForce(int s);
  // Corps slot c of force f with this ordinal and leader; the leader serves in it.
  void AddCorps(int c, int f, int ordinal, int leader);
  // Force slot s ruled by `ruler` from its first corps in slot `corps`.
  void AddRuledForce(int s, int corps, int ruler);
  // Every free corps slot becomes a further corps of force f, led by person 700 + slot.
  void FillCorpsSlots(int f);
  // Person p's field-army row is in use: he leads it, in this city, with this money and food.
  void LeadFieldArmy(int p, int city, uint32_t gold, uint32_t food);
  // Every unit slot serves nobody and has no troop type.
  void EmptyUnits();

  // A copy of the state as it is now, to compare with later.
  std::unique_ptr<GameState> Snapshot() const { return std::make_unique<GameState>(State); }
};

// Fails the test for every field of forces, corps, their holdings and the field-army rows that
// differs between the two states.
void ExpectFactionsUnchanged(const GameState& before, const GameState& after);

// Bit j of force s's alliance set.
bool AllyBit(const GameState& state, int s, int j);
void SetAllyBit(GameState& state, int s, int j, bool on);

}  // namespace kaldur::factions::testing
