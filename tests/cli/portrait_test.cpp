// kaldur-cli portrait on archives written into a temporary folder, its PNG read back by a small
// decoder of the test's own that accepts only what the writer promises: 8-bit RGB, stored
// deflate blocks, no row filters. Also the archives of the demo game folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/sysmacros.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cli_run.h"
#include "demo_faces.h"
#include "image_builder.h"

namespace {

namespace fs = std::filesystem;
using kaldur::demo::DrawnFace;
using kaldur::demo::DrawnFaces;
using kaldur::demo::ExtraArchiveBytes;
using kaldur::demo::FaceRecord;
using kaldur::demo::MainArchiveBytes;
using kaldur::test::Cli;
using kaldur::test::Image;
using kaldur::test::TempFolder;
using Bytes = std::vector<std::uint8_t>;
using Rgb = std::array<std::uint8_t, 3>;

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

std::uint32_t BigEndian32(const Bytes& b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
         std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// The pixels of a 64 × 80 PNG, row by row, as red, green, blue; empty after a failure.
Bytes DecodeRgb(const Bytes& png) {
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 8 || !std::equal(signature.begin(), signature.end(), png.begin())) {
    ADD_FAILURE() << "no PNG signature";
    return {};
  }
  Bytes zlib;
  std::size_t at = 8;
  for (bool ended = false; !ended;) {
    if (png.size() - at < 12 || png.size() - at - 12 < BigEndian32(png, at)) {
      ADD_FAILURE() << "a chunk runs past the end at " << at;
      return {};
    }
    const std::size_t length = BigEndian32(png, at);
    const std::string type(png.begin() + at + 4, png.begin() + at + 8);
    const Bytes data(png.begin() + at + 8, png.begin() + at + 8 + length);
    EXPECT_EQ(BigEndian32(png, at + 8 + length), Crc32(png.data() + at + 4, length + 4)) << type;
    if (type == "IHDR") {
      EXPECT_EQ(data, Bytes({0, 0, 0, 64, 0, 0, 0, 80, 8, 2, 0, 0, 0}));
    }
    if (type == "IDAT") zlib.insert(zlib.end(), data.begin(), data.end());
    ended = type == "IEND";
    at += 12 + length;
  }
  EXPECT_EQ(at, png.size()) << "bytes after IEND";

  if (zlib.size() < 6 || (zlib[0] & 0x0F) != 8 || (zlib[0] << 8 | zlib[1]) % 31 != 0 ||
      (zlib[1] & 0x20) != 0) {
    ADD_FAILURE() << "no zlib header";
    return {};
  }
  Bytes raw;
  at = 2;
  for (bool last = false; !last;) {
    if (zlib.size() - at < 5 || (zlib[at] & 0x06) != 0) {
      ADD_FAILURE() << "not a stored block at " << at;
      return {};
    }
    last = (zlib[at] & 1) != 0;
    const std::size_t length = zlib[at + 1] | zlib[at + 2] << 8;
    EXPECT_EQ(length ^ (zlib[at + 3] | zlib[at + 4] << 8), 0xFFFFu) << "LEN and NLEN";
    if (zlib.size() - at - 5 < length) {
      ADD_FAILURE() << "a stored block runs past the end";
      return {};
    }
    raw.insert(raw.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + length);
    at += 5 + length;
  }
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(zlib.size(), at + 4) << "bytes after the Adler-32";
  if (zlib.size() >= at + 4) {
    EXPECT_EQ(BigEndian32(zlib, at), b << 16 | a) << "Adler-32";
  }

  constexpr std::size_t kRow = 1 + 64 * 3;
  if (raw.size() != 80 * kRow) {
    ADD_FAILURE() << raw.size() << " bytes of image data";
    return {};
  }
  Bytes rgb;
  for (std::size_t row = 0; row < 80; ++row) {
    EXPECT_EQ(raw[row * kRow], 0) << "filter of row " << row;
    rgb.insert(rgb.end(), raw.begin() + row * kRow + 1, raw.begin() + (row + 1) * kRow);
  }
  return rgb;
}

Rgb PngPixel(const Bytes& rgb, int x, int y) {
  const std::size_t at = 3 * std::size_t(y * 64 + x);
  return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

// Pixel x, y of a record as its palette entry (blue, green, red, unused) gives it.
Rgb RecordPixel(const FaceRecord& record, int x, int y) {
  const std::size_t entry = 5120 + 4 * record[y * 64 + x];
  return {record[entry + 2], record[entry + 1], record[entry]};
}

// Makes `dir`/grp with the archives that are not empty.
fs::path Install(const fs::path& dir, const Bytes& main, const Bytes& extra) {
  fs::create_directories(dir / "grp");
  TempFolder writer;  // only for its Write; the files go below `dir`
  if (!main.empty()) fs::rename(writer.Write("main", Image{main}), dir / "grp/grpfaces.kaldur");
  if (!extra.empty()) fs::rename(writer.Write("extra", Image{extra}), dir / "grp/GrpAFace.kaldur");
  return dir;
}

// Faces 0 to 199 in the main archive (196 records), 2000 to 2012 in the extra one.
fs::path DrawnInstall(const fs::path& dir) {
  return Install(dir, MainArchiveBytes(DrawnFaces(0, 200)),
                 ExtraArchiveBytes(DrawnFaces(2000, 2013), 65));
}

Bytes PortraitPng(const fs::path& dir, int face, const fs::path& png) {
  const auto run =
      Cli("portrait " + dir.string() + " " + std::to_string(face) + " -o " + png.string());
  EXPECT_EQ(run.status, 0) << face << ": " << run.err;
  return TempFolder::Read(png);
}

TEST(CliPortrait, WritesTheDrawnFacePixelForPixel) {
  TempFolder folder;
  const auto dir = DrawnInstall(folder.Path() / "game");
  // The first face, one past the first gap (position 130), the last of the main archive, the
  // first and last of the extra one.
  for (const int face : {0, 131, 199, 2000, 2012}) {
    const auto rgb = DecodeRgb(PortraitPng(dir, face, folder.Path() / "face.png"));
    ASSERT_EQ(rgb.size(), 64u * 80 * 3) << face;
    const FaceRecord drawn = DrawnFace(face);
    int wrong = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 64; ++x) wrong += PngPixel(rgb, x, y) != RecordPixel(drawn, x, y);
    EXPECT_EQ(wrong, 0) << "face " << face;
  }
}

TEST(CliPortrait, TakesRedGreenBlueFromThePaletteEntry) {
  FaceRecord record{};
  record[7 * 64 + 5] = 9;  // pixel (5, 7) shows entry 9, every other one entry 0
  const std::uint8_t entry9[] = {10, 20, 30, 0}, entry0[] = {1, 2, 3, 0};
  std::copy_n(entry9, 4, record.begin() + 5156);  // entry 9
  std::copy_n(entry0, 4, record.begin() + 5120);
  TempFolder folder;
  const auto dir = Install(folder.Path() / "game", MainArchiveBytes({{record}}),
                           ExtraArchiveBytes({{record}}, 5));
  for (const int face : {0, 2000}) {
    const auto png = PortraitPng(dir, face, folder.Path() / "face.png");
    const auto rgb = DecodeRgb(png);
    ASSERT_EQ(rgb.size(), 64u * 80 * 3) << face;
    EXPECT_EQ(PngPixel(rgb, 5, 7), Rgb({30, 20, 10})) << face;
    EXPECT_EQ(PngPixel(rgb, 0, 0), Rgb({3, 2, 1})) << face;
    EXPECT_EQ(PngPixel(rgb, 63, 79), Rgb({3, 2, 1})) << face;
    // The header chunk and the end chunk, their CRCs as zlib computes them.
    EXPECT_EQ(Bytes(png.begin() + 8, png.begin() + 33),
              Bytes({0, 0, 0,  13, 'I', 'H', 'D', 'R', 0,    0,    0,    64,  0,
                     0, 0, 80, 8,  2,   0,   0,   0,   0x26, 0xDD, 0xE4, 0x12}));
    EXPECT_EQ(Bytes(png.end() - 12, png.end()),
              Bytes({0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
  }
}

TEST(CliPortrait, RefusesAFaceWithoutPortraitAndWritesNothing) {
  TempFolder folder;
  const auto full = DrawnInstall(folder.Path() / "full");
  const auto extras = DrawnFaces(2000, 2013);
  // Thirteen records, but the entry count says twelve portraits.
  const auto counted = Install(folder.Path() / "counted", {}, ExtraArchiveBytes(extras, 60));
  const auto mainOnly =
      Install(folder.Path() / "main-only", MainArchiveBytes(DrawnFaces(0, 10)), {});
  const struct {
    fs::path dir;
    int face;
    const char* output;
    const char* says;
  } cases[] = {
      {full, 130, "face.png", "face 130"},              // a gap in the numbers
      {full, 1800, "face.png", "face 1800"},            // between the archives
      {full, 200, "face.png", "face 200"},              // past the main archive's end
      {full, 2013, "face.png", "face 2013"},            // past the 13 extra portraits
      {counted, 2012, "face.png", "face 2012"},         // its record is there, not counted
      {mainOnly, 2000, "face.png", "GrpAFace.kaldur"},  // no extra archive
      {folder.Path() / "missing", 0, "face.png", "grpfaces.kaldur"},
      {full, 0, "no-such-folder/face.png", "cannot write"},
  };
  for (const auto& c : cases) {
    const auto output = folder.Path() / c.output;
    const auto run =
        Cli("portrait " + c.dir.string() + " " + std::to_string(c.face) + " -o " + output.string());
    EXPECT_NE(run.status, 0) << c.dir << " " << c.face;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.face << ": " << run.err;
    EXPECT_FALSE(fs::exists(output)) << c.dir << " " << c.face;
  }
  EXPECT_NE(Cli("portrait " + full.string() + " 0").status, 0);  // -o is required
}

// What stands under the -o name: a FIFO or a device is refused at once and left where it is (a
// failed write removes nothing it did not make), a link is replaced rather than written through,
// and the reason a file cannot be written or an archive opened is told.
TEST(CliPortrait, TheOutputNameIsWrittenOrLeftAsItWas) {
  TempFolder folder;
  const auto full = DrawnInstall(folder.Path() / "full");
  const fs::path victim = folder.Path() / "victim";
  const struct {
    const char* Case;
    std::function<void(const fs::path&)> Make;
    bool Written;
    const char* Says;
  } cases[] = {
      {"nothing there", [](const fs::path&) {}, true, "Wrote face 0"},
      {"an old picture", [](const fs::path& p) { std::ofstream(p) << "old"; }, true, "Wrote"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, false, "文件夹"},
#ifndef _WIN32  // Windows folders hold no FIFOs or device nodes, and links need an administrator
      {"a link to another file", [&](const fs::path& p) { fs::create_symlink(victim, p); }, true,
       "Wrote"},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false, "FIFO"},
      {"a device like /dev/full",
       [](const fs::path& p) { ASSERT_EQ(::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 7)), 0); },
       false, "设备"},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const fs::path output = folder.Path() / "face.png";
    fs::remove_all(output);
    { std::ofstream(victim) << "someone else's"; }
    c.Make(output);
    const auto before = fs::symlink_status(output).type();
    const auto run = Cli("portrait " + full.string() + " 0 -o " + output.string());
    EXPECT_EQ(run.status == 0, c.Written) << run.err;
    EXPECT_NE((run.out + run.err).find(c.Says), std::string::npos) << run.out << run.err;
    const std::string kept = "someone else's";
    EXPECT_EQ(TempFolder::Read(victim), Bytes(kept.begin(), kept.end()));
    if (c.Written) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(output)));
      const Bytes png = TempFolder::Read(output);
      ASSERT_GE(png.size(), 4u);
      EXPECT_EQ(Bytes(png.begin(), png.begin() + 4), Bytes({0x89, 'P', 'N', 'G'}));
    } else {
      EXPECT_EQ(fs::symlink_status(output).type(), before) << "left where it was";
    }
  }

