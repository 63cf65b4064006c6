// kaldur-cli as a user runs it: a separate process on copies of the demo files.

#include <gtest/gtest.h>

#include <filesystem>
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

fs::path CopyDemo(const TempFolder& folder, const std::string& name) {
  auto target = folder.Path() / name;
  fs::copy_file(fs::path(KALDUR_DEMO_DIR) / name, target);
  return target;
}

nlohmann::json Dump(const fs::path& file) {
  const auto run = Cli("dump " + file.string());
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

TEST(Cli, SetSavesEachValueCutToItsWidthAndTouchesNothingElse) {
  TempFolder folder;
  const auto file = CopyDemo(folder, "Save001.kaldur");
  const auto before = TempFolder::Read(file);
  const auto run = Cli("set " + file.string() +
                       " Person[17].War=300 Force[3].Relation[5]=200 Person[650].Surname[0]=167"
                       " PlayerState.Gold=-1 Unit[1000].Owner=-1 Force[0].Title=257");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(TempFolder::Read(file.string() + ".bak"), before);

  const auto state = Dump(file);
  EXPECT_EQ(state["Person"][17]["War"], 44);  // the file keeps the low byte
  EXPECT_EQ(state["Force"][3]["Relation"][5], 200);
  EXPECT_EQ(state["Person"][650]["Surname"][0], 167);
  EXPECT_EQ(state["PlayerState"]["Gold"], 4294967295u);
  EXPECT_EQ(state["Unit"][1000]["Owner"], -1);
  EXPECT_EQ(state["Force"][0]["Title"], 1);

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
  for (const auto at : DifferingOffsets(before, TempFolder::Read(file)))
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), at), allowed.end())
        << "byte " << at << " changed";
}

TEST(Cli, SetRefusesBadAssignmentsAndLeavesTheFileUntouched) {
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
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const auto file = CopyDemo(folder, c.file);
    const auto before = TempFolder::Read(file);
    const auto run = Cli("set " + file.string() + " Person[2].War=9 " + c.assignment);
    EXPECT_NE(run.status, 0) << c.assignment;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.assignment << ": " << run.err;
    EXPECT_EQ(TempFolder::Read(file), before) << c.assignment;
    EXPECT_FALSE(fs::exists(file.string() + ".bak")) << c.assignment;
  }
}

TEST(Cli, DumpHoldsEveryTableAtFullCapacity) {
  TempFolder folder;
  const auto state = Dump(CopyDemo(folder, "Save002.kaldur"));
  EXPECT_EQ(state["FileKind"], "Save");
  EXPECT_EQ(state["SaveVariant"], "B");
  const std::pair<const char*, std::size_t> tables[] = {
      {"Force", 50},         {"Corps", 50},  {"City", 50},       {"Region", 69}, {"Person", 832},
      {"PrivateTroop", 832}, {"Unit", 2250}, {"FieldArmy", 832}, {"Item", 200}};
  for (const auto& [name, count] : tables) EXPECT_EQ(state[name].size(), count) << name;
  EXPECT_EQ(state["Person"][0]["Surname"].size(), 5u);  // names on every person
  EXPECT_EQ(state["Person"][0]["Opaque153"].size(), 153u);
  EXPECT_TRUE(state["Person"][0].contains("Intimacy"));
  EXPECT_EQ(state["FieldArmy"][831]["Leader"], -1);
  EXPECT_TRUE(state["PlayerState"].contains("ElapsedEighths"));

  const auto scenario = Dump(CopyDemo(folder, "Sce001.kaldur"));
  EXPECT_EQ(scenario["FileKind"], "Scenario");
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
  const uint16_t keys[] = {9, 2, 0xFFFF, 0xFFFF, 0xFFFF};
  for (int r = 0; r < 5; ++r) image.U16(68615 + 16 * r + 2, keys[r]);
  const auto file = folder.Write("Sce009.kaldur", image);
  const auto run = Cli("check " + file.string());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("different"), std::string::npos) << run.out;
  EXPECT_EQ(TempFolder::Read(file), image.Bytes);
  EXPECT_FALSE(fs::exists(file.string() + ".bak"));
}

TEST(Cli, InfoAndErrors) {
  TempFolder folder;
  const auto info = Cli("info " + CopyDemo(folder, "Save002.kaldur").string());
  EXPECT_EQ(info.status, 0);
  for (const char* line :
       {"Kind: Save", "Variant: B", "Size: 281389", "PlayerPerson: ", "CurrentDate: "})
    EXPECT_NE(info.out.find(line), std::string::npos) << line << " in " << info.out;
  const auto missing = Cli("info " + (folder.Path() / "Save404.kaldur").string());
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.err.find("Save404.kaldur"), std::string::npos);
  const auto noKind = Cli("info " + (folder.Path() / "game.kaldur").string());
  EXPECT_NE(noKind.status, 0);
  EXPECT_NE(Cli("").status, 0);
  EXPECT_EQ(Cli("set --help").status, 0);
}

}  // namespace
