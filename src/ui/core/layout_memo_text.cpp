/*
 * Reads and writes the small INI text that remembers a page size together with the setting it
 * depends on. Parsing walks the text line by line, takes keys only inside its section, and gives a
 * result only when both a setting and a size were accepted. The formatter builds on the same key
 * constants, so a valid layout reads back equal.
 */
#include "ui/core/layout_memo_text.h"

#include <algorithm>
#include <cctype>

namespace kaldur {

namespace {

constexpr std::string_view kSection = "[PageSize]";
constexpr std::string_view kSettingKey = "Setting=";
constexpr std::string_view kSizeKey = "Size=@Size(";

bool IsAlphanumeric(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A side of 1..kLargestMemoSide written in decimal digits, moving `text` past it.
std::optional<int> Side(std::string_view& text) {
  int value = 0;
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
    value = value * 10 + (text[digits] - '0');
    // Checked after each digit, so the value stays below 655360 and cannot overflow: "65536" is
    // refused at its fifth digit, when 6553 * 10 + 6 passes 65535.
    if (value > kLargestMemoSide) return std::nullopt;
    ++digits;
  }
  if (digits == 0 || value == 0) return std::nullopt;
  text.remove_prefix(digits);
  return value;
}

// "W H)" and nothing after it.
bool ReadSize(std::string_view text, RememberedLayout& layout) {
  const auto width = Side(text);
  if (!width || !text.starts_with(' ')) return false;
  text.remove_prefix(1);
  const auto height = Side(text);
  if (!height || text != ")") return false;
  // Stored only after both sides and the closing bracket were read, so a malformed line leaves the
  // layout as it was.
  layout.Width = *width;
  layout.Height = *height;
  return true;
}

}  // namespace

std::optional<RememberedLayout> ParseLayoutMemo(std::string_view text) {
  RememberedLayout layout;
  bool inSection = false, hasSetting = false, hasSize = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // For a last line without a newline, end + 1 would wrap to 0 and the loop would never finish.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with('[')) {
      inSection = line == kSection;
    } else if (inSection && line.starts_with(kSettingKey)) {
      const std::string_view setting = line.substr(kSettingKey.size());
      // The last Setting line decides: a bad one after a good one clears the flag, and the whole
      // memo is refused.
      hasSetting = !setting.empty() && std::all_of(setting.begin(), setting.end(), IsAlphanumeric);
      if (hasSetting) layout.Setting = setting;
    } else if (inSection && line.starts_with(kSizeKey)) {
      hasSize = ReadSize(line.substr(kSizeKey.size()), layout);
    }
  }
  if (!hasSetting || !hasSize) return std::nullopt;
  return layout;
}

std::string FormatLayoutMemo(const RememberedLayout& layout) {
  return std::string(kSection) + "\n" + std::string(kSettingKey) + layout.Setting + "\n" +
         std::string(kSizeKey) + std::to_string(layout.Width) + " " +
         std::to_string(layout.Height) + ")\n";
}

}  // namespace kaldur