#ifndef _WIN32
  // An archive that is a FIFO: told so, without waiting for a writer.
  const fs::path fifoInstall = folder.Path() / "fifo";
  fs::create_directories(fifoInstall / "grp");
  ASSERT_EQ(::mkfifo((fifoInstall / "grp" / "grpfaces.kaldur").c_str(), 0600), 0);
  const auto run =
      Cli("portrait " + fifoInstall.string() + " 0 -o " + (folder.Path() / "fifo.png").string());
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("a FIFO"), std::string::npos) << run.err;
#endif
}

TEST(DemoFaces, DemoFolderHoldsDrawnFacesUpTo699AndThirteenExtraOnes) {
  const fs::path grp = fs::path(KALDUR_DEMO_DIR) / "grp";
  const auto main = TempFolder::Read(grp / "grpfaces.kaldur");
  const auto extra = TempFolder::Read(grp / "GrpAFace.kaldur");
  EXPECT_EQ(main.size(), 4012428u);  // 37260 + 6144 × 647 positions of faces 0..699
  EXPECT_EQ(extra.size(), 81748u);   // 316 + 120 × 13 index, 13 records
  const auto recordAt = [](const Bytes& archive, std::size_t at) {
    FaceRecord record{};
    if (archive.size() >= at + record.size())
      std::copy_n(archive.begin() + at, record.size(), record.begin());
    return record;
  };
  const struct {
    int face;
    std::size_t at;
  } mainCases[] = {{0, 37260}, {131, 835980}, {699, 4006284}};
  for (const auto& c : mainCases) EXPECT_EQ(recordAt(main, c.at), DrawnFace(c.face)) << c.face;

  ASSERT_GE(extra.size(), 1760u);
  EXPECT_EQ(Bytes(extra.begin() + 12, extra.begin() + 16), Bytes({65, 0, 0, 0}));
  const struct {
    int face;
    std::size_t slot, at;
  } extraCases[] = {{2000, 316, 1876}, {2012, 1756, 75604}};
  for (const auto& c : extraCases) {
    const std::size_t stored = extra[c.slot] | extra[c.slot + 1] << 8 | extra[c.slot + 2] << 16 |
                               std::size_t{extra[c.slot + 3]} << 24;
    EXPECT_EQ(stored, c.at) << c.face;
    EXPECT_EQ(recordAt(extra, c.at), DrawnFace(c.face)) << c.face;
  }
}

TEST(DemoFaces, NeighbouringFacesDifferBelowTheirNumbers) {
  const auto faces = DrawnFaces(0, 700);
  ASSERT_EQ(faces.size(), 647u);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    for (int entry = 0; entry < 256; ++entry)
      ASSERT_EQ(faces[i][5120 + 4 * entry + 3], 0) << "position " << i << " entry " << entry;
    if (i == 0) continue;
    int differing = 0;
    for (int y = 16; y < 80; ++y)  // below the number's label
      for (int x = 0; x < 64; ++x)
        differing += RecordPixel(faces[i - 1], x, y) != RecordPixel(faces[i], x, y);
    EXPECT_GT(differing, 64) << "positions " << i - 1 << " and " << i;
  }
}

}  // namespace
