/*
 * Saves game files through WriteGameFile and compares the bytes on disk with literal offsets, so a
 * mistake shared by reader and writer still shows. The usual path is an image built in memory,
 * written to a temporary folder, read into a GameState, edited there and saved; the file, its .bak
 * copy and the original bytes are then compared. Loaded carries one case along that path and must
 * read the file before Save() can write the state back. Where a save is refused, the checks turn
 * to the message and to what is left on disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "image_builder.h"
#include "model/file_layout.h"
#include "model/game_file.h"

namespace kaldur {
namespace {

using test::DifferingOffsets;
using test::Image;
using test::TempFolder;

// A random image whose scenario field-army records are valid, sorted and distinct, as the
// writer would leave them, so that an unedited round trip must give the same bytes.
Image RoundTripImage(std::size_t size, uint32_t seed, bool scenario) {
  // Bytes outside the five records stay random, so a field written to a wrong place is very likely
  // to show as a difference.
  Image image = Image::Random(size, seed);
  if (scenario) {
    const uint16_t keys[] = {4, 17, 650, 0xFFFF, 0xFFFF};
    for (int r = 0; r < 5; ++r) {
      image.U16(68615 + 16 * r + 2, keys[r]);
      // An empty record must already hold city 255 and zero gold and food, because the writer puts
      // those values there and random ones would break the round trip. Bytes 0, 1 and 13 to 15 of
      // the record stay random, so the writer has to carry them over.
      if (keys[r] == 0xFFFF)
        image.U8(68615 + 16 * r + 4, 255).U32(68615 + 16 * r + 5, 0).U32(68615 + 16 * r + 9, 0);
    }
  }
  return image;
}

// A zeroed scenario whose five field-army records are empty (a zero key would name person 0).
Image EmptyScenario() {
  Image image = Image::Scenario();
  // Only the keys are set. The city bytes stay 0 here, and a save turns them into 255 for records
  // without an army.
  for (int r = 0; r < 5; ++r) image.U16(68615 + 16 * r + 2, 0xFFFF);
  return image;
}

// One file on disk with the state read from it. Members are initialised in the order they are
// declared, so `folder` must stay before `file`, whose initialiser writes into it.
struct Loaded {
  TempFolder folder;
  std::filesystem::path file;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  std::vector<uint8_t> original;

  Loaded(const std::string& name, const Image& image)
      : file(folder.Write(name, image)), original(image.Bytes) {
    // ASSERT_TRUE returns from its function and cannot be used in a constructor, so a failed read
    // is reported and the test body still runs.
    const auto r = ReadGameFile(*state, file, FileKindOf(name));
    EXPECT_TRUE(r.Ok) << r.Message;
  }
  WriteResult Save(WriteOptions options = {}) {
    return WriteGameFile(*state, file, FileKindOf(file.string()), options);
  }
  // Now() and Backup() read the disk at each call; a result kept from before Save() is the old
  // content.
  std::vector<uint8_t> Now() const { return TempFolder::Read(file); }
  std::vector<uint8_t> Backup() const { return TempFolder::Read(file.string() + ".bak"); }
};

// The cases are both save sizes, a scenario of exactly the layout's length and one with 8905 bytes
// after it, which must come through unchanged.
TEST(Writer, UneditedRoundTripGivesIdenticalBytes) {
  const struct {
    const char* name;
    std::size_t size;
  } cases[] = {{"Save001.kaldur", 279248},
               {"Save002.kaldur", 281389},
               {"Sce001.kaldur", 71095},
               {"Sce002.kaldur", 80000}};
  for (const auto& c : cases) {
    Loaded f(c.name, RoundTripImage(c.size, static_cast<uint32_t>(c.size),
                                    FileKindOf(c.name) == FileKind::Scenario));
    const auto result = f.Save();
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(f.Now(), f.original) << c.name;
    EXPECT_EQ(f.Backup(), f.original) << c.name;
  }
}

TEST(Writer, EditsChangeOnlyTheEditedFieldsBytes) {
  const struct {
    const char* name;
    std::function<void(GameState&)> edit;
    // An offset is table start + index * record length + field offset: War[17] is 59677 + 17 * 87
    // + 38 = 61194. From person 650 on, records are 285 bytes long and begin after 650 * 87 =
    // 56550 bytes, so person 700 is number 50 there. An empty list means the edit must leave no
    // trace in the file.
    std::vector<std::size_t> bytes;  // literal offsets in the file that may change
  } cases[] = {
      {"Save001.kaldur", [](GameState& s) { s.Person.War[17] = 300; }, {59677 + 17 * 87 + 38}},
      {"Save001.kaldur",
       [](GameState& s) { s.Person.Leadership[760] = 1; },
       {}},  // special persons have no abilities
      {"Save001.kaldur",
       [](GameState& s) { s.City.Gold[3] = 0x11223344; },
       {49718 + 3 * 184 + 7, 49718 + 3 * 184 + 8, 49718 + 3 * 184 + 9, 49718 + 3 * 184 + 10}},
      {"Save002.kaldur", [](GameState& s) { s.Person.Intimacy[5] ^= 0xFF; }, {273140 + 1465 + 5}},
      {"Save002.kaldur", [](GameState& s) { s.PlayerState.ElapsedEighths ^= 0x0F; }, {75 + 824}},
      {"Save001.kaldur",
       [](GameState& s) { s.PlayerState.StartYear ^= 1; },
       {}},  // a save's start date is never written
      {"Save001.kaldur",
       [](GameState& s) { s.Person.Surname[700][4] ^= 0xFF; },
       {59677 + 56550 + 50 * 285 + 106 + 4}},
      {"Sce001.kaldur", [](GameState& s) { s.PlayerState.StartDay ^= 0xFF; }, {21}},
      {"Sce001.kaldur",
       [](GameState& s) {
         // Neither field is written to a scenario. ElapsedEighths does reach a save, as the case
         // with offset 75 + 824 shows.
         s.PlayerState.ElapsedEighths ^= 0xFF;
         s.Person.Health[0] ^= 1;
       },
       {}},
      {"Sce001.kaldur",
       [](GameState& s) {
         // The XOR flips a bit in both bytes, so both offsets must differ. The value for unit 1050
         // must not reach the bytes after unit 1049, which begin at 9682 + 1050 * 11 = 21232.
         s.Unit.Soldiers[1049] ^= 0x0101;
         s.Unit.Soldiers[1050] = 1;
       },
       {9682 + 1049 * 11 + 5, 9682 + 1049 * 11 + 6}},
  };
  for (const auto& c : cases) {
    const bool scenario = FileKindOf(c.name) == FileKind::Scenario;
    // The fixed seed matters for edits that assign instead of flipping bits: War[17] = 300 is
    // stored as 44 and counts as a change only if the byte was not 44 before.
    Loaded f(c.name,
             RoundTripImage(
                 scenario ? 71095 : (std::string(c.name) == "Save002.kaldur" ? 281389 : 279248), 99,
                 scenario));
    c.edit(*f.state);
    ASSERT_TRUE(f.Save().Ok);
    // The backup holds the bytes from before this save, so the difference is just what the writer
    // altered.
    const auto changed = DifferingOffsets(f.Backup(), f.Now());
    // A listed byte may stay the same as long as some byte changed; the loop below rejects the
    // opposite, a changed byte that is not listed.
    EXPECT_EQ(changed.empty(), c.bytes.empty())
        << c.name << ": an edit of a held field must reach the file";
    for (const auto at : changed)
      EXPECT_NE(std::find(c.bytes.begin(), c.bytes.end(), at), c.bytes.end())
          << c.name << ": byte " << at << " changed";
    EXPECT_EQ(f.Now().size(), f.original.size());
  }
}

TEST(Writer, AbilitiesAreWrittenAsTheirLowByte) {
  Loaded f("Save001.kaldur", Image::SaveA());
  // 300 is 0x012C, so the file gets 0x2C, which is 44.
  f.state->Person.Leadership[3] = 300;
  ASSERT_TRUE(f.Save().Ok);
  EXPECT_EQ(f.Now()[59677 + 3 * 87 + 37], 44);
  EXPECT_EQ(f.state->Person.Leadership[3], 300);  // memory keeps the whole value
}

// Seven armies do not fit into five records: in person order they are 1, 2, 3, 4, 7, 8 and 9, so 8
// and 9 are left out of the file.
TEST(Writer, ScenarioFieldArmiesGoOutInPersonOrderWithEmptyRecordsLast) {
  const struct {
    std::vector<int> leaders;
    std::vector<uint16_t> keys;  // the five keys written
  } cases[] = {
      {{300, 2, 5}, {2, 5, 300, 0xFFFF, 0xFFFF}},
      {{9, 1, 8, 3, 7, 2, 4}, {1, 2, 3, 4, 7}},  // seven armies: the first five in person order
      {{}, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
  };
  for (const auto& c : cases) {
    Loaded f("Sce001.kaldur", EmptyScenario());
    for (const int p : c.leaders) {
      // An army sits in the slot of its leader's number, so the order of the list has no effect.
      // City, gold and food derive from p and show whose data a record carries: person 300 gives
      // city 0, gold 1300 and food 2300.
      f.state->FieldArmy.Leader[p] = static_cast<int16_t>(p);
      f.state->FieldArmy.City[p] = static_cast<uint8_t>(p % 50);
      f.state->FieldArmy.Gold[p] = 1000u + p;
      f.state->FieldArmy.Food[p] = 2000u + p;
    }
    ASSERT_TRUE(f.Save().Ok);
    Image written{f.Now()};
    for (int r = 0; r < 5; ++r) {
      const std::size_t record = 68615 + 16 * r;
      const uint16_t key = c.keys[r];
      EXPECT_EQ(written.At16(record + 2), key) << "record " << r;
      EXPECT_EQ(written.At8(record + 4), key == 0xFFFF ? 255 : key % 50);
      EXPECT_EQ(written.At32(record + 5), key == 0xFFFF ? 0u : 1000u + key);
      EXPECT_EQ(written.At32(record + 9), key == 0xFFFF ? 0u : 2000u + key);
      EXPECT_EQ(written.At8(record + 0), 0);  // unread bytes stay
    }
  }
}

TEST(Writer, DuplicateScenarioKeysComeOutAsOneRecord) {
  Image image = Image::Scenario();
  // Both 40s name the same person and become one record, and 900 is beyond the 832 persons and is
  // dropped. What remains is 3 and 40, followed by three empty records.
  const uint16_t keys[] = {40, 3, 40, 0xFFFF, 900};
  for (int r = 0; r < 5; ++r) image.U16(68615 + 16 * r + 2, keys[r]);
  Loaded f("Sce001.kaldur", image);
  ASSERT_TRUE(f.Save().Ok);
  Image written{f.Now()};
  EXPECT_EQ(written.At16(68615 + 2), 3);
  EXPECT_EQ(written.At16(68615 + 16 + 2), 40);
  for (int r = 2; r < 5; ++r) EXPECT_EQ(written.At16(68615 + 16 * r + 2), 0xFFFF);
}

TEST(Writer, SpyBlockIsFilledOnlyOnRequest) {
  for (const bool larger : {false, true}) {
    // The larger save has the block 1465 bytes later, at 275776.
    const std::size_t start = 274311 + (larger ? 1465 : 0);
    Loaded plain(larger ? "Save002.kaldur" : "Save001.kaldur",
                 larger ? Image::SaveB() : Image::SaveA());
    ASSERT_TRUE(plain.Save().Ok);
    EXPECT_EQ(plain.Now(), plain.original);

    Loaded spies(larger ? "Save002.kaldur" : "Save001.kaldur",
                 larger ? Image::SaveB() : Image::SaveA());
    ASSERT_TRUE(spies.Save({.SpiesEverywhere = true}).Ok);
    const auto now = spies.Now();
    const auto changed = DifferingOffsets(spies.original, now);
    // This count must stop the test when it fails, as front() on an empty vector is undefined. It
    // also needs images whose 100 bytes there are not already 3 or 255.
    ASSERT_EQ(changed.size(), 100u);
    EXPECT_EQ(changed.front(), start);
    for (int i = 0; i < 50; ++i) {
      EXPECT_EQ(now[start + i], 3);
      EXPECT_EQ(now[start + 50 + i], 255);
    }
  }
}

// Reading accepts lengths that writing refuses: one byte short of a save, a length that is neither
// save size, and one byte short of the scenario layout. The message must give the length found.
TEST(Writer, RefusesFilesItCannotWriteSafely) {
  const struct {
    const char* name;
    std::size_t size;
    const char* says;
  } cases[] = {
      {"Save001.kaldur", 279247, "279247"},
      {"Save001.kaldur", 300000, "300000"},
      {"Sce001.kaldur", 71094, "71094"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const auto file = folder.Write(c.name, Image::Random(c.size, 5));
    auto state = std::make_unique<GameState>();
    ASSERT_TRUE(ReadGameFile(*state, file, FileKindOf(c.name)).Ok);  // reading is allowed
    state->Person.War[0] = 1;
    const auto result = WriteGameFile(*state, file, FileKindOf(c.name));
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find(file.string()), std::string::npos) << result.Message;
    EXPECT_NE(result.Message.find(c.says), std::string::npos) << result.Message;
    EXPECT_EQ(TempFolder::Read(file), Image::Random(c.size, 5).Bytes);
    // No backup either: the length is refused before anything is created in the folder.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".bak"));
  }
}

TEST(Writer, FailuresLeaveTheFileIntactAndNameIt) {
  {  // read-only file
    Loaded f("Save001.kaldur", Image::SaveA());
    // On POSIX a rename over a read-only file needs write permission for the folder only, so a
    // writer that replaces files by renaming has to check the file's own permissions.
    std::filesystem::permissions(f.file, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    f.state->Person.War[0] = 7;
    const auto result = f.Save();
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find(f.file.string()), std::string::npos);
    EXPECT_EQ(f.Now(), f.original);
  }
  {  // the file vanished after loading
    Loaded f("Save001.kaldur", Image::SaveA());
    std::filesystem::remove(f.file);
    const auto result = f.Save();
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find(f.file.string()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(f.file));
  }
  {  // the backup cannot be made: the save stops before touching the file
    Loaded f("Save001.kaldur", Image::SaveA());
    std::filesystem::create_directory(f.file.string() + ".bak");
    // A folder with something in it can be neither overwritten by a file nor removed as an empty
    // folder, so making the backup is bound to fail.
    std::filesystem::create_directory(f.file.string() + ".bak/keep");
    f.state->Person.War[0] = 7;
    const auto result = f.Save();
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find(".bak"), std::string::npos) << result.Message;
    EXPECT_EQ(f.Now(), f.original);
  }
  {  // no file kind
    auto state = std::make_unique<GameState>();
    EXPECT_EQ(WriteGameFile(*state, "", FileKind::Save).Message,
              "请先打开一个存档文件或剧本文件！");
  }
}

TEST(Writer, KeepsPermissionsAndLeavesNoTemporaryFiles) {
  Loaded f("Save001.kaldur", Image::SaveA());
#ifndef _WIN32  // Windows files keep no POSIX mode
  ::chmod(f.file.c_str(), 0640);
#endif
  ASSERT_TRUE(f.Save().Ok);
#ifndef _WIN32
  struct stat st {};
  ::stat(f.file.c_str(), &st);
  // A newly created file would get its mode from the umask, commonly 0644, so 0640 shows that the
  // old mode was carried over.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
#endif
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(f.folder.Path()))
    ++entries;
  EXPECT_EQ(entries, 2);  // the save and its backup
}

TEST(Writer, WritesThroughASymbolicLinkIntoTheGameFile) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: making a link on Windows needs an administrator";
#endif
  Loaded f("Save001.kaldur", Image::SaveA());
  const auto link = f.folder.Path() / "Save-link.kaldur";
  std::filesystem::create_symlink(f.file, link);
  f.state->Person.War[1] = 77;
  // Save() would use the real path, so the link is passed directly. Renaming a new file onto the
  // link would turn it into a regular file and leave the target unedited; the two checks below
  // catch both.
  ASSERT_TRUE(WriteGameFile(*f.state, link, FileKind::Save).Ok);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(f.Now()[59677 + 87 + 38], 77);
}

TEST(Layout, EveryWriteLiesInsideTheSmallestFileTheWriterAccepts) {
  // The writer accepts saves of exactly the two sizes and scenarios at least as long as their
  // layout; nothing it writes may lie beyond those ends.
  EXPECT_EQ(LayoutEnd(FileKind::Scenario), 71095);
  // The block of 100 bytes filled on request is the last thing written to a save. In the larger
  // save it ends at 274411 + 1465 = 275876, still inside 281389.
  EXPECT_EQ(LayoutEnd(FileKind::Save), 274311 + 100);
  EXPECT_LE(LayoutEnd(FileKind::Save) + 1465, 281389);
}

}  // namespace
}  // namespace kaldur
