#pragma once
// The game's calendar: a 360-day year of twelve 30-day months.

#include "model/file_kind.h"
#include "model/game_state.h"

namespace kaldur {

struct GameDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  bool operator==(const GameDate&) const = default;
};

// The start date moved on by the elapsed time; a scenario has no elapsed time.
GameDate CurrentDate(const PlayerStateRecord& player, FileKind kind);

}  // namespace kaldur
