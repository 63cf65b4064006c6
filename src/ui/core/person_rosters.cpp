#include "ui/core/person_rosters.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

// Outside the namespace, as Q_INIT_RESOURCE wants it.
static void InitKaldurEditorResources() { Q_INIT_RESOURCE(kaldur_editor); }

namespace kaldur {

namespace {

struct ReadNames {
  QStringList Names;
  QString Error;
};

ReadNames ReadRosterFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, file.errorString()};
  return {ParseRoster(file.readAll()), {}};
}

}  // namespace

void InitUiResources() { InitKaldurEditorResources(); }

QStringList ParseRoster(const QByteArray& utf8) {
  QStringList names;
  for (const auto& line : QString::fromUtf8(utf8).split(u'\n')) {
    const QString name = line.trimmed();
    if (name.isEmpty() || name.startsWith(u'#')) continue;
    names << name;
  }
  return names;
}

LoadedRosters LoadPersonRosters(const QString& userFolder) {
  InitUiResources();
  LoadedRosters loaded;
  for (const auto& roster : kRosterFiles) {
    QStringList& names = loaded.Rosters.*roster.List;
    names = ReadRosterFile(QStringLiteral(":/rosters/") + roster.FileName).Names;

    if (userFolder.isEmpty()) continue;
    const QString userPath = QDir(userFolder).filePath(roster.FileName);
    if (!QFile::exists(userPath)) continue;
    const auto user = ReadRosterFile(userPath);
    if (!user.Error.isEmpty()) {
      loaded.Problems << QStringLiteral("无法读取名单文件“%1”：%2。已改用内置名单。")
                             .arg(QDir::toNativeSeparators(userPath), user.Error);
    } else if (user.Names.size() != roster.Names) {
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
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

}  // namespace kaldur
