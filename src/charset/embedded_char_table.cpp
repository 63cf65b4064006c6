#include "charset/char_table_data.h"
#include "charset/char_table_one_way.h"

namespace kaldur {

namespace {

// Reached only when the built-in table's one-way answers do not fit its rows. Not being constexpr,
// it stops the compiler's decoding, so such a build fails: write the table and its one-way
// answers together with tools/chartable/gen_chartable.py.
void OneWayAnswersDoNotFitTheBuiltInTable() {}

constexpr CharTableData DecodedAtCompileTime() {
  CharTableData data{};
  const std::span<const uint8_t> bytes{kEmbeddedCharTable, kEmbeddedCharTableSize};
  if (!DecodeCharTable(bytes, data, kCharTableOneWayAnswers) && IsCharTableFile(bytes))
    OneWayAnswersDoNotFitTheBuiltInTable();
  return data;
}

}  // namespace

constinit const CharTableData kEmbeddedCharTableData = DecodedAtCompileTime();

}  // namespace kaldur
