#include "charset/name_text.h"

#include <cstdint>

#include "charset/big5_text.h"
#include "charset/char_table.h"
#include "charset/gbk_text.h"

namespace kaldur {

namespace {

bool IsRealAnswer(uint16_t code) { return code != 0 && code != kNoCounterpart; }

// The user-defined characters mean different things in GBK and Big5: never stored by their own
// code.
bool IsPrivateUse(char32_t c) { return c >= 0xE000 && c <= 0xF8FF; }

// The bytes of a table code: the first byte in the low byte; a code below 0x100 is one byte.
std::string CodeBytes(uint16_t code) {
  std::string bytes(1, static_cast<char>(code & 0xFF));
  if (code > 0xFF) bytes += static_cast<char>(code >> 8);
  return bytes;
}

// Walks Big5 text up to its NUL: `single` gets every byte below 0x80, `pair` every two-byte
// code (a lead byte without a second byte counts as code with trail 0).
template <class Single, class Pair>
void ForEachBig5(std::string_view big5, Single&& single, Pair&& pair) {
  big5 = big5.substr(0, big5.find('\0'));
  for (std::size_t at = 0; at < big5.size();) {
    const auto lead = static_cast<uint8_t>(big5[at]);
    if (lead < 0x80) {
      single(static_cast<char32_t>(lead));
      ++at;
      continue;
    }
    const auto trail = at + 1 < big5.size() ? static_cast<uint8_t>(big5[at + 1]) : uint8_t{0};
    pair(static_cast<uint16_t>(lead | trail << 8));
    at += 2;
  }
}

char32_t Decoded(uint16_t big5) {
  const char32_t c = Big5CodeToUnicode(big5);
  return c != 0 ? c : kReplacementCharacter;
}

}  // namespace

std::string Big5NameToUtf8(std::string_view big5) {
  std::u32string text;
  ForEachBig5(
      big5, [&](char32_t c) { text += c; },
      [&](uint16_t code) {
        // The rows' answer alone: a one-way answer would not convert back when the name is
        // typed again (GBK 杰 is Big5 杰, not 傑).
        const uint16_t gbk = RowAnswerCode(Lookup::Big5ToGbk, code);
        text += IsRealAnswer(gbk) ? GbkToUnicode(CodeBytes(gbk)) : std::u32string(1, Decoded(code));
      });
  return ToUtf8(text);
}

std::string Big5ToUtf8(std::string_view big5) {
  std::u32string text;
  ForEachBig5(
      big5, [&](char32_t c) { text += c; }, [&](uint16_t code) { text += Decoded(code); });
  return ToUtf8(text);
}

TypedName Utf8NameToBig5(std::string_view utf8) {
  TypedName name;
  for (const char32_t c : FromUtf8(utf8)) {
    if (c > 0 && c < 0x80) {
      name.Big5 += static_cast<char>(c);
      continue;
    }
    const auto gbk = UnicodeToGbk(std::u32string_view(&c, 1));
    const uint16_t gbkCode = gbk && gbk->size() == 2
                                 ? static_cast<uint16_t>(static_cast<uint8_t>((*gbk)[0]) |
                                                         static_cast<uint8_t>((*gbk)[1]) << 8)
                                 : uint16_t{0};
    uint16_t big5 = gbkCode ? GbkToBig5Code(gbkCode) : uint16_t{0};
    if (!IsRealAnswer(big5)) big5 = IsPrivateUse(c) ? uint16_t{0} : UnicodeToBig5Code(c);
    if (big5 == 0) {
      name.Fault = gbkCode ? TypedName::Problem::NotBig5 : TypedName::Problem::NotGbk;
      name.Character = ToUtf8(std::u32string(1, c));
      name.Big5.clear();
      return name;
    }
    name.Big5 += CodeBytes(big5);
  }
  return name;
}

}  // namespace kaldur
