#include "portraits/wine_registry.h"
#include "model/native_path.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace kaldur::portraits {

namespace {

char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted, escaped string starting at text[at] == '"'; answers the UTF-8 text and moves
// `at` past the closing quote. Nothing when the string does not close on the line.
std::optional<std::string> QuotedString(std::string_view text, std::size_t& at) {
  if (at >= text.size() || text[at] != '"') return std::nullopt;
  std::string out;
  char16_t pendingHigh = 0;  // the first half of a surrogate pair
  const auto put = [&](char32_t unit) {
    if (unit >= 0xD800 && unit < 0xDC00) {
      pendingHigh = static_cast<char16_t>(unit);
      return;
    }
    if (unit >= 0xDC00 && unit < 0xE000 && pendingHigh) {
      AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
    } else {
      AppendUtf8(out, unit);
    }
    pendingHigh = 0;
  };
  for (++at; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"') {
      ++at;
      return out;
    }
    if (c == '\n') return std::nullopt;
    if (c != '\\' || at + 1 >= text.size()) {
      out += c;  // UTF-8 in the file passes through
      pendingHigh = 0;
      continue;
    }
    const char e = text[++at];
    switch (e) {
      case 'n':
        put(U'\n');
        break;
      case 'r':
        put(U'\r');
        break;
      case 't':
        put(U'\t');
        break;
      case 'x': {
        char32_t unit = 0;
        int digits = 0;
        while (digits < 4 && at + 1 < text.size() && HexDigit(text[at + 1]) >= 0) {
          unit = unit * 16 + static_cast<char32_t>(HexDigit(text[++at]));
          ++digits;
        }
        if (digits == 0)
          out += 'x';
        else
          put(unit);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          char32_t unit = static_cast<char32_t>(e - '0');
          for (int d = 1;
               d < 3 && at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '7'; ++d)
            unit = unit * 8 + static_cast<char32_t>(text[++at] - '0');
          put(unit);
        } else {
          out += e;  // \\ and \" and anything else stand for themselves
        }
    }
  }
  return std::nullopt;
}

// The key of a section header line "[Software\\Brannic\\...] 1797129255", unescaped.
std::optional<std::string> SectionKey(std::string_view line) {
  if (line.empty() || line.front() != '[') return std::nullopt;
  std::string key;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == ']') return key;
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    key += line[i];
  }
  return std::nullopt;
}

// The next line of `text` without its line break, moving `text` past it: one pass over the
// text, however many lines it has.
std::string_view NextLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::filesystem::path WinePrefix() {
  if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix) return prefix;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : "") / ".wine";
}

std::optional<std::string> ReadUserRegString(std::string_view userReg, std::string_view key,
                                             std::string_view name) {
  bool inKey = false;
  for (std::string_view rest = userReg; !rest.empty();) {
    const std::string_view line = NextLine(rest);
    if (const auto section = SectionKey(line)) {
      inKey = SameIgnoringCase(*section, key);
      continue;
    }
    if (!inKey || line.empty() || line.front() != '"') continue;
    std::size_t at = 0;
    const auto valueName = QuotedString(line, at);
    if (!valueName || !SameIgnoringCase(*valueName, name)) continue;
    if (at >= line.size() || line[at] != '=') return std::nullopt;
    ++at;
    if (line.substr(at).starts_with("str(2):")) at += 7;  // REG_EXPAND_SZ, kept unexpanded
    return QuotedString(line, at);
  }
  return std::nullopt;
}

std::filesystem::path EntryIgnoringCase(const std::filesystem::path& folder,
                                        std::string_view name) {
  std::error_code error;
  if (std::filesystem::exists(folder / name, error)) return folder / name;
  // Stepping with an error code: a folder that fails to read part-way ends the search quietly.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error))
    if (SameIgnoringCase(Utf8FromPath(it->path().filename()), name)) return it->path();
  return folder / name;
}

std::optional<std::filesystem::path> PrefixPath(const std::filesystem::path& prefix,
                                                std::string_view windowsPath) {
  if (windowsPath.size() > kMaxWindowsPath) return std::nullopt;
  // No Windows path holds a NUL; the system would end the path there, so "..\0" would step
  // out of the drive past the check for "..".
  if (windowsPath.find('\0') != std::string_view::npos) return std::nullopt;
  if (windowsPath.size() < 2 || windowsPath[1] != ':') return std::nullopt;
  const char letter = static_cast<char>(Fold(windowsPath[0]) - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return std::nullopt;
  std::filesystem::path drive = prefix / "dosdevices" / (std::string(1, letter) + ":");
  std::error_code error;
  if (letter == 'c' && !std::filesystem::exists(drive, error)) drive = prefix / "drive_c";
  // Windows resolves "." and ".." in the text before it looks at the disk; ".." at the root of a
  // drive stays there.
  std::vector<std::string_view> parts;
  std::string_view rest = windowsPath.substr(2);
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of("\\/");
    const std::string_view part = rest.substr(0, end);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  std::filesystem::path path = drive;
  for (const std::string_view part : parts) path = EntryIgnoringCase(path, part);
  return path;
}

}  // namespace kaldur::portraits
