#include "charset/big5_text.h"

#include <array>
#include <cstddef>
#include <vector>

#include "charset/big5_unicode_table.h"

namespace kaldur {

namespace {

int BlockSize(const Big5Block& block) {
  return (block.LastLead - block.FirstLead + 1) * (block.LastTrail - block.FirstTrail + 1);
}

// Place of `lead`/`trail` in kBig5CodePoints; -1 when no block holds the code.
int SlotOf(uint8_t lead, uint8_t trail) {
  int offset = 0;
  for (const Big5Block& block : kBig5Blocks) {
    if (block.FirstLead <= lead && lead <= block.LastLead && block.FirstTrail <= trail &&
        trail <= block.LastTrail) {
      return offset + (lead - block.FirstLead) * (block.LastTrail - block.FirstTrail + 1) +
             (trail - block.FirstTrail);
    }
    offset += BlockSize(block);
  }
  return -1;
}

uint16_t CodeOf(int lead, int trail) { return static_cast<uint16_t>(lead | trail << 8); }

// The Big5 code of every code point of the Basic Multilingual Plane, in pages of 256 code
// points: the page of `c` is Pages[PageOf[c >> 8]], and page 0 is all zeros, shared by the
// high bytes that no code decodes to.
struct CodesOfCodePoints {
  std::array<uint16_t, 256> PageOf{};
  std::vector<std::array<uint16_t, 256>> Pages;

  uint16_t& Entry(char16_t c) {
    uint16_t& page = PageOf[c >> 8];
    if (page == 0) {
      page = static_cast<uint16_t>(Pages.size());
      Pages.emplace_back();
    }
    return Pages[page][c & 0xFF];
  }
};

const CodesOfCodePoints& CodeOfCodePoint() {
  static const CodesOfCodePoints table = [] {
    CodesOfCodePoints codes;
    codes.Pages.emplace_back();
    std::size_t slot = 0;
    for (const Big5Block& block : kBig5Blocks) {
      for (int lead = block.FirstLead; lead <= block.LastLead; ++lead) {
        for (int trail = block.FirstTrail; trail <= block.LastTrail; ++trail) {
          const char16_t c = kBig5CodePoints[slot++];
          if (c != 0) codes.Entry(c) = CodeOf(lead, trail);
        }
      }
    }
    // A code point two codes decode to holds the later one so far.
    for (const Big5Choice& choice : kBig5Choices) {
      codes.Entry(choice.CodePoint) = CodeOf(choice.Lead, choice.Trail);
    }
    return codes;
  }();
  return table;
}

}  // namespace

char32_t Big5CodeToUnicode(uint16_t code) {
  const int slot = SlotOf(code & 0xFF, code >> 8);
  return slot < 0 ? 0 : static_cast<char32_t>(kBig5CodePoints[slot]);
}

uint16_t UnicodeToBig5Code(char32_t c) {
  if (c > 0xFFFF) return 0;
  const CodesOfCodePoints& codes = CodeOfCodePoint();
  return codes.Pages[codes.PageOf[c >> 8]][c & 0xFF];
}

}  // namespace kaldur
