/*
 * Converts between edit box texts and numbers.
 */
#include "ui/kit/logic/integer_text.h"

#include <charconv>

namespace kaldur::kit {

std::optional<int32_t> ParseInteger(std::string_view text) {
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  // std::from_chars takes a minus but no plus, so the plus is removed by hand and "+-5" is refused
  // here.
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string NotAnIntegerMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid integer value";
}

std::string ShownNumber(uint64_t bits, int bytes) {
  // Four bytes of 0xFFFFFFFF show as -1, while a single byte 0xFF shows as 255.
  if (bytes == 4) return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(bits)));
  return std::to_string(bits);
}

}  // namespace kaldur::kit
