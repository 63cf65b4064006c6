/*
 * Checks how a path maps to a file kind and how a file size maps to a save variant with its header
 * and section shifts. The two mappings are tested independently, each by a loop over its own table
 * of literal cases.
 */
#include "model/file_kind.h"

#include <gtest/gtest.h>

namespace kaldur {
namespace {

TEST(FileKindOf, DecidesByTheBareNameCaseSensitively) {
  const struct {
    const char* path;
    FileKind kind;
  } cases[] = {
      {"Save001.kaldur", FileKind::Save},
      {"MySave_Sce01.kaldur", FileKind::Save},  // "Save" wins over "Sce"
      {"Sce001.kaldur", FileKind::Scenario},
      {"save001.kaldur", FileKind::None},
      {"SCE001.kaldur", FileKind::None},
      {"/home/me/Save/Sce001.kaldur", FileKind::Scenario},  // folders do not count
      {"C:\\Games\\Sce\\Save002.kaldur", FileKind::Save},
      {"C:\\Games\\Save\\game.kaldur", FileKind::None},
      {"", FileKind::None},
  };
  for (const auto& c : cases) EXPECT_EQ(FileKindOf(c.path), c.kind) << c.path;
}

TEST(SaveVariantOf, OnlyTheLargerSizeShifts) {
  // The match is exact: 281388, one byte short of the larger size, must give variant A with both
  // shifts zero, just as an empty file does.
  const struct {
    std::uintmax_t size;
    SaveVariant variant;
    int header, section;
  } cases[] = {
      {279248, SaveVariant::A, 0, 0},
      {281389, SaveVariant::B, 824, 1465},
      {281388, SaveVariant::A, 0, 0},
      {0, SaveVariant::A, 0, 0},
  };
  for (const auto& c : cases) {
    const auto shifts = SaveVariantOf(c.size);
    EXPECT_EQ(shifts.Variant, c.variant) << c.size;
    EXPECT_EQ(shifts.Header, c.header) << c.size;
    EXPECT_EQ(shifts.Section, c.section) << c.size;
  }
}

}  // namespace
}  // namespace kaldur
