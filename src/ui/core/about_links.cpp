#include "ui/core/about_links.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace kaldur {

// Listed in order of preference, since ResolveAboutAddress takes the first place that holds a
// file.
QStringList ReadmePlaces() {
  const QDir bin(QCoreApplication::applicationDirPath());
  return {
      bin.filePath(QStringLiteral("README.md")),
      bin.filePath(QStringLiteral("../" KALDUR_DOC_DIR "/README.md")),
      QStringLiteral(KALDUR_SOURCE_DIR "/README.md"),
  };
}

QUrl ResolveAboutAddress(const char* address, const QStringList& readmePlaces) {
  if (std::strcmp(address, kReadmeAddress) != 0) return QUrl(QString::fromUtf8(address));
  for (const auto& place : readmePlaces) {
    const QFileInfo readme(place);
    // The canonical path drops the ".." of the second place.
    if (readme.isFile()) return QUrl::fromLocalFile(readme.canonicalFilePath());
  }
  return {};
}

}  // namespace kaldur
