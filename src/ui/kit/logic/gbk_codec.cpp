/*
 * Converts texts between UTF-8 and GBK, with Unicode code points as the step between them.
 */
#include "ui/kit/logic/gbk_codec.h"

#include "charset/gbk_text.h"

namespace kaldur::kit {

namespace {

// UTF-8 to code points; a malformed sequence gives U+FFFD for its first byte.
std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string text;
  text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    const int length = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    // The length is checked before any following byte is read, so a sequence cut off at the end
    // stays within the text. For E5 90 B4 the loop builds 0x5, 0x150, then 0x5434.
    bool valid = length > 0 && i + length <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<uint8_t>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = c << 6 | (next & 0x3F);
    }
    text.push_back(valid ? c : kReplacementCharacter);
    // After a malformed sequence only one byte is skipped, so a valid character right behind it is
    // still decoded.
    i += valid ? length : 1;
  }
  return text;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) { return ToUtf8(GbkToUnicode(gbk)); }

std::string Utf8ToGbk(std::string_view utf8, std::string* unmapped) {
  const std::u32string text = DecodeUtf8(utf8);
  std::u32string missing;
  // The whole text is tried first; `unmapped` is written only when that fails and keeps its old
  // content otherwise.
  if (auto gbk = UnicodeToGbk(text, &missing)) return *gbk;
  if (unmapped) *unmapped = ToUtf8(missing);
  std::string gbk;  // what can be converted, character by character
  for (const char32_t c : text)
    if (auto bytes = UnicodeToGbk(std::u32string_view(&c, 1))) gbk += *bytes;
  return gbk;
}

}  // namespace kaldur::kit
