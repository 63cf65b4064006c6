/*
 * Caches one page size in a small file, next to a hash of the setting it was measured in. Recall
 * gives the size back only when the file parses, the hash matches and the screen has room;
 * otherwise it returns nothing and the caller has to measure. Remember uses Recall to decide
 * whether to write.
 */
#include "ui/layout_memo.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <filesystem>

#include "model/own_files.h"
#include "ui/core/layout_memo_text.h"
#include "ui/core/native_path.h"

namespace kaldur {

namespace {

// Everything the pages' size depends on, as one short text.
QString CurrentSetting() {
  const QFont font = QApplication::font();
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The last part is the effective resolution: 96 dots per inch at a pixel ratio of 1.5 gives 144,
  // so a change of scaling alone makes an old memo invalid.
  const QString setting =
      QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
          .arg(QStringLiteral(KALDUR_VERSION), QStringLiteral(KALDUR_LAYOUT_ID),
               QString::fromLatin1(qVersion()), QApplication::style()->name(), font.toString(),
               QFontInfo(font).family())
          .arg(screen ? screen->logicalDotsPerInchY() * screen->devicePixelRatio() : 0.0);
  return QString::fromLatin1(
      QCryptographicHash::hash(setting.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace

LayoutMemo LayoutMemo::ForUser() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  // A memo without a file makes Recall return nothing and Remember do nothing.
  if (folder.isEmpty()) return {};
  return LayoutMemo(QDir(folder).filePath(QStringLiteral("layout.ini")));
}

namespace {

}  // namespace

// A room given to the constructor wins over the primary screen, and with neither known any size
// fits. Both sides must fit: 1200 by 900 fails on 1280 by 800.
bool LayoutMemo::FitsTheScreen(QSize size) const {
  std::optional<QSize> room = screen_;
  if (const QScreen* primary = QGuiApplication::primaryScreen(); !room && primary)
    room = primary->availableGeometry().size();
  return !room || (size.width() <= room->width() && size.height() <= room->height());
}

std::optional<QSize> LayoutMemo::Recall() const {
  if (!Keeps()) return std::nullopt;
  const OwnFileRead read = ReadOwnFile(LocalPath(file_), kLayoutMemoLimit);
  if (!read.Ok()) return std::nullopt;
  const auto memo = ParseLayoutMemo(read.Text);
  if (!memo || QString::fromStdString(memo->Setting) != CurrentSetting()) return std::nullopt;
  const QSize size(memo->Width, memo->Height);
  // A size the screen cannot show was remembered on another screen, or never by this program.
  if (!FitsTheScreen(size)) return std::nullopt;
  return size;
}

void LayoutMemo::Remember(QSize size) const {
  // An absent, outdated or too large memo recalls as nothing, which differs from `size`, so it is
  // overwritten. An empty size is not stored.
  if (!Keeps() || Recall() == size || size.isEmpty()) return;
  // The cache folder may not exist yet on a first run.
  QDir().mkpath(QFileInfo(file_).path());
  std::string error;  // a memo that cannot be kept costs the next start its measuring, no more
  WriteOwnFile(LocalPath(file_),
               FormatLayoutMemo({CurrentSetting().toStdString(), size.width(), size.height()}),
               &error);
}

}  // namespace kaldur
