/*
 * Looks up character codes in a decoded correspondence table and converts texts with the answers.
 * A CharTable only points at its data: the built-in one borrows constant data, one made from bytes
 * also owns what it decoded. LoadCharTable must run first, since the free lookups and the text
 * converters go through the table it selects.
 */
#include "charset/char_table.h"

#include <algorithm>
#include <utility>

#include "charset/char_table_data.h"
#include "charset/convert_text.h"

namespace kaldur {

namespace {

// Set without a lock, so loading has to finish before other threads look codes up.
const CharTable* gLoaded = nullptr;

uint16_t LoadedAnswer(Lookup lookup, uint16_t code) {
  return gLoaded ? gLoaded->Answer(lookup, code) : 0;
}

}  // namespace

std::unique_ptr<CharTable> CharTable::FromBytes(std::span<const uint8_t> bytes,
                                                std::span<const OneWayAnswer> oneWay) {
  // The columns and the index take about 515 KB, too much to put on the stack.
  auto data = std::make_unique<CharTableData>();
  if (!DecodeCharTable(bytes, *data, oneWay)) return nullptr;
  std::unique_ptr<CharTable> table(new CharTable(*data));
  // Moving the pointer leaves the decoded data where it is, so the table's data_ stays valid.
  table->owned_ = std::move(data);
  return table;
}

const CharTable* CharTable::Embedded() {
  static const CharTable table(kEmbeddedCharTableData);
  constexpr bool kBuiltIn = IsCharTableFile({kEmbeddedCharTable, kEmbeddedCharTableSize});
  return kBuiltIn ? &table : nullptr;
}

uint16_t CharTable::RowAnswer(Lookup lookup, uint16_t code) const {
  const uint16_t answer = Answer(lookup, code);
  if (answer == 0 || answer == kNoCounterpart) return answer;
  // A one-way answer stands only where the rows give "??".
  const OneWayAnswer wanted{lookup, code, 0};
  const auto oneWay = OneWay();
  // The binary search needs the order of OneWayAnswerBefore, which ignores the 0 given as the
  // answer in `wanted`.
  const auto found = std::lower_bound(oneWay.begin(), oneWay.end(), wanted, OneWayAnswerBefore);
  const bool isOneWay = found != oneWay.end() && found->Of == lookup && found->Code == code;
  return isOneWay ? kNoCounterpart : answer;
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
  if (held == kNoCounterpart) {
    for (const OneWayAnswer& one : OneWay()) {
      if (one.Of == lookup && one.Code == code) return one.Answer;
    }
  }
  return held;
}

bool LoadCharTable() {
  gLoaded = CharTable::Embedded();
  return gLoaded != nullptr;
}

const CharTable* LoadedCharTable() { return gLoaded; }

uint16_t Big5ToGbkCode(uint16_t code) { return LoadedAnswer(Lookup::Big5ToGbk, code); }
uint16_t GbkToBig5Code(uint16_t code) { return LoadedAnswer(Lookup::GbkToBig5, code); }
uint16_t JisToBig5Code(uint16_t code) { return LoadedAnswer(Lookup::JisToBig5, code); }

uint16_t RowAnswerCode(Lookup lookup, uint16_t code) {
  return gLoaded ? gLoaded->RowAnswer(lookup, code) : 0;
}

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
  // Single-byte answers shorten the text: four bytes may become three and a NUL, and the copy is
  // cut to three.
  copy.resize(TextLength(copy.data(), copy.size()));
  return copy;
}

}  // namespace

std::string Big5ToGbk(std::string_view text) {
  // The lambda picks the in-place overload, as the bare name would be ambiguous for the template.
  return ConvertCopy(text, [](char* t, std::size_t n) { return Big5ToGbk(t, n); });
}
std::string GbkToBig5(std::string_view text) {
  return ConvertCopy(text, [](char* t, std::size_t n) { return GbkToBig5(t, n); });
}
std::string JisToBig5(std::string_view text) {
  return ConvertCopy(text, [](char* t, std::size_t n) { return JisToBig5(t, n); });
}

}  // namespace kaldur
