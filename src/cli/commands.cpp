/*
 * Turns command-line requests into reads and writes of one game file and answers with a process
 * exit status. The commands start with Load, which picks the file kind from the name and fills a
 * GameState. Info and Dump print that state, Set changes and saves it, and Check writes it to a
 * temporary copy and compares the bytes. A failed step says why on stderr and ends the command
 * with status 2.
 */
#include "cli/commands.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "cli/field_path.h"
#include "cli/state_json.h"
#include "model/atomic_file.h"
#include "model/own_files.h"
#include "model/current_date.h"
#include "model/game_file.h"
#include "model/native_path.h"

namespace kaldur::cli {

namespace fs = std::filesystem;

namespace {

// Distinct from the 1 Check returns when the rewritten bytes differ, so a script can tell a
// failure from a mismatch.
constexpr int kFailure = 2;

struct Loaded {
  FileKind Kind;
  ReadResult Result;
  GameImage Image;  // what the state was read from
};

// Reads FILE into `state`, or says on stderr why it cannot.
std::optional<Loaded> Load(const std::string& file, GameState& state) {
  const FileKind kind = FileKindOf(file);
  if (kind == FileKind::None) {
    std::cerr
        << "kaldur-cli: " << file
        << ": the name holds neither \"Save\" nor \"Sce\", so it is no save or scenario file\n";
    return std::nullopt;
  }
  std::string message;
  auto image = LoadGameImage(PathFromUtf8(file), kind, &message);
  if (!image) {
    std::cerr << "kaldur-cli: " << message << "\n";
    return std::nullopt;
  }
  // Has to come before the return, which moves the image away.
  const ReadResult result = ReadGameImage(state, *image, kind);
  return Loaded{kind, result, std::move(*image)};
}

}  // namespace

int Info(const std::string& file) {
  auto state = std::make_unique<GameState>();
  const auto loaded = Load(file, *state);
  if (!loaded) return kFailure;
  const auto date = CurrentDate(state->PlayerState, loaded->Kind);
  std::cout << "File: " << file << "\n"
            << "Kind: " << FileKindName(loaded->Kind) << "\n";
  if (loaded->Kind == FileKind::Save)
    std::cout << "Variant: " << SaveVariantName(loaded->Result.Variant) << "\n";
  std::cout << "Size: " << loaded->Result.Size << "\n";
  if (loaded->Kind == FileKind::Save)
    std::cout << "PlayerPerson: " << state->PlayerState.PlayerPerson << "\n";
  else
    std::cout << "PlayerPerson: - (scenarios hold no player)\n";
  std::cout << "CurrentDate: " << date.Year << "-" << date.Month << "-" << date.Day << "\n";
  return 0;
}

int Dump(const std::string& file) {
  auto state = std::make_unique<GameState>();
  const auto loaded = Load(file, *state);
  if (!loaded) return kFailure;
  std::cout << StateToJson(*state, loaded->Kind, loaded->Result.Variant).dump() << "\n";
  return 0;
}

// Parses every assignment, applies them in memory, checks them all and only then writes, so a
// refused one leaves the file untouched.
int Set(const std::string& file, const std::vector<std::string>& assignments) {
  auto state = std::make_unique<GameState>();
  const auto loaded = Load(file, *state);
  if (!loaded) return kFailure;
  std::vector<FieldAssignment> parsed;
  for (const auto& text : assignments) {
    std::string error;
    auto a = ParseAssignment(text, loaded->Kind, &error);
    if (!a) {
      std::cerr << "kaldur-cli: " << error << "; nothing was saved\n";
      return kFailure;
    }
    parsed.push_back(*a);
  }
  // Command-line order: of two assignments to one field the last wins. All are applied before the
  // check because UnwrittenReason looks at the final leaders, so FieldArmy[7].Leader=7 may follow
  // another FieldArmy[7] field.
  for (const auto& a : parsed) Apply(a, *state);
  // A parse failure has already returned, so both lists match in length and order and index i
  // finds the user's own text.
  for (std::size_t i = 0; i < parsed.size(); ++i) {
    if (const auto why = UnwrittenReason(parsed[i], *state, loaded->Kind)) {
      std::cerr << "kaldur-cli: '" << assignments[i] << "': " << *why << "; nothing was saved\n";
      return kFailure;
    }
  }
  // Read and written in one run: only a change made meanwhile by another program counts.
  const auto written =
      WriteGameFile(*state, PathFromUtf8(file), loaded->Kind, {.Loaded = &loaded->Image});
  if (!written.Ok) {
    std::cerr << "kaldur-cli: " << written.Message << "\n";
    return kFailure;
  }
  std::cout << "Saved " << file << " (backup " << file << ".bak)\n";
  return 0;
}

int Check(const std::string& file) {
  auto state = std::make_unique<GameState>();
  const auto loaded = Load(file, *state);
  if (!loaded) return kFailure;
  std::string error;
  std::uintmax_t size = 0;
  // A limit of 0 reads no content but still sets size, which is what WriteRefusal judges.
  if (const auto head = ReadFileBytes(PathFromUtf8(file), &error, 0, &size)) {
    if (const auto refusal = WriteRefusal(loaded->Kind, size, file)) {
      std::cerr << "kaldur-cli: " << *refusal << "\n";
      return kFailure;
    }
  }
  const auto original = ReadFileBytes(PathFromUtf8(file), &error, size);
  if (!original) {
    std::cerr << "kaldur-cli: " << file << ": " << error << "\n";
    return kFailure;
  }
  const auto made = MakePrivateFolder("kaldur-check-", &error);
  if (!made) {
    std::cerr << "kaldur-cli: cannot make a temporary folder: " << error << "\n";
    return kFailure;
  }
  const fs::path folder = *made;
  const fs::path copy = folder / PathFromUtf8(file).filename();
  // From here on the folder exists, so the branches below set status instead of returning and
  // control reaches remove_all.
  int status = kFailure;
  // The original bytes go down first, so WriteGameFile meets an existing file, as it does in Set.
  if (!ReplaceFileAtomically(copy, *original, PathFromUtf8(file), &error)) {
    std::cerr << "kaldur-cli: cannot copy " << file << ": " << error << "\n";
  } else if (const auto written = WriteGameFile(*state, copy, loaded->Kind); !written.Ok) {
    std::cerr << "kaldur-cli: " << written.Message << "\n";
  } else if (const auto rewritten = ReadFileBytes(copy, &error); !rewritten) {
    std::cerr << "kaldur-cli: " << error << "\n";
  } else {
    std::size_t differing = 0, first = 0;
    // The post-increment is 0 only at the first difference: with offsets 10 and 12 differing,
    // first is 10 and differing ends at 2.
    for (std::size_t i = 0; i < original->size(); ++i)
      if ((*original)[i] != (*rewritten)[i] && differing++ == 0) first = i;
    // The loop covers only the original's length, so a longer result with the same beginning is
    // caught by the size test.
    if (differing == 0 && original->size() == rewritten->size()) {
      std::cout << "identical: reading and writing " << file << " gives the same "
                << original->size() << " bytes\n";
      status = 0;
    } else {
      std::cout << "different: " << differing << " bytes differ, the first at offset " << first
                << "\n";
      status = 1;
    }
  }
  // With an error code, a failed removal does not throw and leaves the result of the comparison as
  // it is.
  std::error_code ec;
  fs::remove_all(folder, ec);
  return status;
}

}  // namespace kaldur::cli
