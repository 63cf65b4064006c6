// The load pipeline: the reset and the population run their steps in the one fixed order, and
// each current record is set before the step that selects its row.

#include "ui/core/load_pipeline.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor_window_fixture.h"

namespace kaldur {
namespace {

// Every step of `pipeline` records its name when it runs.
void RecordEveryStep(LoadPipeline& p, std::vector<std::string>& log) {
  // Each name is paired with a pointer to the member it names, so one loop can fill them all. A
  // step left out of this table would run without writing to the log, so a new step has to be
  // added both here and to the expected order below.
  const std::pair<const char*, Step LoadPipeline::*> steps[] = {
      {"ResetForceColorBox", &LoadPipeline::ResetForceColorBox},
      {"ResetPersonEditor", &LoadPipeline::ResetPersonEditor},
      {"ResetPersonSearch", &LoadPipeline::ResetPersonSearch},
      {"RefreshNewPersonNames", &LoadPipeline::RefreshNewPersonNames},
      {"BuildForceLists", &LoadPipeline::BuildForceLists},
      {"BuildSharedCorpsList", &LoadPipeline::BuildSharedCorpsList},
      {"BuildCorpsList", &LoadPipeline::BuildCorpsList},
      {"BuildPersonList", &LoadPipeline::BuildPersonList},
      {"BuildCityLists", &LoadPipeline::BuildCityLists},
      {"BuildArmyCityList", &LoadPipeline::BuildArmyCityList},
      {"BuildItemList", &LoadPipeline::BuildItemList},
      {"BuildRegionList", &LoadPipeline::BuildRegionList},
      {"BuildLocationList", &LoadPipeline::BuildLocationList},
      {"BuildFieldArmyList", &LoadPipeline::BuildFieldArmyList},
      {"SelectPlayerInPersonList", &LoadPipeline::SelectPlayerInPersonList},
      {"SelectFirstItem", &LoadPipeline::SelectFirstItem},
      {"SelectFirstCity", &LoadPipeline::SelectFirstCity},
      {"SelectFirstForce", &LoadPipeline::SelectFirstForce},
      {"SelectFirstRelation", &LoadPipeline::SelectFirstRelation},
      {"SelectFirstCorps", &LoadPipeline::SelectFirstCorps},
      {"SelectFirstArmyCity", &LoadPipeline::SelectFirstArmyCity},
      {"SelectFirstUnit", &LoadPipeline::SelectFirstUnit},
      {"SelectFirstFieldArmy", &LoadPipeline::SelectFirstFieldArmy},
      {"SelectFirstRegion", &LoadPipeline::SelectFirstRegion},
      {"LoadPersonPage", &LoadPipeline::LoadPersonPage},
      {"LoadItemPage", &LoadPipeline::LoadItemPage},
      {"LoadCityPage", &LoadPipeline::LoadCityPage},
      {"LoadRegionPage", &LoadPipeline::LoadRegionPage},
      {"LoadArmyPage", &LoadPipeline::LoadArmyPage},
      {"LoadForcePage", &LoadPipeline::LoadForcePage},
      {"LoadCorpsPage", &LoadPipeline::LoadCorpsPage},
      {"LoadPlayerPage", &LoadPipeline::LoadPlayerPage},
  };
  // The init-capture is needed because C++17 does not let a lambda capture a structured binding
  // directly. The name it copies points at a string literal and outlives the loop, but the log is
  // held by reference and must outlive the last run of the pipeline.
  for (const auto& [stepName, step] : steps)
    p.*step = [&log, name = stepName] { log.push_back(name); };
}

// Both runs write to one log, which is cleared in between. Comparing whole vectors checks order
// and count together, so a step that is skipped, repeated or moved fails the test.
TEST(LoadPipeline, RunsTheStepsInTheirFixedOrder) {
  LoadPipeline pipeline;
  std::vector<std::string> log;
  RecordEveryStep(pipeline, log);
  GameState game;
  EditorState editor;

  RunReset(pipeline, editor);
  EXPECT_EQ(log, (std::vector<std::string>{"ResetForceColorBox", "ResetPersonEditor",
                                           "ResetPersonSearch"}));

  log.clear();
  RunPopulation(pipeline, game, editor);
  // The table above holds 32 steps, 3 of them for the reset. The other 29 leave 30 names here,
  // because LoadRegionPage runs once after the city page and again after the force page.
  const std::vector<std::string> expected = {
      // the lists
      "RefreshNewPersonNames", "BuildForceLists", "BuildSharedCorpsList", "BuildCorpsList",
      "BuildPersonList", "BuildCityLists", "BuildArmyCityList", "BuildItemList", "BuildRegionList",
      "BuildLocationList", "BuildFieldArmyList",
      // the selections
      "SelectPlayerInPersonList", "SelectFirstItem", "SelectFirstCity", "SelectFirstForce",
      "SelectFirstRelation", "SelectFirstCorps", "SelectFirstArmyCity", "SelectFirstUnit",
      "SelectFirstFieldArmy", "SelectFirstRegion",
      // the load actions, the regions page twice
      "LoadPersonPage", "LoadItemPage", "LoadCityPage", "LoadRegionPage", "LoadArmyPage",
      "LoadForcePage", "LoadRegionPage", "LoadCorpsPage",
      // last the player page
      "LoadPlayerPage"};
  EXPECT_EQ(log, expected);
}

TEST(LoadPipeline, SetsEachCurrentRecordBeforeSelectingItsRow) {
  GameState game;
  // The player's number differs from the 0 expected everywhere else, so the person can be seen to
  // come from PlayerState and not from a general reset to the first record.
  game.PlayerState.PlayerPerson = 77;
  EditorState editor;
  // The start values here and in the next lines differ from the results expected below. A record
  // that was not set before its step ran would show up as 5, 50 or -1 instead of 0.
  editor.CurrentItem = editor.CurrentCity = editor.CurrentForceRow = editor.CurrentRelationRow =
      editor.CurrentCorpsRow = editor.CurrentRegion = 5;
  editor.CurrentArmyCity = 50;
  editor.CurrentUnit = -1;

  LoadPipeline p;
  std::vector<std::pair<std::string, int>> seen;
  // Builds a step that reads the field when it runs, not when it is assigned: `field` refers to
  // the member of `editor` itself. The number logged is therefore the one that a real selection
  // step would find on entry.
  const auto see = [&](const char* step, const int& field) {
    return [&seen, &field, step] { seen.emplace_back(step, field); };
  };
  p.SelectPlayerInPersonList = see("person", editor.CurrentPerson);
  p.SelectFirstItem = see("item", editor.CurrentItem);
  p.SelectFirstCity = see("city", editor.CurrentCity);
  p.SelectFirstForce = see("force", editor.CurrentForceRow);
  p.SelectFirstRelation = see("relation", editor.CurrentRelationRow);
  p.SelectFirstCorps = see("corps", editor.CurrentCorpsRow);
  p.SelectFirstArmyCity = see("army city", editor.CurrentArmyCity);
  p.SelectFirstRegion = see("region", editor.CurrentRegion);
  // SelectFirstUnit stays empty in this test. The unit is read by the first load action instead,
  // which shows that it has gone from -1 to 0 before any page loads.
  p.LoadPersonPage = see("unit at the load actions", editor.CurrentUnit);

  RunPopulation(p, game, editor);

  const std::vector<std::pair<std::string, int>> expected = {
      {"person", 77},   {"item", 0},     {"city", 0},
      {"force", 0},     {"relation", 0}, {"corps", 0},
      {"army city", 0}, {"region", 0},   {"unit at the load actions", 0}};
  EXPECT_EQ(seen, expected);
}

// A page built after the load runs its own steps: it sets the records it selects and leaves the
// person and every other page's records as they are.
TEST(LoadPipeline, APageBuiltLaterSetsOnlyItsOwnRecords) {
  GameState game;
  // Differs from the 9 set as CurrentPerson below. The person search case provides
  // SelectPlayerInPersonList and still expects 9, so taking the player's 77 here would fail it.
  game.PlayerState.PlayerPerson = 77;
  const struct {
    const char* Page;
    std::function<void(LoadPipeline&)> Plug;
    // The order must match the vector built from `e` at the end of the loop.
    std::vector<int> Records;  // person, item, city, force, relation, corps, army city, unit,
                               // region afterwards
  } cases[] = {
      {"items", [](LoadPipeline& p) { p.SelectFirstItem = [] {}; }, {9, 0, 5, 5, 5, 5, 50, 7, 5}},
      {"forces",
       [](LoadPipeline& p) {
         // An empty lambda is enough, since the test looks at the records and not at what the
         // steps do. Providing these three turns force, relation and corps from 5 to 0 and leaves
         // the rest alone.
         p.SelectFirstForce = p.SelectFirstRelation = p.SelectFirstCorps = [] {};
       },
       {9, 5, 5, 0, 0, 0, 50, 7, 5}},
      {"armies",
       [](LoadPipeline& p) { p.SelectFirstArmyCity = p.SelectFirstUnit = [] {}; },
       {9, 5, 5, 5, 5, 5, 0, 0, 5}},
      {"person search",
       [](LoadPipeline& p) { p.SelectPlayerInPersonList = [] {}; },
       {9, 5, 5, 5, 5, 5, 50, 7, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Page);
    EditorState e;
    e.CurrentPerson = 9;
    e.CurrentItem = e.CurrentCity = e.CurrentForceRow = e.CurrentRelationRow = e.CurrentCorpsRow =
        e.CurrentRegion = 5;
    e.CurrentArmyCity = 50;
    e.CurrentUnit = 7;
    LoadPipeline p;
    c.Plug(p);
    // With this scope a record changes only if its step was provided. The calls above leave the
    // scope out, and there the unit is set although its step is empty.
    RunPopulation(p, game, e, PopulationScope::LatePage);
    EXPECT_EQ((std::vector<int>{e.CurrentPerson, e.CurrentItem, e.CurrentCity, e.CurrentForceRow,
                                e.CurrentRelationRow, e.CurrentCorpsRow, e.CurrentArmyCity,
                                e.CurrentUnit, e.CurrentRegion}),
              c.Records);
  }
}

// Calling an empty std::function would throw, but an unfilled step can be called freely. The tests
// above rely on this when they fill only the steps they watch.
TEST(LoadPipeline, AStepNobodyProvidedDoesNothing) {
  const LoadPipeline p;
  EXPECT_FALSE(p.LoadPlayerPage.Built());
  p.LoadPlayerPage();  // no throw, no effect
}

using WindowPipelineTest = EditorWindowTest;

// Since an unfilled step runs silently, a forgotten assignment would raise no error when a file
// loads. Built() makes it visible.
TEST_F(WindowPipelineTest, TheWindowAndTheForcesPageProvideTheirSteps) {
  EXPECT_TRUE(window_->Pipeline().RefreshNewPersonNames.Built());
  EXPECT_TRUE(window_->Pipeline().ResetForceColorBox.Built());
}

}  // namespace
}  // namespace kaldur
