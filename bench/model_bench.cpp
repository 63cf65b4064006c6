// Reading a save into the game state and saving it, beside the plain cost of moving its bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "model/atomic_file.h"
#include "model/game_file.h"

namespace {

namespace fs = std::filesystem;
using namespace kaldur;

const fs::path kDemoSave = fs::path(KALDUR_DEMO_DIR) / "Save001.kaldur";

std::vector<uint8_t> DemoBytes() {
  std::string error;
  return *ReadFileBytes(kDemoSave, &error);
}

// The floor: copying the file's bytes in memory.
void BM_MemcpySave(benchmark::State& st) {
  const auto bytes = DemoBytes();
  std::vector<uint8_t> copy(bytes.size());
  for (auto _ : st) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(st.iterations() * bytes.size());
}
BENCHMARK(BM_MemcpySave);

// Reading the file from disk (page cache) without interpreting it.
void BM_ReadFileBytes(benchmark::State& st) {
  std::string error;
  for (auto _ : st) benchmark::DoNotOptimize(ReadFileBytes(kDemoSave, &error));
}
BENCHMARK(BM_ReadFileBytes);

// Interpreting bytes already in memory: the walk over the layout.
void BM_ReadGameBytes(benchmark::State& st) {
  const auto bytes = DemoBytes();
  auto state = std::make_unique<GameState>();
  for (auto _ : st) {
    ReadGameBytes(*state, bytes, FileKind::Save);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReadGameBytes);

// The whole read: file to game state.
void BM_ReadGameFile(benchmark::State& st) {
  auto state = std::make_unique<GameState>();
  for (auto _ : st) benchmark::DoNotOptimize(ReadGameFile(*state, kDemoSave, FileKind::Save));
}
BENCHMARK(BM_ReadGameFile);

// Copying the file on disk, the plain cost beside a save.
void BM_CopyFile(benchmark::State& st) {
  const fs::path folder = fs::temp_directory_path() / "kaldur-bench-copy";
  fs::create_directories(folder);
  for (auto _ : st)
    fs::copy_file(kDemoSave, folder / "Save001.kaldur", fs::copy_options::overwrite_existing);
  fs::remove_all(folder);
}
BENCHMARK(BM_CopyFile);

// A full save: backup, patch, atomic replace (two flushed writes).
void BM_WriteGameFile(benchmark::State& st) {
  const fs::path folder = fs::temp_directory_path() / "kaldur-bench-save";
  fs::create_directories(folder);
  const auto file = folder / "Save001.kaldur";
  fs::copy_file(kDemoSave, file, fs::copy_options::overwrite_existing);
  auto state = std::make_unique<GameState>();
  ReadGameFile(*state, file, FileKind::Save);
  for (auto _ : st) benchmark::DoNotOptimize(WriteGameFile(*state, file, FileKind::Save));
  fs::remove_all(folder);
}
BENCHMARK(BM_WriteGameFile)->Unit(benchmark::kMillisecond);

// The patch alone, without the disk.
void BM_PatchGameBytes(benchmark::State& st) {
  auto bytes = DemoBytes();
  auto state = std::make_unique<GameState>();
  ReadGameBytes(*state, bytes, FileKind::Save);
  for (auto _ : st) {
    PatchGameBytes(*state, bytes, FileKind::Save);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PatchGameBytes);

}  // namespace
