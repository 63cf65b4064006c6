// The forces and corps page on the demo save: building its lists, and deleting a force (which
// walks every corps, city, region and person).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/game_file.h"
#include "model/queries.h"
#include "ui/factions/logic/army_page.h"
#include "ui/factions/logic/city_page.h"
#include "ui/factions/logic/faction_ops.h"
#include "ui/factions/logic/force_page.h"
#include "ui/kit/logic/shared_lists.h"

namespace {

using namespace kaldur;
using namespace kaldur::factions;

struct DemoSave {
  std::unique_ptr<GameState> State = std::make_unique<GameState>();
  std::vector<std::string> Names;  // stand-in plain names, 833 entries

  DemoSave() {
    ReadGameFile(*State, std::filesystem::path(KALDUR_DEMO_DIR) / "Save001.kaldur", FileKind::Save);
    for (int p = 0; p <= kPersonCount; ++p) Names.push_back("武将" + std::to_string(p));
  }
};

const DemoSave& Demo() {
  static const DemoSave demo;
  return demo;
}

// BuildForceLists and BuildCorpsList without their widgets: the force rows, the relation rows
// of the shown force and the corps rows.
void BM_ForceAndCorpsLists(benchmark::State& st) {
  const DemoSave& demo = Demo();
  for (auto _ : st) {
    const auto forces = ForceRows(*demo.State, demo.Names);
    benchmark::DoNotOptimize(RelationRows(*demo.State, forces, 0));
    benchmark::DoNotOptimize(CorpsRows(*demo.State, demo.Names));
  }
}
BENCHMARK(BM_ForceAndCorpsLists)->Unit(benchmark::kMicrosecond);

// A copy of the state, then DeleteForce of the first force; the copy alone is timed apart.
void BM_CopyState(benchmark::State& st) {
  const DemoSave& demo = Demo();
  auto state = std::make_unique<GameState>();
  for (auto _ : st) {
    *state = *demo.State;
    benchmark::DoNotOptimize(state->Force.Presence[0]);
  }
}
BENCHMARK(BM_CopyState)->Unit(benchmark::kMicrosecond);

void BM_CopyStateAndDeleteForce(benchmark::State& st) {
  const DemoSave& demo = Demo();
  const int first = ForceAtRow(*demo.State, 0);
  auto state = std::make_unique<GameState>();
  for (auto _ : st) {
    *state = *demo.State;
    DeleteForce(*state, first);
    benchmark::DoNotOptimize(state->Force.Presence[first]);
  }
}
BENCHMARK(BM_CopyStateAndDeleteForce)->Unit(benchmark::kMicrosecond);

// The city list, the armies page's city list, the field-army list and a city's units, built.
void BM_CityAndArmyLists(benchmark::State& st) {
  const DemoSave& demo = Demo();
  const auto corps = CorpsRows(*demo.State, demo.Names);
  ArmyRecords chosen{.City = 3, .FieldArmy = kNoFieldArmy};
  for (auto _ : st) {
    benchmark::DoNotOptimize(CityRows(*demo.State, {corps, demo.Names}));
    benchmark::DoNotOptimize(kit::ArmyCityRows(*demo.State, corps, demo.Names));
    benchmark::DoNotOptimize(FieldArmyRows(*demo.State, corps, demo.Names));
    benchmark::DoNotOptimize(UnitRows(*demo.State, chosen, FileKind::Save));
  }
}
BENCHMARK(BM_CityAndArmyLists)->Unit(benchmark::kMicrosecond);

// Sorting the city list by a text column (城市, GBK) and a number column (人口).
void BM_SortCityList(benchmark::State& st) {
  const DemoSave& demo = Demo();
  const auto corps = CorpsRows(*demo.State, demo.Names);
  const auto rows = CityRows(*demo.State, {corps, demo.Names});
  const kit::SortKey key{static_cast<int>(st.range(0)), false};
  for (auto _ : st) benchmark::DoNotOptimize(kit::SortedRowOrder(CityColumns(), rows, key));
}
BENCHMARK(BM_SortCityList)->ArgName("column")->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// Choosing the governors of all 50 cities among the 760 persons of a save, on a copy.
void BM_CopyStateAndPickGovernors(benchmark::State& st) {
  const DemoSave& demo = Demo();
  auto state = std::make_unique<GameState>();
  for (auto _ : st) {
    *state = *demo.State;
    PickGovernors(*state, FileKind::Save);
    benchmark::DoNotOptimize(state->City.Governor[0]);
  }
}
BENCHMARK(BM_CopyStateAndPickGovernors)->Unit(benchmark::kMicrosecond);

}  // namespace
