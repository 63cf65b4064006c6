#pragma once
// The layout memo's file: a few lines of INI text, as Qt's settings files write them.
//
//   [PageSize]
//   Setting=<what the size depends on, as 64 hex digits>
//   Size=@Size(<width> <height>)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kaldur {

// A memo is a few hundred bytes; a larger file is not one this program wrote.
inline constexpr std::uintmax_t kLayoutMemoLimit = 4096;
// Sizes past this many pixels are not read as numbers at all.
inline constexpr int kLargestMemoSide = 65535;

struct RememberedLayout {
  std::string Setting;  // letters and digits only
  int Width = 0;
  int Height = 0;

  bool operator==(const RememberedLayout&) const = default;
};

// The memo in `text`; nothing unless it names a setting and a size of 1..kLargestMemoSide pixels
// each way under [PageSize].
std::optional<RememberedLayout> ParseLayoutMemo(std::string_view text);

// The text ParseLayoutMemo reads back as `layout`.
std::string FormatLayoutMemo(const RememberedLayout& layout);

}  // namespace kaldur
