// The editor's start-up against a bare Qt window (bare_window_bench), both run as processes on
// the same display: wall time from the start to the first drawn window, and the peak memory of
// each. The counters EditorOverBare (time) and MemoryRatio (peak memory) are the figures to
// watch; the goal is at most 1.3 for both.
//   build/bench/startup_bench [--benchmark_repetitions=7]
// Uses QT_QPA_PLATFORM and DISPLAY as given (offscreen when neither is set).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double Seconds = 0;
  long PeakKiB = 0;
};

Run Start(std::vector<std::string> command) {
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (auto& part : command) argv.push_back(part.data());
  argv.push_back(nullptr);
  const auto begin = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
  return {took.count(), usage.ru_maxrss};
}

void BM_StartToFirstDrawing(benchmark::State& state) {
  const std::vector<std::string> editor = {KALDUR_EDITOR, KALDUR_DEMO_DIR "/Save001.kaldur"};
  const std::vector<std::string> bare = {KALDUR_BARE_WINDOW};
  double editorSeconds = 0, bareSeconds = 0;
  long editorPeak = 0, barePeak = 0;
  for (auto _ : state) {
    const Run e = Start(editor);
    const Run b = Start(bare);
    editorSeconds += e.Seconds;
    bareSeconds += b.Seconds;
    editorPeak = std::max(editorPeak, e.PeakKiB);
    barePeak = std::max(barePeak, b.PeakKiB);
    state.SetIterationTime(e.Seconds);
  }
  state.counters["EditorOverBare"] = editorSeconds / bareSeconds;
  state.counters["BareMs"] = 1000 * bareSeconds / static_cast<double>(state.iterations());
  state.counters["EditorPeakMiB"] = static_cast<double>(editorPeak) / 1024;
  state.counters["BarePeakMiB"] = static_cast<double>(barePeak) / 1024;
  state.counters["MemoryRatio"] = static_cast<double>(editorPeak) / static_cast<double>(barePeak);
}
BENCHMARK(BM_StartToFirstDrawing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

int main(int argc, char** argv) {
  ::setenv("KALDUR_EXIT_WHEN_SHOWN", "1", 1);
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
