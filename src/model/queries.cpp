#include "model/queries.h"

namespace kaldur {

int ForceRowOf(const GameState& s, int slot) {
  int row = 0;
  for (int f = 0; f < slot && f < kForceCount; ++f) row += ForceExists(s, f);
  return row;
}

int ForceAtRow(const GameState& s, int row) {
  int count = 0;
  for (int f = 0; f < kForceCount; ++f) {
    if (!ForceExists(s, f)) continue;
    if (count == row) return f;
    ++count;
  }
  return kForceCount;
}

// A corps row counts the slots whose force is a real slot (49 or less); the stored empty mark
// is 255, so this agrees with CorpsAtRow on every file the game writes.
int CorpsRowOf(const GameState& s, int slot) {
  int row = 0;
  for (int c = 0; c < slot && c < kCorpsCount; ++c) row += s.Corps.Force[c] < kForceCount;
  return row;
}

int CorpsAtRow(const GameState& s, int row) {
  int count = 0;
  for (int c = 0; c < kCorpsCount; ++c) {
    if (!CorpsExists(s, c)) continue;
    if (count == row) return c;
    ++count;
  }
  return kCorpsCount;
}

int FirstCorpsOf(const GameState& s, int force) {
  for (int c = 0; c < kCorpsCount; ++c)
    if (s.Corps.Force[c] == force && s.Corps.Ordinal[c] == 1) return c;
  return -1;
}

uint16_t RulerOf(const GameState& s, int force) {
  const int corps = FirstCorpsOf(s, force);
  return corps < 0 ? kNoPerson : s.Corps.Leader[corps];
}

}  // namespace kaldur
