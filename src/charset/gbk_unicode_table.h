#pragma once
// The GBK codes that the character table's GBK column can hold, with the Unicode code point
// each one decodes to (Windows code page 936; the user-defined areas decode to private-use code
// points). Generated into gbk_unicode_table.cpp by tools/gbk_unicode/gen_gbk_unicode.py.

#include <cstdint>
#include <span>

namespace kaldur {

// A rectangle of codes: every lead byte of the range with every trail byte of its range, trail
// byte 0x7F left out (it is never part of a GBK code).
struct GbkBlock {
  uint8_t FirstLead, LastLead, FirstTrail, LastTrail;
};

// The blocks in storage order, and the code points of their codes: block by block, lead byte by
// lead byte, trail byte by trail byte.
extern const std::span<const GbkBlock> kGbkBlocks;
extern const std::span<const char16_t> kGbkCodePoints;

}  // namespace kaldur
