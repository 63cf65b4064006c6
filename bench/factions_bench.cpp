// The forces and corps page on the demo save: building its lists, and deleting a force (which
// walks every corps, city, region and person).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/game_file.h"
#include "model/queries.h"
#include "ui/factions/logic/faction_ops.h"
#include "ui/factions/logic/force_page.h"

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

}  // namespace
