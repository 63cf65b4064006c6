/*
 * Loads the name lists, starting each from the copy compiled into the program and replacing it
 * with the user's file only if that file reads without error and has the expected number of names.
 * Built-in and user files pass through the same parser. A rejected user file adds a message to the
 * problems and leaves the built-in list in place, so loading always returns a result.
 */
#include "ui/core/person_rosters.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringTokenizer>

#include "model/atomic_file.h"
#include "ui/core/native_path.h"

// Outside the namespace, as Q_INIT_RESOURCE wants it.
static void InitKaldurEditorResources() { Q_INIT_RESOURCE(kaldur_editor); }

namespace kaldur {

namespace {

// Names is empty whenever Error is set.
struct ReadNames {
  QStringList Names;
  QString Error;
};

// A roster is a few kilobytes of names; a larger file is no roster.
constexpr std::uintmax_t kLargestRoster = 1u << 20;

ReadNames ReadRosterFile(const QString& path) {
  if (path.startsWith(u':')) {  // built into the program
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {{}, file.errorString()};
    auto parsed = ParseRoster(file.readAll());
    return {parsed.Names, parsed.Error};
  }
  // A plain file only (a FIFO or a device never holds up the start), and no more than a roster.
  std::string error;
  std::uintmax_t size = 0;
  const auto bytes = ReadFileBytes(LocalPath(path), &error, kLargestRoster + 1, &size);
  if (!bytes) return {{}, QString::fromStdString(error)};
  // A file of exactly 1 MiB still passes; one byte more is refused before any parsing.
  if (size > kLargestRoster) return {{}, QStringLiteral("文件大于 1 MiB")};
  auto parsed = ParseRoster(QByteArray(reinterpret_cast<const char*>(bytes->data()),
                                       static_cast<qsizetype>(bytes->size())));
  return {parsed.Names, parsed.Error};
}

}  // namespace

void InitUiResources() { InitKaldurEditorResources(); }

ParsedRoster ParseRoster(const QByteArray& utf8) {
  // These two bytes are never valid UTF-8, so decoding would fail anyway; testing first lets the
  // message name the actual encoding.
  if (utf8.startsWith("\xFF\xFE") || utf8.startsWith("\xFE\xFF"))
    return {{}, QStringLiteral("文件是 UTF-16 编码，名单须为 UTF-8 文本")};
  QStringDecoder decoder(QStringDecoder::Utf8);  // skips a byte-order mark before the text
  const QString text = decoder.decode(utf8);
  if (decoder.hasError()) return {{}, QStringLiteral("文件不是 UTF-8 文本")};
  ParsedRoster roster;
  int lineNumber = 0;
  for (const QStringView line : QStringTokenizer(text, u'\n')) {
    // Blank and comment lines count too, so the number in an error matches what a text editor
    // shows.
    ++lineNumber;
    // Trimming also removes the carriage return that a CRLF file leaves at the end of each line.
    const QStringView name = line.trimmed();
    if (name.isEmpty() || name.startsWith(u'#')) continue;
    // Counted in code points: a rare character that takes two UTF-16 units counts once.
    if (name.toUcs4().size() > kLongestRosterName)
      return {{},
              QStringLiteral("第 %1 行的名字长于 %2 个字").arg(lineNumber).arg(kLongestRosterName)};
    roster.Names << name.toString();
  }
  return roster;
}

LoadedRosters LoadPersonRosters(const QString& userFolder) {
  // Must come before the first read from ":/rosters/", which needs the resources registered.
  InitUiResources();
  LoadedRosters loaded;
  for (const auto& roster : kRosterFiles) {
    // The table's member pointer picks which list of the result this file fills.
    QStringList& names = loaded.Rosters.*roster.List;
    names = ReadRosterFile(QStringLiteral(":/rosters/") + roster.FileName).Names;

    if (userFolder.isEmpty()) continue;
    const QString userPath = QDir(userFolder).filePath(roster.FileName);
    // A missing user file is the normal case and is not reported.
    if (!QFile::exists(userPath)) continue;
    const auto user = ReadRosterFile(userPath);
    if (!user.Error.isEmpty()) {
      loaded.Problems << QStringLiteral("无法读取名单文件“%1”：%2。已改用内置名单。")
                             .arg(QDir::toNativeSeparators(userPath), user.Error);
    } else if (user.Names.size() != roster.Names) {
      // A name's position is its person or item number, so a list of the wrong length cannot be
      // matched up and is dropped whole.
      loaded.Problems << QStringLiteral("名单文件“%1”应有 %2 个名字，实有 %3 个。已改用内置名单。")
                             .arg(QDir::toNativeSeparators(userPath))
                             .arg(roster.Names)
                             .arg(user.Names.size());
    } else {
      names = user.Names;
    }
  }
  return loaded;
}

QString UserRosterFolder() {
#ifdef Q_OS_WIN
  // %APPDATA%\kaldur-editor: the roaming profile, which follows the user between machines.
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#else
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
#endif
}

}  // namespace kaldur
