// The program's own small files at the largest sizes their readers take: Wine's user.reg at its
// 64 MiB cap, a roster at its 1 MiB cap, the layout memo at its 4 KiB cap. Each costs time linear
// in its size.

#include <benchmark/benchmark.h>

#include <string>

#include "portraits/install_dir.h"
#include "portraits/wine_registry.h"
#include "ui/core/layout_memo_text.h"
#ifdef KALDUR_BENCH_GUI_MODEL
#include <QByteArray>

#include "ui/core/person_rosters.h"
#endif

namespace {

const std::string kEntry =
    "WINE REGISTRY Version 2\n\n[Software\\\\Brannic\\\\Kaldur TC\\\\Install] 1797129255\n"
    "\"InstallInfo\"=\"C:\\\\Games\\\\Kaldur TC\"\n";

// The game's entry, then `mebibytes` of blank lines: the entry is found at once, the rest is
// still read through (a value later in the file would win).
void BM_UserRegBlankLines(benchmark::State& state) {
  const std::string text = kEntry + std::string(static_cast<std::size_t>(state.range(0)) << 20, '\n');
  for (auto _ : state)
    benchmark::DoNotOptimize(kaldur::portraits::ReadUserRegString(
        text, kaldur::portraits::kInstallKey, "NoSuchValue"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_UserRegBlankLines)->Arg(16)->Arg(63)->Unit(benchmark::kMillisecond);

void BM_LayoutMemoJunk(benchmark::State& state) {
  const std::string text(kaldur::kLayoutMemoLimit, 'x');
  for (auto _ : state) benchmark::DoNotOptimize(kaldur::ParseLayoutMemo(text));
}
BENCHMARK(BM_LayoutMemoJunk);

#ifdef KALDUR_BENCH_GUI_MODEL
// A roster of 1 MiB whose third line is one long name: refused at that line.
void BM_RosterOneLongName(benchmark::State& state) {
  QByteArray text = "# roster\n张三\n";
  text += QByteArray((1 << 20) - text.size() - 1, 'a') + "\n";
  for (auto _ : state) benchmark::DoNotOptimize(kaldur::ParseRoster(text));
}
BENCHMARK(BM_RosterOneLongName)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
