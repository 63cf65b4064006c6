#pragma once
// The program keeps file names as UTF-8 text and hands the system paths it can use: on Windows
// wide names (a "char" path there would be read byte by byte, turning 游戏 into mojibake), on
// Linux the bytes as they are.

#include <filesystem>
#include <string>
#include <string_view>

namespace kaldur {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
#ifdef _WIN32
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#else
  return std::filesystem::path(utf8);
#endif
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
#else
  return path.string();
#endif
}

}  // namespace kaldur
