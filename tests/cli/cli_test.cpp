// kaldur-cli as a user runs it: a separate process on copies of the demo files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "cli_run.h"
#include "image_builder.h"

namespace {

namespace fs = std::filesystem;
using kaldur::test::Cli;
using kaldur::test::DifferingOffsets;
using kaldur::test::Image;
using kaldur::test::TempFolder;

// Tests write only to the copy, which keeps the demo file's name. copy_file fails if the target
// exists, so a folder takes each name once.
fs::path CopyDemo(const TempFolder& folder, const std::string& name) {
  auto target = folder.Path() / name;
  fs::copy_file(fs::path(KALDUR_DEMO_DIR) / name, target);
  return target;
}

// A non-zero exit is recorded as a failure with the program's own message, but parsing still goes
// on. Output that is not JSON then throws, which also fails the calling test.
nlohmann::json Dump(const fs::path& file) {
  const auto run = Cli("dump " + file.string());
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

// Six assignments in one run cover fields of one, two and four bytes, in tables and in the single
// PlayerState record. The bytes are compared as well as the dump, so a stray write to a byte that
// the dump does not show is caught too.
TEST(Cli, SetSavesEachValueCutToItsWidthAndTouchesNothingElse) {
  TempFolder folder;
  const auto file = CopyDemo(folder, "Save001.kaldur");
  const auto before = TempFolder::Read(file);
  const auto run = Cli("set " + file.string() +
                       " Person[17].War=300 Force[3].Relation[5]=200 Person[650].Surname[0]=167"
                       " PlayerState.Gold=-1 Unit[1000].Owner=-1 Force[0].Title=257");
  ASSERT_EQ(run.status, 0) << run.err;
  // The backup must hold the file as it was before the run.
  EXPECT_EQ(TempFolder::Read(file.string() + ".bak"), before);

  const auto state = Dump(file);
  // 300 is 0x12C, and its low byte 0x2C is 44.
  EXPECT_EQ(state["Person"][17]["War"], 44);  // the file keeps the low byte
  EXPECT_EQ(state["Force"][3]["Relation"][5], 200);
  EXPECT_EQ(state["Person"][650]["Surname"][0], 167);
  // The same -1 reads back by the field's type: Gold is unsigned with four bytes, so it gives 2^32
  // - 1, while Owner below is signed and stays -1.
  EXPECT_EQ(state["PlayerState"]["Gold"], 4294967295u);
  EXPECT_EQ(state["Unit"][1000]["Owner"], -1);
  EXPECT_EQ(state["Force"][0]["Title"], 1);

  // Each offset is table start + index × record size + place in the record: War of person 17 is at
  // 59677 + 1479 + 38 = 61194. Person 650's surname lies past the 650 records of 87 bytes (56550
  // in all). Gold has four entries and Owner two, one for each byte they take; Title has one, so
  // the high byte of 257 must not spill into its neighbour.
  const std::vector<std::size_t> allowed = {59677 + 17 * 87 + 38,
                                            1024 + 3 * 66 + 15 + 5,
                                            59677 + 56550 + 106,
                                            272837 + 2,
                                            272837 + 3,
                                            272837 + 4,
                                            272837 + 5,
                                            18218 + 1000 * 14 + 2,
                                            18218 + 1000 * 14 + 3,
                                            1024 + 2};
  // The check goes one way: a changed byte must be in the list, but a listed byte may stay the
  // same, as it does when the old value already had that byte.
  for (const auto at : DifferingOffsets(before, TempFolder::Read(file)))
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), at), allowed.end())
        << "byte " << at << " changed";
}

