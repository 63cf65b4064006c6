// Arbitrary bytes as the editor's settings file: what comes back is the file's first line without
// its line break and without a byte-order mark before it, whole or cut at a character's start to
// at most kSettingsLineLimit bytes.
// The file is a memory file opened by its /proc path, as the editor opens the real one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "memory_file.h"
#include "portraits/install_dir.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kaldur::portraits::kSettingsLineLimit;
  static const MemoryFile file(kaldur::portraits::kSettingsFileName);
  file.Write(data, size);
  const std::string dir = kaldur::portraits::ReadSettingsFile(file.Path());

  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark is no part
  std::string_view line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() <= kSettingsLineLimit) {
    Check(dir == line);
  } else {
    Check(dir.size() <= kSettingsLineLimit && line.starts_with(dir));
    // Cut at the last character start within the limit; at the line's start when there is none.
    if (!dir.empty()) Check(!IsContinuationByte(line[dir.size()]));
    for (std::size_t at = dir.size() + 1; at <= kSettingsLineLimit; ++at)
      Check(IsContinuationByte(line[at]));
  }
  return 0;
}
