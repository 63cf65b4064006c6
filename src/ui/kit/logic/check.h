#pragma once
// A check box as the page logic sees it: three states, the grey one meaning "leave each
// record's own value alone".

#include <cstdint>

namespace kaldur::kit {

enum class Check : uint8_t { Unchecked, Checked, Grayed };

}  // namespace kaldur::kit
