#pragma once
// File names between Qt's text and the system's paths, whole on every platform: on Windows the
// wide names the system keeps (a Chinese folder stays Chinese), elsewhere the bytes the system
// keeps, decoded as Qt decodes file names.

#include <QFile>
#include <QString>
#include <filesystem>

namespace kaldur {

inline std::filesystem::path LocalPath(const QString& path) {
#ifdef _WIN32
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

inline QString QtPath(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.wstring());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

}  // namespace kaldur
