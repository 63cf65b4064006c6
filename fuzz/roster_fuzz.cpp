// Arbitrary bytes as a roster file: every name is one line's text, trimmed, neither empty nor a
// comment nor longer than a roster's names can be, there are never more names than lines, and a
// file that is no roster gives no names.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "ui/core/person_rosters.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const kaldur::ParsedRoster roster = kaldur::ParseRoster(bytes);
  const QStringList& names = roster.Names;
  Check(roster.Error.isEmpty() || names.isEmpty());
  Check(names.size() <= bytes.count('\n') + 1);
  for (const QString& name : names) {
    Check(!name.isEmpty() && !name.startsWith(u'#'));
    Check(!name.contains(u'\n') && name == name.trimmed());
    Check(name.toUcs4().size() <= kaldur::kLongestRosterName);
  }
  return 0;
}
