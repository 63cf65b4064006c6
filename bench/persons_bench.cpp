// The person pages on the demo save: building the 832 rows of the person list, sorting them by
// each kind of column, and loading the person editor with every person selected; with the
// editor built, the same for the table view's model.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "charset/char_table.h"
#include "model/game_file.h"
#include "ui/factions/logic/faction_ops.h"
#include "ui/kit/logic/shared_lists.h"
#include "ui/persons/logic/person_editor.h"
#include "ui/persons/logic/person_list.h"
#ifdef KALDUR_BENCH_GUI_MODEL
#include <QItemSelectionModel>
#include <QStringList>

#include "ui/kit/report_table_model.h"
#endif

namespace {

namespace fs = std::filesystem;
using namespace kaldur;
using namespace kaldur::persons;
using namespace kaldur::kit;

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
  std::vector<int> FieldArmyLeaders;

  DemoGame() {
    LoadCharTable();
    ReadGameFile(*State, fs::path(KALDUR_DEMO_DIR) / "Save001.kaldur", FileKind::Save);
    Editor.Kind = FileKind::Save;
    const auto historical = RosterNames("historical-names.txt");
    const auto special = RosterNames("extra-names.txt");
    for (int p = 0; p < kPersonCount; ++p) {
      if (p < kFirstCreatedPerson)
        Names.push_back(historical.at(p));
      else if (p < kFirstSpecialPerson)
        Names.push_back("新" + std::to_string(p - kFirstCreatedPerson));
      else
        Names.push_back(special.at(p - kFirstSpecialPerson));
    }
    Names.push_back("无");
    CorpsRows = factions::CorpsRows(*State, Names);
    FieldArmyLeaders = FieldArmyLeadersOf(*State);
  }
  PersonListSources Sources() const { return {Names, CorpsRows}; }
};

DemoGame& Game() {
  static DemoGame game;
  return game;
}

void BM_BuildPersonRows(benchmark::State& st) {
  auto& game = Game();
  for (auto _ : st)
    benchmark::DoNotOptimize(BuildPersonRows(*game.State, game.Editor, game.Sources()));
}
BENCHMARK(BM_BuildPersonRows)->Unit(benchmark::kMicrosecond);

// One column of each kind: 编号, 姓名 (GBK text), 统率 (number), 身份 (stored value, reverse).
void BM_SortedRowOrder(benchmark::State& st) {
  auto& game = Game();
  const auto rows = BuildPersonRows(*game.State, game.Editor, game.Sources());
  const SortKey key{static_cast<int>(st.range(0)), st.range(1) != 0};
  for (auto _ : st) benchmark::DoNotOptimize(SortedRowOrder(PersonColumns(), rows, key));
}
BENCHMARK(BM_SortedRowOrder)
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
  for (auto _ : st)
    benchmark::DoNotOptimize(
        LoadPersonPage(*game.State, game.Editor, everyone, game.FieldArmyLeaders));
}
BENCHMARK(BM_LoadEditorWithEveryPerson)->Unit(benchmark::kMicrosecond);

void BM_ConfirmEditorOnEveryPerson(benchmark::State& st) {
  auto& game = Game();
  std::vector<int> everyone(kPersonCount);
  std::iota(everyone.begin(), everyone.end(), 0);
  const PersonForm form =
      *LoadPersonPage(*game.State, game.Editor, everyone, game.FieldArmyLeaders);
  for (auto _ : st) benchmark::DoNotOptimize(ConfirmPersonPage(form, *game.State, game.Editor));
}
BENCHMARK(BM_ConfirmEditorOnEveryPerson)->Unit(benchmark::kMicrosecond);

#ifdef KALDUR_BENCH_GUI_MODEL
// What "刷新" does for the table view: the names taken from the selector list's texts, the rows
// built, the model reset.
void BM_RebuildPersonTableModel(benchmark::State& st) {
  auto& game = Game();
  QStringList shown;
  for (const std::string& name : game.Names) shown.append(QString::fromStdString(name));
  ReportTableModel model(PersonColumns(), nullptr);
  for (auto _ : st) {
    std::vector<std::string> names(shown.size());
    for (int n = 0; n < shown.size(); ++n) names[n] = shown[n].toStdString();
    const auto corps = factions::CorpsRows(*game.State, names);
    model.Rebuild(BuildPersonRows(*game.State, game.Editor, {names, corps}));
  }
}
BENCHMARK(BM_RebuildPersonTableModel)->Unit(benchmark::kMicrosecond);

// A header click on the table view's model, with 100 rows selected whose selection moves along.
void BM_SortPersonTableModel(benchmark::State& st) {
  auto& game = Game();
  ReportTableModel model(PersonColumns(), nullptr);
  model.Rebuild(BuildPersonRows(*game.State, game.Editor, game.Sources()));
  QItemSelectionModel selection(&model);
  for (int row = 0; row < 100; ++row)
    selection.select(model.index(row * 8, 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
  bool ascending = false;
  for (auto _ : st) {
    model.Sort({static_cast<int>(st.range(0)), ascending});
    ascending = !ascending;
  }
}
BENCHMARK(BM_SortPersonTableModel)
    ->ArgName("column")
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Arg(14)
    ->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
