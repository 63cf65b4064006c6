#pragma once
// A save as the editor holds it: written to a temporary folder, loaded the way the editor loads
// it (the image kept to compare the file against at save time), and person 0's War changed to 77
// in memory.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "image_builder.h"
#include "model/game_file.h"

namespace kaldur::test {

// Person 0's War, one byte at 59677 + 38 in a save of the smaller layout.
inline constexpr std::size_t kWarOfPerson0 = 59677 + 38;

struct EditedSave {
  // A save of the smaller layout filled with random bytes from `seed`.
  explicit EditedSave(uint32_t seed, const std::string& name = "Save001.kaldur");

  // Saves as the editor does, compared against what was loaded.
  WriteResult Save(bool overwrite = false);
  std::filesystem::path Backup() const { return file.string() + ".bak"; }
  // The bytes a save of the edit gives.
  std::vector<uint8_t> Edited() const;

  TempFolder folder;
  std::filesystem::path file;
  std::vector<uint8_t> original;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  GameImage loaded;
};

}  // namespace kaldur::test