TEST(Cli, SetRefusesBadAssignmentsAndLeavesTheFileUntouched) {
  // `says` is a piece of the message expected on standard error, so a case cannot pass by failing
  // for another reason. The indices sit just past the limits: 832 persons make 831 the last, and
  // Relation ends at 49. In the field-army case, leaders 60 and 61 fill the two places left beside
  // the demo's three, and 62 would be the sixth.
  const struct {
    const char* file;
    const char* assignment;
    const char* says;
  } cases[] = {
      {"Save001.kaldur", "Persons[1].War=1", "unknown table"},
      {"Save001.kaldur", "Person[1].Wars=1", "unknown field"},
      {"Save001.kaldur", "Person[832].War=1", "out of range"},
      {"Save001.kaldur", "Person[-1].War=1", "out of range"},
      {"Save001.kaldur", "Person[1].War=12a", "not a valid integer"},
      {"Save001.kaldur", "Person[1].War=", "not a valid integer"},
      {"Save001.kaldur", "Person[1].War", "PATH=VALUE"},
      {"Save001.kaldur", "Force[1].Relation=3", "byte index"},
      {"Save001.kaldur", "Force[1].Relation[50]=3", "out of range"},
      {"Sce001.kaldur", "Person[3].Health=1", "do not hold"},
      {"Sce001.kaldur", "Person[650].War=1", "do not hold"},
      {"Sce001.kaldur", "Unit[1050].Soldiers=1", "do not hold"},
      // Held but never written back: the game fixes a save's start date.
      {"Save001.kaldur", "PlayerState.StartYear=250", "never written back"},
      {"Save001.kaldur", "PlayerState.StartDay=2", "never written back"},
      // A scenario keeps the field armies of at most five leaders (the demo has 10, 30 and 50).
      {"Sce001.kaldur", "FieldArmy[7].Gold=5", "no field army led by person 7"},
      {"Sce001.kaldur", "FieldArmy[7].Leader=9", "keyed by its leader"},
      {"Sce001.kaldur", "FieldArmy[60].Leader=60 FieldArmy[61].Leader=61 FieldArmy[62].Leader=62",
       "person 62 is not among the 5"},
      // A name keeps its terminator.
      {"Save001.kaldur", "Person[655].Surname[4]=65", "terminator"},
      {"Save001.kaldur", "Person[700].CourtesyName[4]=257", "terminator"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const auto file = CopyDemo(folder, c.file);
    const auto before = TempFolder::Read(file);
    // A valid assignment comes first, so the unchanged file shows that nothing is saved when a
    // later assignment is refused.
    const auto run = Cli("set " + file.string() + " Person[2].War=9 " + c.assignment);
    EXPECT_NE(run.status, 0) << c.assignment;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.assignment << ": " << run.err;
    EXPECT_EQ(TempFolder::Read(file), before) << c.assignment;
    EXPECT_FALSE(fs::exists(file.string() + ".bak")) << c.assignment;
  }
}

TEST(Cli, SetAcceptsWhatTheWriterStores) {
  // These are the accepted neighbours of the refusals above. Leader=60 comes before Gold=7 because
  // an army's fields can be set only once it has a leader. A surname may fill indices 0 to 3, and
  // index 4 takes only the terminator 0. StartYear can be set in a scenario, though not in a save.
  const struct {
    const char* file;
    const char* assignments;
    const char* path;  // a JSON pointer into the dump after saving
    int64_t value;
  } cases[] = {
      {"Sce001.kaldur", "FieldArmy[10].Gold=5", "/FieldArmy/10/Gold", 5},
      {"Sce001.kaldur", "FieldArmy[60].Leader=60 FieldArmy[60].Gold=7", "/FieldArmy/60/Gold", 7},
      {"Sce001.kaldur", "FieldArmy[30].Leader=-1", "/FieldArmy/30/Leader", -1},
      {"Save001.kaldur", "Person[655].Surname[0]=65 Person[655].Surname[3]=66",
       "/Person/655/Surname/3", 66},
      {"Save001.kaldur", "Person[655].Surname[4]=0", "/Person/655/Surname/4", 0},
      {"Sce001.kaldur", "PlayerState.StartYear=250", "/PlayerState/StartYear", 250},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const auto file = CopyDemo(folder, c.file);
    const auto run = Cli("set " + file.string() + " " + c.assignments);
    ASSERT_EQ(run.status, 0) << c.assignments << ": " << run.err;
    // A path that is not in the dump yields null here, which is unequal to the number and fails
    // the check.
    EXPECT_EQ(Dump(file)[nlohmann::json::json_pointer(c.path)], c.value) << c.assignments;
  }
}

// Files that are no real save: huge and sparse, empty, a folder, a FIFO (on Linux).
TEST(Cli, OddFilesNamedLikeSaves) {
  TempFolder folder;
  const auto huge = folder.Path() / "huge" / "Save001.kaldur";
  fs::create_directories(huge.parent_path());
  // 100 × 2^30 is 107374182400, the size looked for in the output below. The wide type is needed
  // because the shift would overflow a 32-bit int. The file is sparse, so it takes up hardly any
  // disk space.
  kaldur::test::MakeSparseFile(huge, std::uintmax_t{100} << 30);
  const auto info = Cli("info " + huge.string());
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("Variant: A"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("Size: 107374182400"), std::string::npos) << info.out;
  // Refused with the size in the message. The bytes are not compared as in the other tests, since
  // that would mean reading 100 GiB back.
  const auto set = Cli("set " + huge.string() + " Person[1].War=5");
  EXPECT_NE(set.status, 0);
  EXPECT_NE(set.err.find("107374182400"), std::string::npos) << set.err;
  EXPECT_FALSE(fs::exists(huge.string() + ".bak"));
  EXPECT_NE(Cli("check " + huge.string()).status, 0);

  // A subfolder of its own lets this file bear the same name as the huge one.
  const auto empty = folder.Path() / "empty" / "Save001.kaldur";
  fs::create_directories(empty.parent_path());
  { std::ofstream(empty).close(); }
  EXPECT_EQ(Cli("info " + empty.string()).status, 0);
  const auto emptySet = Cli("set " + empty.string() + " Person[1].War=5");
  EXPECT_NE(emptySet.status, 0);
  // The message gives the size, "0 bytes" in Chinese. info, in contrast, accepts an empty file.
  EXPECT_NE(emptySet.err.find("0 字节"), std::string::npos) << emptySet.err;
  EXPECT_EQ(fs::file_size(empty), 0u);

  // The name fits a save but belongs to a folder; the error must name it and contain the Chinese
  // word for folder.
  const auto dir = folder.Path() / "Save002.kaldur";
  fs::create_directories(dir);
  const auto dirInfo = Cli("info " + dir.string());
  EXPECT_NE(dirInfo.status, 0);
  EXPECT_NE(dirInfo.err.find("Save002.kaldur"), std::string::npos) << dirInfo.err;
  EXPECT_NE(dirInfo.err.find("文件夹"), std::string::npos) << dirInfo.err;

#ifndef _WIN32
  const auto fifo = folder.Path() / "Save003.kaldur";
  // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody does
  // here, and Cli waits without a time limit, so a program that simply opened it would hang the
  // test run. The text expected below means "is not a regular file".
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto fifoInfo = Cli("info " + fifo.string());  // must not wait for a writer
  EXPECT_NE(fifoInfo.status, 0);
  EXPECT_NE(fifoInfo.err.find("不是一个普通文件"), std::string::npos) << fifoInfo.err;
#endif
}

TEST(Cli, DumpHoldsEveryTableAtFullCapacity) {
  TempFolder folder;
  const auto state = Dump(CopyDemo(folder, "Save002.kaldur"));
  EXPECT_EQ(state["FileKind"], "Save");
  EXPECT_EQ(state["SaveVariant"], "B");
  // The dump lists every slot of a table, used or not, so these sizes are capacities and do not
  // depend on the demo's contents.
  const std::pair<const char*, std::size_t> tables[] = {
      {"Force", 50},         {"Corps", 50},  {"City", 50},       {"Region", 69}, {"Person", 832},
      {"PrivateTroop", 832}, {"Unit", 2250}, {"FieldArmy", 832}, {"Item", 200}};
  for (const auto& [name, count] : tables) EXPECT_EQ(state[name].size(), count) << name;
  // Four bytes of text and the terminator.
  EXPECT_EQ(state["Person"][0]["Surname"].size(), 5u);  // names on every person
  EXPECT_EQ(state["Person"][0]["Opaque153"].size(), 153u);
  EXPECT_TRUE(state["Person"][0].contains("Intimacy"));
  EXPECT_EQ(state["FieldArmy"][831]["Leader"], -1);
  EXPECT_TRUE(state["PlayerState"].contains("ElapsedEighths"));

  const auto scenario = Dump(CopyDemo(folder, "Sce001.kaldur"));
  EXPECT_EQ(scenario["FileKind"], "Scenario");
  // The key must be absent altogether, not merely null.
  EXPECT_FALSE(scenario.contains("SaveVariant"));
}

TEST(Cli, CheckComparesWithoutTouchingTheFile) {
  TempFolder folder;
  for (const char* name : {"Save001.kaldur", "Save002.kaldur", "Sce001.kaldur"}) {
    const auto file = CopyDemo(folder, name);
    const auto run = Cli("check " + file.string());
    EXPECT_EQ(run.status, 0) << name << run.err;
    EXPECT_NE(run.out.find("identical"), std::string::npos) << run.out;
  }
  // A scenario whose field-army records are out of person order comes back reordered.
  Image image = Image::Scenario();
  // Person 9 stands before person 2, and 0xFFFF is -1 as a signed 16-bit leader, meaning no army.
  // The keys go at offset 2 of five 16-byte records; the second one is at 68615 + 16 + 2 = 68633.
  const uint16_t keys[] = {9, 2, 0xFFFF, 0xFFFF, 0xFFFF};
  for (int r = 0; r < 5; ++r) image.U16(68615 + 16 * r + 2, keys[r]);
  const auto file = folder.Write("Sce009.kaldur", image);
  const auto run = Cli("check " + file.string());
  // A difference has exit status 1 exactly, and the report still goes to standard output. The file
  // must keep its own record order, with no backup made.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("different"), std::string::npos) << run.out;
  EXPECT_EQ(TempFolder::Read(file), image.Bytes);
  EXPECT_FALSE(fs::exists(file.string() + ".bak"));
}

TEST(Cli, InfoAndErrors) {
  TempFolder folder;
  const auto info = Cli("info " + CopyDemo(folder, "Save002.kaldur").string());
  EXPECT_EQ(info.status, 0);
  // The last two entries check only the labels, so the demo's player and date may change freely.
  for (const char* line :
       {"Kind: Save", "Variant: B", "Size: 281389", "PlayerPerson: ", "CurrentDate: "})
    EXPECT_NE(info.out.find(line), std::string::npos) << line << " in " << info.out;
  const auto missing = Cli("info " + (folder.Path() / "Save404.kaldur").string());
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.err.find("Save404.kaldur"), std::string::npos);
  const auto noKind = Cli("info " + (folder.Path() / "game.kaldur").string());
  EXPECT_NE(noKind.status, 0);
  // Running without a command is an error, while asking for help is a success.
  EXPECT_NE(Cli("").status, 0);
  EXPECT_EQ(Cli("set --help").status, 0);
}

}  // namespace
