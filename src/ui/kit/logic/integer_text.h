#pragma once
// Numbers typed into edit boxes: a strict decimal conversion of a signed 32-bit value, and the
// message shown when a text is not one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kaldur::kit {

// An optional sign followed by decimal digits, nothing else (no blanks, no hex), within the
// range of a signed 32-bit number.
std::optional<int32_t> ParseInteger(std::string_view text);

// "'%s' is not a valid integer value" with the text put in.
std::string NotAnIntegerMessage(std::string_view text);

// A stored number as the pages show it: 32-bit values as signed decimal, narrower ones as they are.
std::string ShownNumber(uint64_t bits, int bytes);

}  // namespace kaldur::kit
