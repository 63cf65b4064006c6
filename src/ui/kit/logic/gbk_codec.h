#pragma once
// The pages keep texts as UTF-8, as the controls show them; the game's own texts are GBK
// once converted from Big5. These two convert between the forms.

#include <string>
#include <string_view>

namespace kaldur::kit {

std::string GbkToUtf8(std::string_view gbk);

// The GBK bytes of a UTF-8 text. Characters that GBK lacks are left out and listed, as UTF-8,
// in `unmapped` when it is given.
std::string Utf8ToGbk(std::string_view utf8, std::string* unmapped = nullptr);

}  // namespace kaldur::kit
