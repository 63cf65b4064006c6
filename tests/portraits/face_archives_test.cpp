// The portrait archives as files: where each face's 6144-byte record lies in the main archive
// and through the extra archive's index, how a record decodes, and that damaged or hostile
// archives give no portrait instead of a read outside the file.

#include "portraits/face_archives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "portrait_files.h"
#include "portraits/archive_file.h"

namespace kaldur::portraits {
namespace {

using testing_files::Int32Le;
using testing_files::Poke;
using testing_files::PokeInt32;
using testing_files::TempDir;

constexpr std::uint64_t kFullMainSize = 37260 + 6144ull * 1541;

// A record that shows where it was read from: every byte `tag` but the last (the unused byte of
// palette entry 255), which is 0. A read that starts a byte early or late changes Pixels[0] or
// the red of Palette[255].
std::vector<std::uint8_t> Record(std::uint8_t tag) {
  std::vector<std::uint8_t> record(6144, tag);
  record.back() = 0;
  return record;
}

void ExpectRecord(const std::optional<Portrait>& portrait, std::uint8_t tag) {
  ASSERT_TRUE(portrait.has_value());
  EXPECT_EQ(portrait->Pixels[0], tag);
  EXPECT_EQ(portrait->Pixels[5119], tag);
  EXPECT_EQ(portrait->Palette[255], tag * 0x010101u);
}

TEST(FaceArchives, MainArchiveRecordsFollowTheHeader) {
  TempDir dir;
  const auto path = dir.Zeros("grpfaces.kaldur", kFullMainSize);
  const struct {
    int Face;
    std::uint64_t Offset;
  } cases[] = {
      {0, 37260},
      {129, 37260 + 6144 * 129},
      {131, 37260 + 6144 * 130},  // 130 has no portrait: 131 takes its place
      {767, 37260 + 6144 * 714},
      {1593, 37260 + 6144 * 1540},  // the last record ends at the file's end
  };
  std::uint8_t tag = 1;
  for (const auto& c : cases) Poke(path, c.Offset, Record(tag++));

  FaceArchives archives;
  archives.Main = ArchiveFile::Open(path);
  tag = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Face);
    EXPECT_EQ(SeekFace(c.Face, archives.Main), c.Offset);
    ExpectRecord(LoadFace(c.Face, archives), tag++);
  }
}

