#pragma once
// The name rosters behind the person selectors: 650 historical persons, the 305 names of the
// plain family and the 72 special persons; and the 200 item names of the items page. Built into the
// program as UTF-8 text files, one name per line; a file of the same name in the user's settings
// folder replaces a built-in one.

#include <QString>
#include <QStringList>
#include <array>

namespace kaldur {

struct PersonRosters {
  QStringList Historical;  // persons 0..649
  QStringList Plain;       // persons 0..304 in the plain family
  QStringList Special;     // persons 760..831
  QStringList Items;       // items 0..199 (the items page's names)
};

struct RosterFile {
  const char* FileName;
  int Names;
  QStringList PersonRosters::*List;
};

inline const std::array<RosterFile, 4> kRosterFiles{{
    {"historical-names.txt", 650, &PersonRosters::Historical},
    {"plain-names.txt", 305, &PersonRosters::Plain},
    {"extra-names.txt", 72, &PersonRosters::Special},
    {"item-names.txt", 200, &PersonRosters::Items},
}};

struct LoadedRosters {
  PersonRosters Rosters;
  QStringList Problems;  // user files that were set aside, and why
};

// A game's name is at most a few characters (a person's surname and given name four, the longest
// item name of the game six); a roster line longer than this is no name.
inline constexpr int kLongestRosterName = 16;

struct ParsedRoster {
  QStringList Names;
  QString Error;  // why the file is no roster; empty when it is one
};

// The names of a roster file, UTF-8 text (a byte-order mark before it is allowed): every line
// that is neither empty nor starts with "#", trimmed. A file in another encoding (UTF-16 among
// them) or with a name longer than kLongestRosterName characters is no roster, and the error
// says why (with the line's number for a name).
ParsedRoster ParseRoster(const QByteArray& utf8);

// The built-in rosters, each replaced by the file of the same name in `userFolder` when that
// file exists and holds the right number of names. An empty `userFolder` means built-in only.
LoadedRosters LoadPersonRosters(const QString& userFolder);

// The user's settings folder: ~/.config/kaldur-editor on Linux, %APPDATA%\kaldur-editor on
// Windows. The name rosters live there, and the settings file when the program's folder is not
// writable.
QString UserRosterFolder();

// Registers the program's compiled-in resources (rosters, icons); safe to call more than once.
void InitUiResources();

}  // namespace kaldur
