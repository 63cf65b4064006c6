#pragma once

#include <nlohmann/json.hpp>

#include "model/file_kind.h"
#include "model/game_state.h"

namespace kaldur {

// The whole state as JSON: every table at full capacity, field names as the model's.
nlohmann::ordered_json StateToJson(const GameState& state, FileKind kind, SaveVariant variant);

}  // namespace kaldur
