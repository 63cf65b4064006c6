#pragma once
// Readers for the vendored character-set data (third_party/chardata), so that tests can judge
// the converters against the published code pages and variant lists rather than against the
// table they check.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kaldur::chardata {

// One code page of a Microsoft WindowsBestFit file. A double-byte code is lead byte << 8 | trail
// byte, as the file writes it (not the table's byte order).
struct CodePage {
  std::map<uint16_t, char32_t> Decode;            // bytes -> Unicode (MultiByteToWideChar)
  std::unordered_map<char32_t, uint16_t> Encode;  // Unicode -> bytes, best fits included

  // The code of `c` itself: the code Windows writes for it, if that code stands for `c` (a best
  // fit stands for another character).
  std::optional<uint16_t> CodeOf(char32_t c) const;
};

// Empty when the file cannot be read.
CodePage ReadCodePage(const std::filesystem::path& file);

// Character -> characters, preferred first.
using VariantMap = std::unordered_map<char32_t, std::vector<char32_t>>;

// An OpenCC dictionary ("key<TAB>value value ..."); only single characters are kept.
VariantMap ReadOpenCc(const std::filesystem::path& file);

// One field of Unihan_Variants.txt ("U+XXXX<TAB>field<TAB>U+YYYY<source U+ZZZZ ...").
VariantMap ReadUnihan(const std::filesystem::path& file, std::string_view field);

// The values of `map` turned into keys: value -> the keys that list it.
VariantMap Inverted(const VariantMap& map);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t c);

}  // namespace kaldur::chardata
