#include "ui/portraits/install_sources.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "portraits/wine_registry.h"
#include "ui/core/person_rosters.h"
#include "ui/core/native_path.h"

namespace kaldur {

namespace fs = std::filesystem;

namespace {


}  // namespace

fs::path SettingsFilePath() {
  const QString programFolder = QCoreApplication::applicationDirPath();
  const QString beside = programFolder + QLatin1Char('/') + portraits::kSettingsFileName;
  const QFileInfo existing(beside);
  const bool writable =
      existing.exists() ? existing.isWritable() : QFileInfo(programFolder).isWritable();
  if (writable) return LocalPath(beside);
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