TEST(FaceArchives, DecodesRowsTopFirstAndPaletteStoredBlueGreenRed) {
  std::array<std::uint8_t, 6144> record{};
  record[0] = 7;     // x 0, y 0
  record[63] = 8;    // x 63, y 0
  record[64] = 9;    // x 0, y 1
  record[5119] = 6;  // x 63, y 79
  const auto entry = [&](std::ptrdiff_t index, std::array<std::uint8_t, 4> stored) {
    std::copy(stored.begin(), stored.end(), record.begin() + 5120 + 4 * index);
  };
  entry(7, {10, 20, 30, 0});
  entry(8, {0xFF, 0, 0, 0xAA});  // the fourth byte is unused
  entry(9, {0, 0xFF, 0, 0});
  entry(6, {0, 0, 0xFF, 0});

  const Portrait portrait = DecodeFaceRecord(record);
  const struct {
    int X, Y;
    std::uint32_t Colour;
  } cases[] = {
      {0, 0, 0x1E140A}, {63, 0, 0x0000FF}, {0, 1, 0x00FF00}, {63, 79, 0xFF0000}, {1, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(portrait.ColourAt(c.X, c.Y), c.Colour) << c.X << "," << c.Y;
}

TEST(FaceArchives, MainArchiveCutShortHasNoRecordPastItsEnd) {
  const struct {
    std::uint64_t Size;
    int Face;
    bool Found;
  } cases[] = {
      {0, 0, false},
      {37260 + 6144 - 1, 0, false},
      {37260 + 6144, 0, true},
      {37260 + 6144, 1, false},
      {kFullMainSize - 1, 1593, false},
      {kFullMainSize - 1, 1592, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Size) + " " + std::to_string(c.Face));
    TempDir dir;
    FaceArchives archives;
    archives.Main = ArchiveFile::Open(dir.Zeros("grpfaces.kaldur", c.Size));
    EXPECT_EQ(SeekFace(c.Face, archives.Main).has_value(), c.Found);
    EXPECT_EQ(LoadFace(c.Face, archives).has_value(), c.Found);
  }
}

TEST(FaceArchives, NumbersWithoutPortraitGiveNothing) {
  TempDir dir;
  FaceArchives archives;
  archives.Main = ArchiveFile::Open(dir.Zeros("grpfaces.kaldur", kFullMainSize));
  const auto extra = dir.Zeros("GrpAFace.kaldur", 8000);
  PokeInt32(extra, 12, 5);
  PokeInt32(extra, 316, 1000);
  archives.Extra = ArchiveFile::Open(extra);
  ASSERT_TRUE(LoadFace(2000, archives).has_value());

  for (const int face : {-1, INT_MIN, 130, 677, 1594, 1999, 2001, INT_MAX}) {
    EXPECT_FALSE(SeekFace(face, archives.For(face)).has_value()) << face;
    EXPECT_FALSE(LoadFace(face, archives).has_value()) << face;
  }
}

struct Bytes {
  std::uint64_t At;
  std::vector<std::uint8_t> Value;
};

TEST(FaceArchives, ExtraArchiveIndex) {
  const struct {
    const char* What;
    std::uint64_t Size;
    std::vector<Bytes> Content;
    int Face;
    std::optional<std::uint64_t> Offset;
  } cases[] = {
      {"no entries", 8000, {{12, Int32Le(0)}, {316, Int32Le(1000)}}, 2000, std::nullopt},
      {"one portrait", 8000, {{12, Int32Le(5)}, {316, Int32Le(1000)}}, 2000, 1000},
      {"nine entries are one portrait",
       8000,
       {{12, Int32Le(9)}, {316, Int32Le(1000)}, {436, Int32Le(1000)}},
       2001,
       std::nullopt},
      {"third of three", 20000, {{12, Int32Le(15)}, {556, Int32Le(7000)}}, 2002, 7000},
      {"fourth of three", 20000, {{12, Int32Le(15)}, {676, Int32Le(7000)}}, 2003, std::nullopt},
      {"record at the start", 8000, {{12, Int32Le(5)}, {316, Int32Le(0)}}, 2000, 0},
      {"record ends at the end", 8000, {{12, Int32Le(5)}, {316, Int32Le(1856)}}, 2000, 1856},
      {"record a byte too long",
       8000,
       {{12, Int32Le(5)}, {316, Int32Le(1857)}},
       2000,
       std::nullopt},
      {"offset -1", 8000, {{12, Int32Le(5)}, {316, Int32Le(-1)}}, 2000, std::nullopt},
      {"offset INT_MIN", 8000, {{12, Int32Le(5)}, {316, Int32Le(INT_MIN)}}, 2000, std::nullopt},
      {"offset INT_MAX", 8000, {{12, Int32Le(5)}, {316, Int32Le(INT_MAX)}}, 2000, std::nullopt},
      {"offset past the end", 8000, {{12, Int32Le(5)}, {316, Int32Le(8000)}}, 2000, std::nullopt},
      {"negative count", 8000, {{12, Int32Le(-5)}, {316, Int32Le(1000)}}, 2000, std::nullopt},
      {"count cut by the end", 14, {{12, {5, 0}}}, 2000, std::nullopt},
      {"index ends before the header", 300, {{12, Int32Le(5)}}, 2000, std::nullopt},
      // Index entry 55 (face 2055) lies at 6916 and has only two of its bytes.
      {"index cut inside an entry",
       6918,
       {{12, Int32Le(5000)}, {316, Int32Le(100)}, {6916, {0x64, 0}}},
       2055,
       std::nullopt},
      {"whole entry before the cut",
       6918,
       {{12, Int32Le(5000)}, {316, Int32Le(100)}, {6796, Int32Le(700)}},
       2054,
       700},
      {"huge count, entry inside",
       8000,
       {{12, Int32Le(INT_MAX)}, {316, Int32Le(1000)}},
       2000,
       1000},
      {"huge count, entry far past the end",
       8000,
       {{12, Int32Le(INT_MAX)}, {316, Int32Le(1000)}},
       100000,
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TempDir dir;
    const auto path = dir.Zeros("GrpAFace.kaldur", c.Size);
    for (const auto& bytes : c.Content) Poke(path, bytes.At, bytes.Value);
    ASSERT_EQ(std::filesystem::file_size(path), c.Size);

    FaceArchives archives;
    archives.Main = ArchiveFile::Open(dir.Zeros("grpfaces.kaldur", kFullMainSize));
    archives.Extra = ArchiveFile::Open(path);
    EXPECT_EQ(SeekFace(c.Face, archives.Extra), c.Offset);
    EXPECT_EQ(LoadFace(c.Face, archives).has_value(), c.Offset.has_value());
  }
}

TEST(FaceArchives, ExtraRecordIsReadFromItsOffset) {
  TempDir dir;
  const auto path = dir.Zeros("GrpAFace.kaldur", 20000);
  PokeInt32(path, 12, 10);
  PokeInt32(path, 316, 9000);
  PokeInt32(path, 436, 1000);
  Poke(path, 1000, Record(0x41));
  Poke(path, 9000, Record(0x42));
  FaceArchives archives;
  archives.Extra = ArchiveFile::Open(path);
  ExpectRecord(LoadFace(2000, archives), 0x42);
  ExpectRecord(LoadFace(2001, archives), 0x41);
}

// The extra archive's count is what the file holds, whatever byte 12 claims: no more portraits
// than the file has room for (a slot and a record each), ending before the first whose record
// is not wholly inside the file. The archives below hold `Held` portraits laid out as the game's
// own (see ExtraArchive), then are damaged as each case says.
TEST(FaceArchives, PositionsCountedFromBothArchives) {
  const struct {
    const char* What;
    bool Main;
    std::optional<std::int32_t> Entries;  // nothing: no extra archive
    int Held;
    std::vector<Bytes> Damage;
    std::optional<std::uint64_t> Size;  // cut or grown to this size
    int Extra;
    int Positions;
  } cases[] = {
      {"no extra archive", true, std::nullopt, 0, {}, std::nullopt, 0, 1541},
      {"fifty entries, ten portraits", true, 50, 10, {}, std::nullopt, 10, 1551},
      {"fifty-four entries", true, 54, 10, {}, std::nullopt, 10, 1551},
      {"four entries", true, 4, 1, {}, std::nullopt, 0, 1541},
      {"negative count", true, -5, 1, {}, std::nullopt, 0, 1541},
      {"count INT_MIN", true, INT_MIN, 1, {}, std::nullopt, 0, 1541},
      {"0x7FFFFFFF, two held", true, INT_MAX, 2, {}, std::nullopt, 2, 1543},
      {"0x7FFFFFFF in 16 bytes", true, INT_MAX, 0, {}, 16, 0, 1541},
      // Slot 2 would lie at 556, where record 0 starts: it reads 0, an offset inside the file.
      {"one portrait more than held", true, 15, 2, {}, std::nullopt, 2, 1543},
      // 316 + 2 * 6264 bytes hold two.
      {"a byte short of the second record", true, 10, 2, {}, 12843, 1, 1542},
      {"last record a byte out", true, 10, 2, {{436, Int32Le(6701)}}, std::nullopt, 1, 1542},
      {"last record ends at the end", true, 10, 2, {{436, Int32Le(6700)}}, std::nullopt, 2, 1543},
      {"second of three at -1", true, 15, 3, {{436, Int32Le(-1)}}, std::nullopt, 1, 1542},
      {"first record at the end", true, 15, 3, {{316, Int32Le(19108)}}, std::nullopt, 0, 1541},
      {"no main archive", false, 50, 10, {}, std::nullopt, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TempDir dir;
    FaceArchives archives;
    if (c.Main) archives.Main = ArchiveFile::Open(dir.Text("grpfaces.kaldur", ""));
    if (c.Entries) {
      const auto extra = testing_files::ExtraArchive(dir, "GrpAFace.kaldur", *c.Entries, c.Held);
      for (const auto& bytes : c.Damage) Poke(extra, bytes.At, bytes.Value);
      if (c.Size) std::filesystem::resize_file(extra, *c.Size);
      archives.Extra = ArchiveFile::Open(extra);
    }
    EXPECT_EQ(ExtraPortraitCount(archives.Extra), c.Extra);
    EXPECT_EQ(ArchivePositionCount(archives), c.Positions);
    // Every portrait counted can be read from the file.
    for (int face = 2000; face < 2000 + c.Extra; ++face)
      EXPECT_TRUE(LoadFace(face, archives).has_value()) << face;
  }
}

TEST(FaceArchives, EmptyHandlesGiveNothing) {
  const FaceArchives archives;
  for (const int face : {0, 1593, 2000}) {
    EXPECT_FALSE(SeekFace(face, archives.For(face)).has_value()) << face;
    EXPECT_FALSE(LoadFace(face, archives).has_value()) << face;
  }
  EXPECT_EQ(ExtraPortraitCount(archives.Extra), 0);
  EXPECT_EQ(ArchivePositionCount(archives), 0);
}

TEST(FaceArchives, ArchivesThatShrinkAfterOpeningGiveNothing) {
  TempDir dir;
  const auto main = dir.Zeros("grpfaces.kaldur", kFullMainSize);
  const auto extra = dir.Zeros("GrpAFace.kaldur", 8000);
  PokeInt32(extra, 12, 5);
  PokeInt32(extra, 316, 1000);
  FaceArchives archives;
  archives.Main = ArchiveFile::Open(main);
  archives.Extra = ArchiveFile::Open(extra);
  ASSERT_TRUE(LoadFace(1593, archives).has_value());
  ASSERT_TRUE(LoadFace(2000, archives).has_value());

  std::filesystem::resize_file(main, 37260 + 6144 * 1540 + 100);
  std::filesystem::resize_file(extra, 3000);
  EXPECT_FALSE(LoadFace(1593, archives).has_value());
  EXPECT_FALSE(LoadFace(2000, archives).has_value());
  ExpectRecord(LoadFace(0, archives), 0);
}

TEST(ArchiveFile, OpensOnlyRegularFiles) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: FIFOs and devices made in the test's folder";
#endif
  TempDir dir;
  const struct {
    const char* What;
    std::filesystem::path Path;
    bool Open;
  } cases[] = {
      {"regular file", dir.Text("file", "0123456789"), true},
      {"empty file", dir.Text("empty", ""), true},
      {"FIFO without a writer", dir.Fifo("fifo"), false},  // must not wait for one
      {"folder", dir.Folder("folder"), false},
      {"missing", dir.Path() / "missing", false},
      {"empty path", std::filesystem::path(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(ArchiveFile::Open(c.Path).IsOpen(), c.Open) << c.What;
}

TEST(ArchiveFile, ReadsOnlyWhatTheFileHolds) {
  TempDir dir;
  const auto path = dir.Text("file", "0123456789");
  ArchiveFile file = ArchiveFile::Open(path);
  ASSERT_EQ(file.Size(), 10u);

  const struct {
    std::uint64_t At;
    std::size_t Length;
    const char* Bytes;  // nullptr: refused
  } cases[] = {
      {0, 4, "0123"},   {6, 4, "6789"},           {7, 4, nullptr},
      {10, 1, nullptr}, {UINT64_MAX, 4, nullptr}, {UINT64_MAX - 1, 4, nullptr},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> out(c.Length, '_');
    const bool read = file.ReadAt(c.At, out);
    EXPECT_EQ(read, c.Bytes != nullptr) << c.At;
    if (read && c.Bytes) {
      EXPECT_EQ(std::string(out.begin(), out.end()), c.Bytes) << c.At;
    }
  }

  const auto numbers = dir.Text("numbers", std::string("\x78\x56\x34\x12\xFE\xFF\xFF\xFF", 8));
  const ArchiveFile numberFile = ArchiveFile::Open(numbers);
  std::int32_t value = 0;
  ASSERT_TRUE(numberFile.ReadInt32At(0, value));
  EXPECT_EQ(value, 0x12345678);
  ASSERT_TRUE(numberFile.ReadInt32At(4, value));
  EXPECT_EQ(value, -2);
  EXPECT_FALSE(numberFile.ReadInt32At(5, value));

  // The handle moves; the file it left is not closed twice and the old handle reads nothing.
  ArchiveFile moved = std::move(file);
  std::vector<std::uint8_t> out(2);
  EXPECT_FALSE(file.ReadAt(0, out));  // NOLINT(bugprone-use-after-move): an empty handle
  EXPECT_TRUE(moved.ReadAt(0, out));
  moved = ArchiveFile::Open(numbers);
  EXPECT_EQ(moved.Size(), 8u);
}

}  // namespace
}  // namespace kaldur::portraits
