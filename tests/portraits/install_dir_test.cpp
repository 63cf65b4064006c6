// Finding the game's folder and its archives: the archive paths whatever their spelling on
// disk, the one-line settings file, the order of the sources, the registry entry of a Wine
// prefix, and where the chooser opens when nothing is found.

#include "portraits/install_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "portrait_files.h"

namespace kaldur::portraits {
namespace {

namespace fs = std::filesystem;
using testing_files::ScopedEnv;
using testing_files::TempDir;

// Checks the search for the game's folder from its parts up to the whole: archive names matched on
// disk, the settings line read and written, a Wine prefix's user.reg turned into a folder, then
// FindInstallDir choosing between those answers and the start file's surroundings. The
// expectations compare returned paths and bytes with files made in a TempDir, so spelling on disk
// counts as well as existence. The chooser's fallback depends on environment variables instead,
// which ScopedEnv sets for one case and restores afterwards.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ArchivePaths, EveryNameOnTheWayMatchesWhateverItsCase) {
  const struct {
    const char* What;
    std::vector<const char*> Files;
    const char* Main;
    const char* Extra;
    // Follows the main archive alone: true without the extra one, false when only the extra one is
    // there.
    bool Holds;
  } cases[] = {
      {"as named",
       {"grp/grpfaces.kaldur", "grp/GrpAFace.kaldur"},
       "grp/grpfaces.kaldur",
       "grp/GrpAFace.kaldur",
       true},
      {"other spellings",
       {"GRP/GrpFaces.kaldur", "GRP/grpaface.KALDUR"},
       "GRP/GrpFaces.kaldur",
       "GRP/grpaface.KALDUR",
       true},
      {"the exact spelling first",
       {"grp/GRPFACES.KALDUR", "grp/grpfaces.kaldur"},
       "grp/grpfaces.kaldur",
       "grp/GrpAFace.kaldur",
       true},
      {"main archive only",
       {"Grp/GRPFACES.kaldur"},
       "Grp/GRPFACES.kaldur",
       "Grp/GrpAFace.kaldur",
       true},
      {"extra archive only",
       {"GRP/GRPAFACE.KALDUR"},
       "GRP/grpfaces.kaldur",
       "GRP/GRPAFACE.KALDUR",
       false},
      {"nothing", {}, "grp/grpfaces.kaldur", "grp/GrpAFace.kaldur", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // A new folder for each case, since a spelling left over from the case before could be matched
    // instead.
    TempDir dir;
    for (const char* file : c.Files) dir.Text(file, "x");
    const ArchivePaths paths = ArchivePathsOf(dir.Path());
    // Path equality is by spelling, so a result that merely opens the same file on a
    // case-insensitive disk would still fail.
    EXPECT_EQ(paths.Main, dir.Path() / c.Main);
    EXPECT_EQ(paths.Extra, dir.Path() / c.Extra);
    EXPECT_EQ(HoldsArchives(dir.Path()), c.Holds);
  }
}

// The name matches exactly here, so finding an entry is not enough: it must also not be a
// directory.
TEST(ArchivePaths, AFolderNamedLikeTheMainArchiveIsNotIt) {
  TempDir dir;
  dir.Folder("grp/grpfaces.kaldur");
  EXPECT_FALSE(HoldsArchives(dir.Path()));
}

// The limit counts bytes, not characters, and a UTF-8 character that does not fit whole is
// dropped. After 253 letters, "é" takes bytes 254 and 255, so the cut would leave half of it and
// 253 bytes remain. After 252 letters it ends exactly at 254 and stays.
TEST(SettingsFile, ReadsTheFirstLineUpTo254Bytes) {
  const std::string a252(252, 'a');
  const std::string a253(253, 'a');
  const std::string a254(254, 'a');
  const struct {
    const char* What;
    // A leading byte-order mark does not count towards the limit: with its 3 bytes, 254 letters
    // and a "b", all 254 letters come back and only the "b" is lost.
    std::string Content;
    std::string Folder;
  } cases[] = {
      {"one line", "/games/kaldur", "/games/kaldur"},
      {"the first of two", "/games/kaldur\n/second\n", "/games/kaldur"},
      {"Windows line break", "/games/kaldur\r\n", "/games/kaldur"},
      {"UTF-8", "/游戏/卡尔杜尔 TC\n", "/游戏/卡尔杜尔 TC"},
      {"blank first line", "\n/games/kaldur", ""},
      {"empty", "", ""},
      {"too long", std::string(300, 'a'), a254},
      {"254 bytes then the line break", a254 + "\r\n", a254},
      {"a character ending at byte 254", a252 + "é", a252 + "é"},
      {"a two-byte character across the cut", a253 + "é/", a253},
      {"a three-byte character across the cut", a252 + "游", a252},
      {"a byte-order mark before it", "\xEF\xBB\xBF/games/kaldur\r\n", "/games/kaldur"},
      {"a byte-order mark and 254 bytes", "\xEF\xBB\xBF" + a254 + "b", a254},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TempDir dir;
    EXPECT_EQ(ReadSettingsFile(dir.Text("kalduredit.ini", c.Content)), c.Folder);
  }
}

// A missing file, a directory and a FIFO give the same empty string as an empty file, so a caller
// needs only one check to move on to the next source.
TEST(SettingsFile, NothingToReadIsAnEmptyFolder) {
  TempDir dir;
  EXPECT_EQ(ReadSettingsFile(dir.Path() / "missing.ini"), "");
  EXPECT_EQ(ReadSettingsFile(dir.Folder("folder.ini")), "");
  // A plain blocking open would wait here for a writer, so a regression shows as a hanging test,
  // not as a failed expectation.
  EXPECT_EQ(ReadSettingsFile(dir.Fifo("fifo.ini")), "");  // returns without a writer
}

TEST(SettingsFile, WritesTheFolderWithoutALineBreak) {
  TempDir dir;
  const fs::path file = dir.Path() / "kalduredit.ini";
  // The longer folder goes first so that a second write which did not shorten the file would leave
  // its tail behind, to be seen in the byte comparison below.
  ASSERT_TRUE(WriteSettingsFile(file, "/游戏/a much longer first folder"));
  ASSERT_TRUE(WriteSettingsFile(file, "/games/卡尔"));
  EXPECT_EQ(ReadBytes(file), "/games/卡尔");
  EXPECT_EQ(ReadSettingsFile(file), "/games/卡尔");

  // The parent folder is not created for the caller; the write reports failure.
  EXPECT_FALSE(WriteSettingsFile(dir.Path() / "missing" / "kalduredit.ini", "/games"));
}

// The chooser's "确  定" writes the settings file wherever it is: what stands under its name may
// neither hold up the editor nor have another file written through it.
TEST(SettingsFile, WritingNeverWaitsNorFollowsALink) {
  TempDir dir;
  const auto victim = dir.Text("victim", "someone else's");
  const fs::path link = dir.Path() / "link.ini";
  fs::create_symlink(victim, link);
  // The link itself is replaced by a regular file. Success alone would not show this, as writing
  // through the link succeeds too, hence the checks of both contents and of the link's type.
  EXPECT_TRUE(WriteSettingsFile(link, "/games/kaldur"));
  EXPECT_EQ(ReadBytes(victim), "someone else's");
  EXPECT_EQ(ReadBytes(link), "/games/kaldur");
  EXPECT_FALSE(fs::is_symlink(link));

  const fs::path fifo = dir.Fifo("fifo.ini");
  // Unlike the link, a FIFO is refused and left in place.
  EXPECT_FALSE(WriteSettingsFile(fifo, "/games/kaldur"));  // returns without a reader
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(FindInstallDir, TakesTheFirstSourceThatGivesAFolder) {
  // One folder serves all cases, as the search only reads it.
  TempDir dir;
  const fs::path game = dir.Path() / "game";
  dir.Text("game/GRP/GrpFaces.kaldur", "x");
  const fs::path other = dir.Path() / "other game";
  dir.Text("other game/grp/grpfaces.kaldur", "x");
  const auto settings = dir.Text("full.ini", other.string() + "\n");
  const auto withBom = dir.Text("bom.ini", "\xEF\xBB\xBF" + other.string() + "\r\n");
  const auto empty = dir.Text("empty.ini", "");
  const auto blank = dir.Text("blank.ini", "\r\n");
  const auto missing = dir.Path() / "missing.ini";
  // The start file's own folder and the one above it are tried, no further: from game/saves the
  // search reaches game, from game/saves/old it stops at game/saves and finds nothing.
  const auto inGame = dir.Text("game/Save001.kaldur", "");
  const auto below = dir.Text("game/saves/Save002.kaldur", "");
  const auto twoBelow = dir.Text("game/saves/old/Save003.kaldur", "");
  const auto elsewhere = dir.Text("other/Save004.kaldur", "");

  const struct {
    const char* What;
    // In order of precedence: registry folder, settings file, start file. The registry case names
    // a folder where no archives were made and is still taken, so that source is not checked for
    // them.
    InstallSources Sources;
    std::optional<fs::path> Dir;
    // Compared only when a folder is found; the {} in the other rows is a filler.
    InstallSource Source;
  } cases[] = {
      {"registry",
       {fs::path("/from/registry"), settings, inGame},
       "/from/registry",
       InstallSource::Registry},
      {"settings file",
       {std::nullopt, settings, inGame},
       other,
       InstallSource::SettingsFile},
      {"settings file with a byte-order mark",
       {std::nullopt, withBom, inGame},
       other,
       InstallSource::SettingsFile},
      {"empty settings file", {std::nullopt, empty, inGame}, game, InstallSource::BesideFile},
      {"blank settings file", {std::nullopt, blank, below}, game, InstallSource::BesideFile},
      {"no settings file", {std::nullopt, missing, inGame}, game, InstallSource::BesideFile},
      {"two folders up", {std::nullopt, missing, twoBelow}, std::nullopt, {}},
      {"no archives there", {std::nullopt, missing, elsewhere}, std::nullopt, {}},
      {"no start file", {std::nullopt, missing, fs::path()}, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Stays unset in every case, even when nothing is found: a missing, empty or blank settings
    // file names no folder, so there is nothing to report.
    std::optional<fs::path> unusable;
    const auto found = FindInstallDir(c.Sources, &unusable);
    // Must be fatal, because *c.Dir is dereferenced below once a folder was found.
    ASSERT_EQ(found.has_value(), c.Dir.has_value());
    if (found) {
      EXPECT_EQ(found->Dir, *c.Dir);
      EXPECT_EQ(found->Source, c.Source);
    }
    EXPECT_FALSE(unusable);
  }
}

// A settings file naming a folder that does not hold the archives gives no folder: the folder is
// told, to be reported, and the folder beside the start file is tried as if there were no file.
TEST(FindInstallDir, ASettingsFileWithoutArchivesLetsTheNextSourceAnswer) {
  TempDir dir;
  const fs::path game = dir.Path() / "game";
  dir.Text("game/grp/grpfaces.kaldur", "x");
  const auto start = dir.Text("game/Save001.kaldur", "");
  // Joined piece by piece because a NUL inside a literal would end the string there. The whole
  // text is expected back in the report, not just "/games".
  const auto nul = std::string("/games") + '\0' + game.string();
  const struct {
    const char* What;
    std::string Content;
    // The folder as read from the file, so already without a byte-order mark and cut to
    // kSettingsLineLimit.
    std::string Reported;
  } cases[] = {
      {"a folder without archives", (dir.Path() / "empty").string(),
       (dir.Path() / "empty").string()},
      {"the root folder", "/", "/"},
      {"a NUL inside", nul, nul},
      {"10,000 characters", std::string(10000, 'a'), std::string(kSettingsLineLimit, 'a')},
      {"a byte-order mark and a folder without archives", "\xEF\xBB\xBF/nowhere", "/nowhere"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const auto settings = dir.Text("kalduredit.ini", c.Content);
    // The report must not depend on the fallback: it is the same whether the start file then
    // supplies a folder or the search ends with none.
    for (const bool withStart : {true, false}) {
      std::optional<fs::path> unusable;
      const auto found =
          FindInstallDir({std::nullopt, settings, withStart ? start : fs::path()}, &unusable);
      EXPECT_EQ(unusable, fs::path(c.Reported));
      ASSERT_EQ(found.has_value(), withStart);
      if (found) {
        EXPECT_EQ(found->Dir, game);
        EXPECT_EQ(found->Source, InstallSource::BesideFile);
      }
    }
  }
}

TEST(WineInstallDir, TheRegistryEntryMappedIntoThePrefix) {
  const std::string fixture = ReadBytes(fs::path(KALDUR_PORTRAIT_FIXTURES) / "user.reg");
  // ReadBytes gives an empty string for a file it cannot open; stopping here tells a missing
  // fixture apart from a parsing failure.
  ASSERT_FALSE(fixture.empty());
  // Four backslashes in this literal are two in the file, which is how user.reg writes a single
  // one.
  const std::string header =
      "WINE REGISTRY Version 2\n\n[Software\\\\Brannic\\\\Kaldur TC\\\\Install] 1\n";
  const struct {
    const char* What;
    std::optional<std::string> UserReg;  // nothing: no user.reg
    std::optional<const char*> Dir;      // below the prefix
  } cases[] = {
      {"as Wine wrote it", fixture, "drive_c/Games/Kaldur TC"},
      {"other spelling", header + "\"installinfo\"=\"c:\\\\GAMES\\\\kaldur tc\"\n",
       "drive_c/Games/Kaldur TC"},
      {"no user.reg", std::nullopt, std::nullopt},
      {"no such key",
       "WINE REGISTRY Version 2\n\n"
       "[Software\\\\Brannic\\\\Other] 1\n"
       "\"InstallInfo\"=\"C:\\\\Games\"\n",
       std::nullopt},
      {"empty value", header + "\"InstallInfo\"=\"\"\n", std::nullopt},
      {"not a string", header + "\"InstallInfo\"=dword:00000001\n", std::nullopt},
      {"no drive letter", header + "\"InstallInfo\"=\"\\\\\\\\server\\\\share\"\n", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TempDir prefix;
    // Only folders are made, no archive, so the entry is mapped without looking for archives.
    // Their spelling here is what "c:\GAMES\kaldur tc" must come back as. There is no dosdevices
    // folder, so C: has to resolve to drive_c.
    prefix.Folder("drive_c/Games/Kaldur TC/GRP");
    if (c.UserReg) prefix.Text("user.reg", *c.UserReg);
    const auto dir = WineInstallDir(prefix.Path());
    ASSERT_EQ(dir.has_value(), c.Dir.has_value());
    if (dir) {
      EXPECT_EQ(*dir, prefix.Path() / *c.Dir);
    }
  }
}

TEST(WineInstallDir, AUserRegThatIsAFolderGivesNothing) {
  TempDir prefix;
  prefix.Folder("user.reg");
  EXPECT_FALSE(WineInstallDir(prefix.Path()).has_value());
}

TEST(WineInstallDir, LeadsToTheArchives) {
  TempDir prefix;
  prefix.Text("user.reg", ReadBytes(fs::path(KALDUR_PORTRAIT_FIXTURES) / "user.reg"));
  prefix.Text("drive_c/Games/Kaldur TC/GRP/GrpFaces.kaldur", "x");
  // The whole chain from registry text to archive. The second argument is left out, as a caller
  // may do when it does not want the unusable folder reported.
  const auto found =
      FindInstallDir({WineInstallDir(prefix.Path()), prefix.Path() / "none.ini", {}});
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->Source, InstallSource::Registry);
  EXPECT_EQ(ArchivePathsOf(found->Dir).Main,
            prefix.Path() / "drive_c/Games/Kaldur TC/GRP/GrpFaces.kaldur");
}

// $WINEPREFIX, once set, decides alone: if it lacks drive_c the answer is the home folder, even
// when ~/.wine has one. With neither variable set the result is an empty path.
TEST(ChooserStartFolder, ThePrefixDriveCElseHome) {
  const struct {
    const char* What;
    std::vector<const char*> Folders;  // made below the test's folder
    const char* WinePrefix;            // below the test's folder; nullptr: not set
    const char* Home;                  // below the test's folder; nullptr: not set
    const char* Start;                 // below the test's folder; nullptr: none
  } cases[] = {
      {"$WINEPREFIX with drive_c, before ~/.wine",
       {"prefix/drive_c", "home/.wine/drive_c"},
       "prefix",
       "home",
       "prefix/drive_c"},
      {"~/.wine with drive_c", {"home/.wine/drive_c"}, nullptr, "home", "home/.wine/drive_c"},
      {"neither: home", {"home"}, nullptr, "home", "home"},
      {"~/.wine without drive_c: home", {"home/.wine"}, nullptr, "home", "home"},
      // The prefix is the one Wine and the registry search use; ~/.wine is not tried instead.
      {"$WINEPREFIX without drive_c: home",
       {"prefix", "home/.wine/drive_c"},
       "prefix",
       "home",
       "home"},
      {"drive_c only on $WINEPREFIX, no home",
       {"prefix/drive_c"},
       "prefix",
       nullptr,
       "prefix/drive_c"},
      {"no home, no prefix", {}, nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TempDir dir;
    for (const char* folder : c.Folders) dir.Folder(folder);
    const auto below = [&](const char* name) { return (dir.Path() / name).string(); };
    // nullptr removes the variable, so the prefix or home of whoever runs the tests cannot leak
    // into a case. The temporary string lives until the constructor has finished, by which time
    // the environment holds its own copy.
    const ScopedEnv prefix("WINEPREFIX", c.WinePrefix ? below(c.WinePrefix).c_str() : nullptr);
    const ScopedEnv home("HOME", c.Home ? below(c.Home).c_str() : nullptr);
    EXPECT_EQ(ChooserStartFolder(), c.Start ? dir.Path() / c.Start : fs::path());
  }
}

}  // namespace
}  // namespace kaldur::portraits
