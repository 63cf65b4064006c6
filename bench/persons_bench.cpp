// The person pages on the demo save: building the 832 rows of the person list, sorting them by
// each kind of column, and loading the person editor with every person selected.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "charset/char_table.h"
#include "model/game_file.h"
#include "ui/persons/logic/person_editor.h"
#include "ui/persons/logic/person_list.h"

namespace {

namespace fs = std::filesystem;
using namespace kaldur;
using namespace kaldur::persons;

// The names of a roster file: its lines that are neither empty nor comments.
std::vector<std::string> RosterNames(const char* file) {
  std::ifstream in(fs::path(KALDUR_ROSTER_DIR) / file);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') names.push_back(line);
  return names;
}

struct DemoGame {
  std::unique_ptr<GameState> State = std::make_unique<GameState>();
  EditorState Editor;
  std::vector<std::string> Names;  // the plain person-name list, 833 entries
  std::vector<std::string> CorpsRows;

  DemoGame() {
    LoadCharTable();
    ReadGameFile(*State, fs::path(KALDUR_DEMO_DIR) / "Save001.kaldur", FileKind::Save);
    Editor.Kind = FileKind::Save;
    const auto historical = RosterNames("historical-names.txt");
    const auto special = RosterNames("special-names.txt");
    for (int p = 0; p < kPersonCount; ++p) {
      if (p < kFirstCreatedPerson) Names.push_back(historical.at(p));
      else if (p < kFirstSpecialPerson) Names.push_back("新" + std::to_string(p - kFirstCreatedPerson));
      else Names.push_back(special.at(p - kFirstSpecialPerson));
    }
    Names.push_back("无");
    for (int c = 0; c < kCorpsCount; ++c)
      if (State->Corps.Force[c] != kNoSlot) CorpsRows.push_back(Names[State->Corps.Leader[c] % kPersonCount] + "=1=");
  }
  PersonListSources Sources() const { return {Names, CorpsRows}; }
};

DemoGame& Game() {
  static DemoGame game;
  return game;
}

void BM_BuildPersonRows(benchmark::State& st) {
  auto& game = Game();
  for (auto _ : st) benchmark::DoNotOptimize(BuildPersonRows(*game.State, game.Editor, game.Sources()));
}
BENCHMARK(BM_BuildPersonRows)->Unit(benchmark::kMicrosecond);

// One column of each kind: 编号, 姓名 (GBK text), 统率 (number), 身份 (stored value, reverse).
void BM_SortPersonRows(benchmark::State& st) {
  auto& game = Game();
  const auto built = BuildPersonRows(*game.State, game.Editor, game.Sources());
  const SortKey key{static_cast<int>(st.range(0)), st.range(1) != 0};
  for (auto _ : st) {
    st.PauseTiming();
    auto rows = built;
    st.ResumeTiming();
    SortPersonRows(rows, key);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_SortPersonRows)
    ->ArgNames({"column", "ascending"})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({3, 0})
    ->Args({14, 0})
    ->Unit(benchmark::kMicrosecond);

void BM_LoadEditorWithEveryPerson(benchmark::State& st) {
  auto& game = Game();
  std::vector<int> everyone(kPersonCount);
  std::iota(everyone.begin(), everyone.end(), 0);
  for (auto _ : st) benchmark::DoNotOptimize(LoadPersonPage(*game.State, game.Editor, everyone));
}
BENCHMARK(BM_LoadEditorWithEveryPerson)->Unit(benchmark::kMicrosecond);

void BM_ConfirmEditorOnEveryPerson(benchmark::State& st) {
  auto& game = Game();
  std::vector<int> everyone(kPersonCount);
  std::iota(everyone.begin(), everyone.end(), 0);
  const PersonForm form = *LoadPersonPage(*game.State, game.Editor, everyone);
  for (auto _ : st) benchmark::DoNotOptimize(ConfirmPersonPage(form, *game.State, game.Editor));
}
BENCHMARK(BM_ConfirmEditorOnEveryPerson)->Unit(benchmark::kMicrosecond);

}  // namespace
