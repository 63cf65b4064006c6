#pragma once
// The rows of the corps list as the person pages show a corps: the ruler's name then "=1=" for
// a force's first corps, else the ruler's name, "=", the corps' number in its force, "=" and
// its leader's name. One row per corps slot in use, in slot order.

#include <span>
#include <string>
#include <vector>

#include "model/game_state.h"

namespace kaldur::persons {

// `plainNames` is the plain person-name list (833 entries).
std::vector<std::string> CorpsRowTexts(const GameState& state, std::span<const std::string> plainNames);

}  // namespace kaldur::persons
