#pragma once
// The double-byte Big5 codes with the Unicode code point each one decodes to (Windows code page
// 950; the user-defined areas decode to private-use code points), and which code Windows writes
// for a code point that two codes decode to. Generated into big5_unicode_table.cpp by
// tools/big5_unicode/gen_big5_unicode.py.

#include <cstdint>
#include <span>

namespace kaldur {

// A rectangle of codes: every lead byte of the range with every trail byte of its range.
struct Big5Block {
  uint8_t FirstLead, LastLead, FirstTrail, LastTrail;
};

// A code point that two codes decode to, and the code Windows writes for it.
struct Big5Choice {
  char16_t CodePoint;
  uint8_t Lead, Trail;
};

// The blocks in storage order, and the code points of their codes: block by block, lead byte by
// lead byte, trail byte by trail byte; 0 for a cell the code page leaves unassigned.
extern const std::span<const Big5Block> kBig5Blocks;
extern const std::span<const char16_t> kBig5CodePoints;
// By code point.
extern const std::span<const Big5Choice> kBig5Choices;

}  // namespace kaldur
