// The editor window in-process: building it, opening the demo save with every phase of a read
// (reset, read, person selectors, every page's lists, first records and forms), and the refresh
// after a command.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "charset/char_table.h"
#include "ui/core/person_rosters.h"
#include "ui/core/person_selectors.h"
#include "ui/layout_memo.h"
#include "ui/main_window.h"
#include "ui/portraits/pic_window.h"
#include "ui/portraits/portrait_shelf.h"

namespace {

const QString kDemoSave = QStringLiteral(KALDUR_DEMO_DIR "/Save001.kaldur");

const kaldur::PersonRosters& Rosters() {
  static const auto rosters = kaldur::LoadPersonRosters({}).Rosters;
  return rosters;
}

void BM_OpenDemoSave(benchmark::State& state) {
  kaldur::TForm_Main window(Rosters());
  for (auto _ : state) {
    window.OpenFile(kDemoSave);
    benchmark::DoNotOptimize(window.Editor().CurrentPerson);
  }
}
BENCHMARK(BM_OpenDemoSave)->Unit(benchmark::kMillisecond);

void BM_OpenDemoSaveShownWindow(benchmark::State& state) {
  kaldur::TForm_Main window(Rosters());
  window.SkipGreeting();
  window.show();
  QApplication::processEvents();
  for (auto _ : state) {
    window.OpenFile(kDemoSave);
    QApplication::processEvents();  // the repaint the load causes
  }
}
BENCHMARK(BM_OpenDemoSaveShownWindow)->Unit(benchmark::kMillisecond);

// The forces page's lists (forces and corps) on the demo save, widgets included.
void BM_BuildForceAndCorpsLists(benchmark::State& state) {
  kaldur::TForm_Main window(Rosters());
  window.OpenFile(kDemoSave);
  kaldur::EditorPage& forces = window.Page(kaldur::kit::PageId::Forces);
  for (auto _ : state) forces.BuildLists();
}
BENCHMARK(BM_BuildForceAndCorpsLists)->Unit(benchmark::kMicrosecond);

// What every command that changes the state costs on top of its own work: the shared lists
// rebuilt and every page built showing the state.
void BM_StateChangedEveryPageBuilt(benchmark::State& state) {
  kaldur::TForm_Main window(Rosters());
  window.OpenFile(kDemoSave);
  for (auto _ : state) window.StateChanged();
}
BENCHMARK(BM_StateChangedEveryPageBuilt)->Unit(benchmark::kMillisecond);

void BM_RefreshNewPersonNames(benchmark::State& state) {
  kaldur::PersonSelectorModels models(Rosters());
  kaldur::GameState game;
  for (auto _ : state) kaldur::RefreshNewPersonNames(game, models);
}
BENCHMARK(BM_RefreshNewPersonNames)->Unit(benchmark::kMicrosecond);

void BM_BuildWindow(benchmark::State& state) {
  for (auto _ : state) {
    kaldur::TForm_Main window(Rosters());
    benchmark::DoNotOptimize(&window);
  }
}
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMillisecond);

// A memo of the pages' size in a folder of the benchmark's own.
kaldur::LayoutMemo RememberedSize() {
  static const QTemporaryDir folder;
  const kaldur::LayoutMemo memo(folder.filePath(QStringLiteral("layout.ini")));
  if (!memo.Recall()) kaldur::TForm_Main remembering(Rosters(), nullptr, memo);
  return memo;
}

// With the pages' size remembered: only the first page is built.
void BM_BuildWindowWithRememberedSize(benchmark::State& state) {
  const kaldur::LayoutMemo memo = RememberedSize();
  for (auto _ : state) {
    kaldur::TForm_Main window(Rosters(), nullptr, memo);
    benchmark::DoNotOptimize(&window);
  }
}
BENCHMARK(BM_BuildWindowWithRememberedSize)->Unit(benchmark::kMillisecond);

// The seven other pages built after the demo save was opened, each catching up with the load:
// what opening every tab once costs.
void BM_BuildEveryPageAfterTheLoad(benchmark::State& state) {
  const kaldur::LayoutMemo memo = RememberedSize();
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<kaldur::TForm_Main>(Rosters(), nullptr, memo);
    window->OpenFile(kDemoSave);
    state.ResumeTiming();
    window->BuildEveryPage();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildEveryPageAfterTheLoad)->Unit(benchmark::kMillisecond);

// One portrait: finding its record in the demo archive, reading and decoding it.
void BM_LoadFace(benchmark::State& state) {
  kaldur::PortraitShelf shelf;
  shelf.Open(KALDUR_DEMO_DIR);
  for (auto _ : state) benchmark::DoNotOptimize(kaldur::portraits::LoadFace(131, shelf.Archives()));
}
BENCHMARK(BM_LoadFace)->Unit(benchmark::kMicrosecond);

// The same portrait as the pages show it: an indexed image made a pixmap.
void BM_FacePicture(benchmark::State& state) {
  kaldur::PortraitShelf shelf;
  shelf.Open(KALDUR_DEMO_DIR);
  for (auto _ : state) benchmark::DoNotOptimize(shelf.FaceOrPlaceholder(131));
}
BENCHMARK(BM_FacePicture)->Unit(benchmark::kMicrosecond);

// One page of the picker drawn: 21 portraits read and shown, turning between two pages.
void BM_PickerPage(benchmark::State& state) {
  kaldur::PortraitShelf shelf;
  shelf.Open(KALDUR_DEMO_DIR);
  kaldur::TForm_Main window(Rosters());
  kaldur::TfrmPic picker(shelf, window.Dialogs());
  picker.show();
  QApplication::processEvents();
  bool forward = true;
  for (auto _ : state) {
    if (forward)
      picker.ShowNextPage();
    else
      picker.ShowPreviousPage();
    forward = !forward;
    QApplication::processEvents();  // the repaint
  }
}
BENCHMARK(BM_PickerPage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  kaldur::InitUiResources();
  if (!kaldur::LoadCharTable()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
