/*
 * Puts together the window title for a loaded file and the open dialog's filter strings from the
 * constant tables in the header.
 */
#include "ui/core/window_texts.h"

#include <QStringList>

namespace kaldur {

QString TitleAfterLoad(FileKind kind, std::string_view fileName) {
  for (const auto& [k, prefix] : kTitlePrefixes) {
    if (k != kind) continue;
    const auto bare = BareName(fileName);
    // The length is passed along, so decoding does not depend on a terminating NUL.
    return QString::fromUtf8(prefix) +
           QString::fromUtf8(bare.data(), static_cast<qsizetype>(bare.size()));
  }
  return {};
}

QStringList OpenDialogNameFilters() {
  QStringList filters;
  for (const auto& [label, pattern] : kOpenFilters)
    filters << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(label), QString::fromUtf8(pattern));
  return filters;
}

}  // namespace kaldur
