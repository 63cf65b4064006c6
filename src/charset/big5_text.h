#pragma once
// Big5 codes to and from Unicode, as Windows code page 950 converts them: every double-byte code
// with a lead byte 0x81..0xFE and a trail byte 0x40..0x7E or 0xA1..0xFE, the user-defined areas
// mapping to private-use code points.

#include <cstdint>

namespace kaldur {

// The code point code page 950 decodes the double-byte Big5 code `code` to (first byte in the
// low byte, as the character table stores codes: Big5 雲 = bytes B6 B3 = 0xB3B6); 0 when the
// code decodes to nothing (an unassigned cell, or not a double-byte code).
char32_t Big5CodeToUnicode(uint16_t code);

// The Big5 code of `c` (same byte order), 0 when Big5 has none. Where two codes decode to the
// same character (十 A2 CC and A4 51), the one Windows writes (its WideCharToMultiByte table,
// the WCTABLE part of bestfit950.txt, without best-fit substitutes: only codes that decode back
// to `c`).
uint16_t UnicodeToBig5Code(char32_t c);

}  // namespace kaldur
