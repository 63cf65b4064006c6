#pragma once

#include "model/game_state.h"

namespace kaldur::demo {

// A handful of forces with corps and rulers, cities with governors, persons with abilities,
// relations, skills and private troops, field armies with units, items, regions with forts,
// a player with a date, and a few self-created persons with Big5 names.
void FillSave(GameState& s);
// The same world as a scenario holds it: start date, at most five field armies.
void FillScenario(GameState& s);

}  // namespace kaldur::demo
