// The editor's start-up against a bare Qt window (bare_window_bench), both run as processes on
// the same display: wall time from the start to the first drawn window, and the peak memory of
// each. The counters EditorOverBare (time) and MemoryRatio (peak memory) are the figures to
// watch; the goal is at most 1.3 for both. BM_LaterStart is every start but the first: the
// pages' size is remembered, so only the first page is built. BM_FirstStart has no memo and
// builds every page.
//   build/bench/startup_bench [--benchmark_repetitions=7]
// Uses QT_QPA_PLATFORM and DISPLAY as given (offscreen when neither is set).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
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

// A cache folder of the benchmark's own for the editor's memo of the pages' size.
class CacheFolder {
 public:
  CacheFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kaldur-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    ::setenv("XDG_CACHE_HOME", path_.c_str(), 1);
  }
  ~CacheFolder() {
    ::unsetenv("XDG_CACHE_HOME");
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  CacheFolder(const CacheFolder&) = delete;
  CacheFolder& operator=(const CacheFolder&) = delete;
  void Forget() const {
    std::error_code error;
    std::filesystem::remove_all(path_ / "kaldur-editor", error);
  }

 private:
  std::filesystem::path path_;
};

const std::vector<std::string> kEditor = {KALDUR_EDITOR, KALDUR_DEMO_DIR "/Save001.kaldur"};

void StartToFirstDrawing(benchmark::State& state, const CacheFolder& cache, bool firstStart) {
  const std::vector<std::string> bare = {KALDUR_BARE_WINDOW};
  double editorSeconds = 0, bareSeconds = 0;
  long editorPeak = 0, barePeak = 0;
  for (auto _ : state) {
    if (firstStart) cache.Forget();
    const Run e = Start(kEditor);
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

void BM_LaterStart(benchmark::State& state) {
  const CacheFolder cache;
  Start(kEditor);  // the first start, which remembers the pages' size
  StartToFirstDrawing(state, cache, false);
}
BENCHMARK(BM_LaterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_FirstStart(benchmark::State& state) {
  const CacheFolder cache;
  StartToFirstDrawing(state, cache, true);
}
BENCHMARK(BM_FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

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
