// Converting a four-character name: the lookup index against scanning the table's rows.

#include <benchmark/benchmark.h>

#include <cstring>
#include <span>
#include <stdexcept>

#include "charset/char_table.h"
#include "charset/char_table_data.h"
#include "charset/convert_text.h"

namespace {

using namespace kaldur;

// Big5 諸葛孔明 with its terminator.
constexpr char kName[] = "\xBD\xD1\xB8\xAF\xA4\xD5\xA9\xFA";

const CharTable& Table() {
  if (!LoadCharTable()) throw std::runtime_error("the character table is missing");
  return *LoadedCharTable();
}

void BM_Big5ToGbkIndexed(benchmark::State& st) {
  Table();
  char text[sizeof kName];
  for (auto _ : st) {
    std::memcpy(text, kName, sizeof kName);
    benchmark::DoNotOptimize(Big5ToGbk(text, sizeof text));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Big5ToGbkIndexed);

void BM_Big5ToGbkScanned(benchmark::State& st) {
  const CharTable& table = Table();
  char text[sizeof kName];
  for (auto _ : st) {
    std::memcpy(text, kName, sizeof kName);
    benchmark::DoNotOptimize(ConvertText(text, sizeof text, [&](uint16_t code) {
      return table.ScanAnswer(Lookup::Big5ToGbk, code);
    }));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Big5ToGbkScanned);

// Building the table and its three indexes from the embedded bytes, done once at start-up.
void BM_LoadTableFromBytes(benchmark::State& st) {
  const std::span<const uint8_t> bytes(kEmbeddedCharTable, kEmbeddedCharTableSize);
  for (auto _ : st) benchmark::DoNotOptimize(CharTable::FromBytes(bytes));
}
BENCHMARK(BM_LoadTableFromBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
