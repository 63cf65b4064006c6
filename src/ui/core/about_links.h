#pragma once
// Where the about window's five links lead. Until the program has a site of its own, every
// link opens the README shipped with the program.

#include <QStringList>
#include <QUrl>
#include <array>

namespace kaldur {

inline constexpr const char* kReadmeAddress = "readme:";  // the README shipped with the program

struct AboutLink {
  const char* Label;    // objectName of the link label
  const char* Address;  // a web address, or kReadmeAddress
};

inline constexpr std::array<AboutLink, 5> kAboutLinks{{
    {"Label26", kReadmeAddress},  // the forum's name: its main page
    {"Label27", kReadmeAddress},  // the forum's address: its main page
    {"Label28", kReadmeAddress},  // "Kaldur专区": the forum's section for the game
    {"Label12", kReadmeAddress},  // the command-line tool: its topic page
    {"Label13", kReadmeAddress},  // the forum line: the topic page of this program
}};

// The places the README is looked for, in order: beside the executable, in the installed
// documentation folder, in the source tree the program was built from.
QStringList ReadmePlaces();

// The address a link opens; an empty URL when it is the README and no README is found.
QUrl ResolveAboutAddress(const char* address, const QStringList& readmePlaces = ReadmePlaces());

}  // namespace kaldur
