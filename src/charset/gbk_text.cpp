/*
 * Translates text between GBK, Unicode and UTF-8, with code points as the common form. The code
 * point list holds no codes, so a code is found by its place alone: SlotOf computes that place for
 * decoding, and CodeOfCodePoint walks the same order once to build the reverse array for encoding.
 * Both must follow the storage order of kGbkBlocks and leave out trail 0x7F. The two UTF-8
 * functions work by bit shifts and need no table.
 */
#include "charset/gbk_text.h"

#include <array>
#include <cstdint>
#include <memory>

#include "charset/gbk_unicode_table.h"

namespace kaldur {

namespace {

constexpr uint8_t kNeverTrail = 0x7F;

// Slots one lead byte takes up: trails 0x40..0xA0 are 97 values but 96 slots, since 0x7F has none.
int TrailsPerLead(const GbkBlock& block) {
  const int trails = block.LastTrail - block.FirstTrail + 1;
  const bool spansNeverTrail = block.FirstTrail <= kNeverTrail && kNeverTrail <= block.LastTrail;
  return spansNeverTrail ? trails - 1 : trails;
}

int BlockSize(const GbkBlock& block) {
  return (block.LastLead - block.FirstLead + 1) * TrailsPerLead(block);
}

// Place of `lead`/`trail` in kGbkCodePoints; -1 when no block holds the code.
int SlotOf(uint8_t lead, uint8_t trail) {
  int offset = 0;
  for (const GbkBlock& block : kGbkBlocks) {
    if (block.FirstLead <= lead && lead <= block.LastLead && block.FirstTrail <= trail &&
        trail <= block.LastTrail && trail != kNeverTrail) {
      // Trails above 0x7F move down one to close the gap: with a first trail of 0x40, 0x7E has
      // place 62 and 0x80 has place 63.
      const int trailPlace =
          trail - block.FirstTrail - (trail > kNeverTrail && block.FirstTrail < kNeverTrail);
      return offset + (lead - block.FirstLead) * TrailsPerLead(block) + trailPlace;
    }
    offset += BlockSize(block);
  }
  return -1;
}

// GBK code (first byte low) of every code point that has one; 0 for the others. Built once.
const std::array<uint16_t, 0x10000>& CodeOfCodePoint() {
  static const auto table = [] {
    auto codes = std::make_unique<std::array<uint16_t, 0x10000>>();
    codes->fill(0);
    int slot = 0;
    for (const GbkBlock& block : kGbkBlocks) {
      for (int lead = block.FirstLead; lead <= block.LastLead; ++lead) {
        for (int trail = block.FirstTrail; trail <= block.LastTrail; ++trail) {
          // Must come before slot++: a slot used up here would shift the codes after it by one.
          if (trail == kNeverTrail) continue;
          (*codes)[kGbkCodePoints[slot++]] = static_cast<uint16_t>(lead | trail << 8);
        }
      }
    }
    return codes;
  }();
  return *table;
}

}  // namespace

std::u32string GbkToUnicode(std::string_view gbk) {
  gbk = gbk.substr(0, gbk.find('\0'));
  std::u32string text;
  for (std::size_t pos = 0; pos < gbk.size();) {
    const auto lead = static_cast<uint8_t>(gbk[pos]);
    if (lead < 0x80) {
      text += static_cast<char32_t>(lead);
      ++pos;
      continue;
    }
    // A pair that no block holds still uses up both bytes, even when the second is below 0x80.
    const int slot = pos + 1 < gbk.size() ? SlotOf(lead, static_cast<uint8_t>(gbk[pos + 1])) : -1;
    text += slot < 0 ? kReplacementCharacter : static_cast<char32_t>(kGbkCodePoints[slot]);
    pos += 2;
  }
  return text;
}

std::optional<std::string> UnicodeToGbk(std::u32string_view text, std::u32string* unmapped) {
  std::string gbk;
  std::u32string missing;
  for (const char32_t c : text) {
    const uint16_t code = c > 0 && c < 0x80 ? static_cast<uint16_t>(c)
                          : c < 0x10000     ? CodeOfCodePoint()[c]
                                            : 0;
    // The walk goes on after a miss, so one call gathers all the characters that have no code.
    if (code == 0) {
      if (missing.find(c) == std::u32string::npos) missing += c;
    } else if (code < 0x80) {
      gbk += static_cast<char>(code);
    } else {
      gbk += static_cast<char>(code & 0xFF);
      gbk += static_cast<char>(code >> 8);
    }
  }
  // Written on success too, which empties a list left from an earlier call.
  if (unmapped) *unmapped = missing;
  if (!missing.empty()) return std::nullopt;
  return gbk;
}

std::string ToUtf8(std::u32string_view text) {
  std::string utf8;
  for (char32_t c : text) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | c >> 6);
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // U+9555 becomes E9 95 95: the top four bits are 9, the two groups of six bits are both
      // 0x15.
      utf8 += static_cast<char>(0xE0 | c >> 12);
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | c >> 18);
      utf8 += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

std::u32string FromUtf8(std::string_view utf8) {
  std::u32string text;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask drops the length bits of the lead byte: 0x1F stays for two bytes, 0x0F for three,
    // 0x07 for four.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length && at + i < utf8.size(); ++i)
      c = c << 6 | (static_cast<uint8_t>(utf8[at + i]) & 0x3F);
    text += c;
    at += static_cast<std::size_t>(length);
  }
  return text;
}

}  // namespace kaldur
