/*
 * Writes a random save, loads it back and changes one byte in memory, so a test can save and check
 * the file byte for byte.
 */
#include "edited_save.h"

#include <gtest/gtest.h>

#include <utility>

namespace kaldur::test {

// Members initialise in declaration order: folder must exist before file is written, and file
// before original is read.
EditedSave::EditedSave(uint32_t seed, const std::string& name)
    : file(folder.Write(name, Image::Random(kSaveSizeA, seed))), original(TempFolder::Read(file)) {
  std::string message;
  auto image = LoadGameImage(file, FileKind::Save, &message);
  EXPECT_TRUE(image) << message;
  if (image) loaded = std::move(*image);
  ReadGameImage(*state, loaded, FileKind::Save);
  state->Person.War[0] = 77;
}

WriteResult EditedSave::Save(bool overwrite) {
  return WriteGameFile(*state, file, FileKind::Save, {.Loaded = &loaded, .Overwrite = overwrite});
}

std::vector<uint8_t> EditedSave::Edited() const {
  auto bytes = original;
  bytes[kWarOfPerson0] = 77;
  return bytes;
}

}  // namespace kaldur::test
