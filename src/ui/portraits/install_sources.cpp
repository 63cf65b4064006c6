#include "ui/portraits/install_sources.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "portraits/wine_registry.h"
#include "ui/core/native_path.h"
#include "ui/core/person_rosters.h"

#ifdef Q_OS_WIN
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace kaldur {

namespace fs = std::filesystem;

namespace {

bool IsWritable(const QFileInfo& fileOrFolder) {
#ifdef Q_OS_WIN
  // By default Qt looks only at the read-only attribute, which Windows folders do not use: a
  // program below Program Files would take its folder for writable. The folder's access list
  // says what this user may do.
  ++qt_ntfs_permission_lookup;
  const bool writable = fileOrFolder.isWritable();
  --qt_ntfs_permission_lookup;
  return writable;
#else
  return fileOrFolder.isWritable();
#endif
}

}  // namespace

fs::path SettingsFilePath() {
  const QString programFolder = QCoreApplication::applicationDirPath();
  const QString beside = programFolder + QLatin1Char('/') + portraits::kSettingsFileName;
  const QFileInfo existing(beside);
  if (IsWritable(existing.exists() ? existing : QFileInfo(programFolder))) return LocalPath(beside);
  return LocalPath(UserRosterFolder()) / portraits::kSettingsFileName;
}

std::optional<fs::path> RegistryInstallDir() {
#ifdef Q_OS_WIN
  const QSettings key(QStringLiteral("HKEY_CURRENT_USER\\") + portraits::kInstallKey,
                      QSettings::NativeFormat);
  const QString dir = key.value(portraits::kInstallValue).toString();
  if (dir.isEmpty()) return std::nullopt;
  return fs::path(dir.toStdWString());
#else
  return portraits::WineInstallDir(portraits::WinePrefix());
#endif
}

portraits::InstallSources DefaultInstallSources(const QString& startFile) {
  return {RegistryInstallDir(), SettingsFilePath(),
          startFile.isEmpty() ? fs::path() : LocalPath(startFile)};
}

}  // namespace kaldur
