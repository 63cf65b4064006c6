#include "charset/char_table.h"

#include <bitset>
#include <cstring>

#include "charset/char_table_data.h"
#include "charset/convert_text.h"

namespace kaldur {

namespace {

constexpr unsigned char kHeader[kCharTableHeaderBytes] = {'D', 'O', 0, 0};

const CharTable* gLoaded = nullptr;

uint16_t LoadedAnswer(Lookup lookup, uint16_t code) {
  return gLoaded ? gLoaded->Answer(lookup, code) : 0;
}

}  // namespace

std::unique_ptr<CharTable> CharTable::FromBytes(std::span<const uint8_t> bytes) {
  if (bytes.size() != kCharTableBytes || std::memcmp(bytes.data(), kHeader, sizeof kHeader) != 0)
    return nullptr;
  std::unique_ptr<CharTable> table(new CharTable);
  const uint8_t* entry = bytes.data() + kCharTableHeaderBytes;
  for (auto& column : table->columns_) {
    for (auto& code : column) {
      code = static_cast<uint16_t>(entry[0] | entry[1] << 8);
      entry += 2;
    }
  }
  for (std::size_t lookup = 0; lookup < kLookupColumns.size(); ++lookup)
    table->BuildIndex(static_cast<Lookup>(lookup));
  return table;
}

std::span<const uint16_t> CharTable::Column(CharSet set) const {
  return columns_[static_cast<int>(set)];
}

// One pass over the rows in order: a code's first real answer settles it; until then the
// latest "??" stands.
void CharTable::BuildIndex(Lookup lookup) {
  const auto [searched, answers] = kLookupColumns[static_cast<int>(lookup)];
  const auto keys = Column(searched);
  const auto values = Column(answers);
  auto& index = index_[static_cast<int>(lookup)];
  std::bitset<0x10000> settled;
  for (int row = 0; row < kCharTableRows; ++row) {
    const uint16_t code = keys[row];
    if (settled[code]) continue;
    index[code] = values[row];
    settled[code] = values[row] != kNoCounterpart;
  }
}

uint16_t CharTable::ScanAnswer(Lookup lookup, uint16_t code) const {
  const auto [searched, answers] = kLookupColumns[static_cast<int>(lookup)];
  const auto keys = Column(searched);
  const auto values = Column(answers);
  uint16_t held = 0;
  for (int row = 0; row < kCharTableRows; ++row) {
    if (keys[row] != code) continue;
    if (values[row] != kNoCounterpart) return values[row];
    held = values[row];
  }
  return held;
}

bool LoadCharTable() {
  static const CharTable* const table =
      CharTable::FromBytes({kEmbeddedCharTable, kEmbeddedCharTableSize}).release();
  gLoaded = table;
  return table != nullptr;
}

const CharTable* LoadedCharTable() { return gLoaded; }

uint16_t Big5ToGbkCode(uint16_t code) { return LoadedAnswer(Lookup::Big5ToGbk, code); }
uint16_t GbkToBig5Code(uint16_t code) { return LoadedAnswer(Lookup::GbkToBig5, code); }
uint16_t JisToBig5Code(uint16_t code) { return LoadedAnswer(Lookup::JisToBig5, code); }

char* Big5ToGbk(char* text, std::size_t capacity) {
  return ConvertText(text, capacity, Big5ToGbkCode);
}
char* GbkToBig5(char* text, std::size_t capacity) {
  return ConvertText(text, capacity, GbkToBig5Code);
}
char* JisToBig5(char* text, std::size_t capacity) {
  return ConvertText(text, capacity, JisToBig5Code);
}

namespace {

template <class Converter>
std::string ConvertCopy(std::string_view text, Converter convert) {
  std::string copy(text.substr(0, text.find('\0')));
  convert(copy.data(), copy.size());
  copy.resize(TextLength(copy.data(), copy.size()));
  return copy;
}

}  // namespace

std::string Big5ToGbk(std::string_view text) {
  return ConvertCopy(text, [](char* t, std::size_t n) { return Big5ToGbk(t, n); });
}
std::string GbkToBig5(std::string_view text) {
  return ConvertCopy(text, [](char* t, std::size_t n) { return GbkToBig5(t, n); });
}
std::string JisToBig5(std::string_view text) {
  return ConvertCopy(text, [](char* t, std::size_t n) { return JisToBig5(t, n); });
}

}  // namespace kaldur
