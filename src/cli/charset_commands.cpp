// kaldur-cli convert and names: the character table from the shell.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "charset/char_table.h"
#include "charset/gbk_text.h"
#include "charset/japanese_names.h"
#include "cli/commands.h"
#include "model/game_file.h"

namespace kaldur::cli {

namespace {

// Status for each failure the two commands report themselves; success gives 0.
constexpr int kFailure = 2;

// One row per conversion. The pointer type picks the overload that returns a new string, as
// JisToBig5 also has a form that rewrites a buffer in place.
struct Direction {
  const char* Name;
  std::string (*Convert)(std::string_view);
};
constexpr Direction kDirections[] = {
    {"big5-gbk", Big5ToGbk},
    {"gbk-big5", GbkToBig5},
    {"jis-big5", JisToBig5},
};

// Both commands call this before they convert or show any text, since the conversions draw on the
// loaded table.
bool TableLoaded() {
  if (LoadCharTable()) return true;
  std::cerr << "kaldur-cli: the character table built into this program is missing or damaged "
               "(build it with resources/chartable.bin in place)\n";
  return false;
}

// "B8A7", "B8 A7" or several arguments: hex digits in pairs, the pairs optionally apart.
std::optional<std::string> ParseHexBytes(const std::vector<std::string>& arguments,
                                         std::string* error) {
  std::string bytes;
  for (const auto& argument : arguments) {
    std::istringstream words(argument);
    for (std::string word; words >> word;) {
      // Pairs may not be split between words: "B 8" fails at "B", although the digits add up to
      // one pair.
      if (word.size() % 2 != 0) {
        *error = "\"" + word + "\" is not a whole number of hex pairs";
        return std::nullopt;
      }
      for (std::size_t i = 0; i < word.size(); i += 2) {
        // The cast matters for bytes of 0x80 and up: where char is signed they would reach
        // isxdigit as negative values, which it does not accept.
        if (!std::isxdigit(static_cast<unsigned char>(word[i])) ||
            !std::isxdigit(static_cast<unsigned char>(word[i + 1]))) {
          *error = "\"" + word + "\" holds something other than hex digits";
          return std::nullopt;
        }
        // Cannot throw, as both digits were checked above: "B8" gives 184, stored as the byte B8.
        bytes += static_cast<char>(std::stoi(word.substr(i, 2), nullptr, 16));
      }
    }
  }
  return bytes;
}

std::string HexPairs(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    char pair[3];
    // Without the cast a negative char would widen to FFFFFFB8 instead of B8. Two digits and the
    // NUL fill `pair` exactly.
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(byte));
    if (!text.empty()) text += ' ';
    text += pair;
  }
  return text;
}

int Convert(const std::string& directionName, const std::vector<std::string>& hex) {
  std::string error;
  // The hex is parsed before the table is loaded, so a typing mistake is reported first.
  const auto bytes = ParseHexBytes(hex, &error);
  if (!bytes) {
    std::cerr << "kaldur-cli: " << error << "\n";
    return kFailure;
  }
  if (!TableLoaded()) return kFailure;
  const auto direction = std::find_if(std::begin(kDirections), std::end(kDirections),
                                      [&](const Direction& d) { return directionName == d.Name; });
  // The option check in AddCharsetCommands already turns away other names; this keeps the
  // dereference below valid for any other caller.
  if (direction == std::end(kDirections)) {
    std::cerr << "kaldur-cli: unknown direction " << directionName << "\n";
    return kFailure;
  }
  // Only the result goes to standard output; messages go to standard error, so the output can be
  // piped.
  std::cout << HexPairs(direction->Convert(*bytes)) << "\n";
  return 0;
}

int Names(const std::string& file) {
  if (!TableLoaded()) return kFailure;
  const FileKind kind = FileKindOf(file);
  // Decided from the file kind before anything is read, so another kind of file is refused without
  // being opened for its contents.
  if (kind != FileKind::Save) {
    std::cerr << "kaldur-cli: " << file
              << ": only save files (a name holding \"Save\") keep person names\n";
    return kFailure;
  }
  auto state = std::make_unique<GameState>();
  const auto read = ReadGameFile(*state, file, kind);
  if (!read.Ok) {
    std::cerr << "kaldur-cli: " << read.Message << "\n";
    return kFailure;
  }
  std::cout << "Person\tSurname\tGivenName\tCourtesyName\n";
  // Prints a row for each of the 110 persons, even those with empty names. The columns follow
  // kNameFields, so a change of order there must be matched in the heading line above.
  for (int person = kFirstCreatedPerson; person <= kLastCreatedPerson; ++person) {
    std::cout << person;
    for (auto field : kNameFields) {
      std::cout << '\t' << NameFieldToUtf8((state->Person.*field)[person]);
    }
    std::cout << '\n';
  }
  return 0;
}

}  // namespace

void AddCharsetCommands(CLI::App& app, int& status) {
  // The values parsed, kept alive by the callbacks that use them after parsing.
  struct Arguments {
    std::string Direction, File;
    std::vector<std::string> Hex;
  };
  // The callbacks run during parsing, after this function has returned. Each holds a copy of the
  // shared pointer, which keeps the strings the options write into alive; `status` is held by
  // reference and must outlive the parsing.
  auto args = std::make_shared<Arguments>();

  std::vector<std::string> directionNames;
  // Taken from kDirections, so a new row there is accepted by the check at once; the help text of
  // DIRECTION lists the names separately.
  for (const auto& d : kDirections) directionNames.emplace_back(d.Name);
  auto* convert = app.add_subcommand(
      "convert",
      "Convert a text given as hex bytes with the character table; print the result as hex bytes");
  convert->add_option("DIRECTION", args->Direction, "big5-gbk, gbk-big5 or jis-big5")
      ->required()
      ->check(CLI::IsMember(directionNames));
  convert
      ->add_option("HEXBYTES", args->Hex,
                   "the text as hex pairs, e.g. B8A7 or \"B8 A7\"; it ends at a 00 byte")
      ->required();
  convert->callback([&status, args] { status = Convert(args->Direction, args->Hex); });

  auto* names =
      app.add_subcommand("names", "List the names of the self-created persons 650..759 of a save");
  names->add_option("FILE", args->File, "save file")->required();
  // `status` is set only when its subcommand is the one given; otherwise it keeps the caller's
  // value.
  names->callback([&status, args] { status = Names(args->File); });
}

}  // namespace kaldur::cli
