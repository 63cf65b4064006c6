#pragma once
// GBK text to and from Unicode, for showing names and taking typed ones. Covers every code the
// character table's GBK column can hold: the GB2312 region A1A1..FEFE, 镕 (E9 46) and the
// user-defined areas, which map to private-use code points as in Windows code page 936.

#include <optional>
#include <string>
#include <string_view>

namespace kaldur {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes `gbk` up to its first NUL or its end. Bytes below 0x80 stand for themselves; every
// other byte starts a two-byte character, which becomes U+FFFD when it is not one of the codes
// above (as does a lead byte with no second byte).
std::u32string GbkToUnicode(std::string_view gbk);

// The GBK bytes of `text`, or nullopt when some character has none of the codes above (U+0000
// counts as such). Then `unmapped`, if given, receives those characters, each once, in the
// order they first appear.
std::optional<std::string> UnicodeToGbk(std::u32string_view text,
                                        std::u32string* unmapped = nullptr);

// UTF-8 form of `text`, for printing.
std::string ToUtf8(std::u32string_view text);

// The characters of UTF-8 text as Qt and the terminal give it (well-formed; a sequence cut at
// the end still yields its character).
std::u32string FromUtf8(std::string_view utf8);

}  // namespace kaldur
