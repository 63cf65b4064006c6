// Arbitrary bytes as the layout memo: a memo read from them names a setting of letters and digits
// and a size of 1..65535 pixels each way, and writing it gives text that reads back as the same
// memo.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/core/layout_memo_text.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kaldur;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto memo = ParseLayoutMemo(text);
  if (!memo) return 0;
  Check(memo->Width >= 1 && memo->Width <= kLargestMemoSide);
  Check(memo->Height >= 1 && memo->Height <= kLargestMemoSide);
  Check(!memo->Setting.empty() && memo->Setting.size() < size);
  Check(ParseLayoutMemo(FormatLayoutMemo(*memo)) == memo);
  return 0;
}
