#include "ui/layout_memo.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>

namespace kaldur {

namespace {

constexpr const char* kSettingKey = "PageSize/Setting";
constexpr const char* kSizeKey = "PageSize/Size";

// Everything the pages' size depends on, as one short text.
QString CurrentSetting() {
  const QFont font = QApplication::font();
  const QScreen* screen = QGuiApplication::primaryScreen();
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
  if (folder.isEmpty()) return {};
  return LayoutMemo(QDir(folder).filePath(QStringLiteral("layout.ini")));
}

std::optional<QSize> LayoutMemo::Recall() const {
  if (!Keeps() || !QFileInfo(file_).isFile()) return std::nullopt;
  const QSettings memo(file_, QSettings::IniFormat);
  if (memo.value(kSettingKey).toString() != CurrentSetting()) return std::nullopt;
  const QSize size = memo.value(kSizeKey).toSize();
  // A size no screen could show is not a size this program remembered.
  constexpr int kLargest = 8192;
  if (size.isEmpty() || size.width() > kLargest || size.height() > kLargest) return std::nullopt;
  return size;
}

void LayoutMemo::Remember(QSize size) const {
  if (!Keeps() || Recall() == size) return;
  QDir().mkpath(QFileInfo(file_).path());
  QSettings memo(file_, QSettings::IniFormat);
  memo.setValue(kSettingKey, CurrentSetting());
  memo.setValue(kSizeKey, size);
}

}  // namespace kaldur
