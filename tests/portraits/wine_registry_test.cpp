// The game's registry entry in a Wine prefix: user.reg as Wine writes it (the fixture was made
// by `wine reg add`), and Windows paths mapped into the prefix's drive folders.

#include "portraits/wine_registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace kaldur::portraits {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKey = "Software\\Brannic\\Kaldur TC\\Install";

std::string Fixture() {
  std::ifstream in(fs::path(KALDUR_PORTRAIT_FIXTURES) / "user.reg", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(UserReg, ReadsStringValuesAsWineWritesThem) {
  const std::string reg = Fixture();
  ASSERT_FALSE(reg.empty());
  const struct {
    const char* Key;
    const char* Name;
    std::optional<std::string> Value;
  } cases[] = {
      {kKey, "InstallInfo", "C:\\Games\\Kaldur TC\\"},
      {"software\\BRANNIC\\kaldur tc\\install", "installinfo", "C:\\Games\\Kaldur TC\\"},
      {kKey, "Other", "D:\\游戏\\卡尔杜尔 \"引号\""},  // \x escapes and quotes
      {kKey, "Expand", "%ProgramFiles%\\Kaldur"},      // str(2): kept unexpanded
      {kKey, "Search Page", std::nullopt},             // a value of another key
      {"Software\\Microsoft\\Internet Explorer\\Main", "Search Page", "https://www.google.com"},
      {"Software\\Brannic\\Kaldur TC", "InstallInfo", std::nullopt},  // the parent key
      {kKey, "Missing", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadUserRegString(reg, c.Key, c.Name), c.Value) << c.Key << " " << c.Name;
}

TEST(UserReg, UndoesEveryEscapeAndRefusesOtherTypes) {
  const std::string reg =
      "[Software\\\\Brannic\\\\Kaldur TC\\\\Install] 1\r\n"
      "\"Dword\"=dword:00000001\r\n"
      "\"Lines\"=\"a\\nb\\tc\\\\d\\101\\x41\\x1f600\"\r\n"
      "\"Pair\"=\"\\xd83d\\xde00\"\r\n"
      "\"Open\"=\"no end\r\n";
  const struct {
    const char* Name;
    std::optional<std::string> Value;
  } cases[] = {
      {"Dword", std::nullopt},
      {"Lines",
       "a\nb\tc\\dAA\xE1\xBD\xA0"
       "0"},                         // \x takes four digits at most: U+1F60 then "0"
      {"Pair", "\xF0\x9F\x98\x80"},  // a surrogate pair becomes one character
      {"Open", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadUserRegString(reg, kKey, c.Name), c.Value) << c.Name;
}

class PrefixPathTest : public testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "Linux only: a Wine prefix seen from Linux, its drives symbolic links";
#endif
    prefix_ = fs::temp_directory_path() / ("kaldur-prefix-" + std::to_string(::getpid()));
    fs::remove_all(prefix_);
    fs::create_directories(prefix_ / "drive_c" / "Games" / "Kaldur TC" / "GRP");
    std::ofstream(prefix_ / "drive_c" / "Games" / "Kaldur TC" / "GRP" / "GrpFaces.kaldur") << "x";
    fs::create_directories(prefix_ / "elsewhere" / "Kaldur");
    fs::create_directories(prefix_ / "dosdevices");
    fs::create_directory_symlink("../drive_c", prefix_ / "dosdevices" / "c:");
    fs::create_directory_symlink("../elsewhere", prefix_ / "dosdevices" / "d:");
  }
  void TearDown() override { fs::remove_all(prefix_); }

  fs::path prefix_;
};

TEST_F(PrefixPathTest, MapsDrivesAndMatchesPartsWithoutRegardToCase) {
  const struct {
    std::string Windows;
    std::optional<fs::path> Path;  // relative to the prefix
  } cases[] = {
      {"C:\\Games\\Kaldur TC\\", fs::path("dosdevices/c:/Games/Kaldur TC")},
      {"c:\\games\\KALDUR tc\\grp\\grpfaces.kaldur",
       fs::path("dosdevices/c:/Games/Kaldur TC/GRP/GrpFaces.kaldur")},
      {"D:\\kaldur", fs::path("dosdevices/d:/Kaldur")},
      {"C:\\Games\\Missing\\", fs::path("dosdevices/c:/Games/Missing")},
      {"\\\\server\\share", std::nullopt},
      {"relative\\path", std::nullopt},
      // "." and ".." are resolved in the text, never above the drive
      {"C:\\Games\\.\\Kaldur TC\\..\\Kaldur TC", fs::path("dosdevices/c:/Games/Kaldur TC")},
      {"C:\\..\\..\\..\\Games", fs::path("dosdevices/c:/Games")},
      {"D:\\..\\c:\\Games", fs::path("dosdevices/d:/c:/Games")},
      {"C:\\" + std::string(257, 'a'), fs::path("dosdevices/c:/" + std::string(257, 'a'))},
      {"C:\\" + std::string(258, 'a'), std::nullopt},  // longer than Windows allows
      // a NUL would end the path at "..", out of the drive (found by the user.reg fuzzer)
      {std::string("C:..\0\0\\t", 8), std::nullopt},
      {std::string("C:\\Games\\..\0x", 13), std::nullopt},
  };
  for (const auto& c : cases) {
    const auto path = PrefixPath(prefix_, c.Windows);
    ASSERT_EQ(path.has_value(), c.Path.has_value()) << c.Windows;
    if (path) {
      EXPECT_EQ(*path, prefix_ / *c.Path) << c.Windows;
    }
  }
  EXPECT_TRUE(fs::exists(*PrefixPath(prefix_, "c:\\games\\KALDUR tc\\grp\\grpfaces.kaldur")));
}

TEST_F(PrefixPathTest, DriveCWithoutDosDevicesIsTheDriveFolder) {
  fs::remove(prefix_ / "dosdevices" / "c:");
  EXPECT_EQ(PrefixPath(prefix_, "C:\\Games"), prefix_ / "drive_c" / "Games");
}

}  // namespace
}  // namespace kaldur::portraits
