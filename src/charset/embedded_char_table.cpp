#include "charset/char_table_data.h"

namespace kaldur {

namespace {

constexpr CharTableData DecodedAtCompileTime() {
  CharTableData data{};
  DecodeCharTable({kEmbeddedCharTable, kEmbeddedCharTableSize}, data);
  return data;
}

}  // namespace

constinit const CharTableData kEmbeddedCharTableData = DecodedAtCompileTime();

}  // namespace kaldur
