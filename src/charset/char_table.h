#pragma once
// The GBK / Big5 / Shift-JIS correspondence table and the converters built on it. Each row of
// the table is one character: its simplified form in GBK, its traditional form in Big5, its
// Japanese form in Shift-JIS, so converting also simplifies or makes traditional.
//
// Codes are 16-bit with the character's first byte in the low byte (GBK 抚 = bytes B8 A7 =
// 0xA7B8). 0 means "not found"; 0x3F3F ("??") means "found, but without a counterpart".

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kaldur {

inline constexpr uint16_t kNoCounterpart = 0x3F3F;

// The table file: a 4-byte header "DO\0\0", then the three columns of 20292 little-endian codes.
inline constexpr int kCharTableRows = 20292;
inline constexpr std::size_t kCharTableHeaderBytes = 4;
inline constexpr std::size_t kCharTableBytes =
    kCharTableHeaderBytes + std::size_t{3} * 2 * kCharTableRows;  // 121,756

// The table's columns, in file order.
enum class CharSet { Gbk, Big5, Jis };

// The three lookups: which column is searched and which one answers.
enum class Lookup { Big5ToGbk, GbkToBig5, JisToBig5 };
struct LookupColumns {
  CharSet Searched, Answer;
};
inline constexpr std::array<LookupColumns, 3> kLookupColumns = {{
    {CharSet::Big5, CharSet::Gbk},  // Lookup::Big5ToGbk
    {CharSet::Gbk, CharSet::Big5},  // Lookup::GbkToBig5
    {CharSet::Jis, CharSet::Big5},  // Lookup::JisToBig5
}};

// An answer the table's rows cannot give: a code that the rows hold only without a counterpart
// gets the counterpart of its character in this lookup alone. A row answers both of its lookups,
// so a row entry giving Big5 傑 the GBK 杰 would also give GBK 杰 the Big5 傑 instead of its own
// 杰; as a one-way answer it leaves GBK 杰 alone. tools/chartable/gen_chartable.py writes the
// built-in table's one-way answers with the table.
struct OneWayAnswer {
  Lookup Of;
  uint16_t Code, Answer;
};

// The table decoded: its columns, its one-way answers, and for each lookup the answer for every
// code, one-way answers included.
struct CharTableData {
  std::array<std::array<uint16_t, kCharTableRows>, 3> Columns{};
  std::span<const OneWayAnswer> OneWay{};
  std::array<std::array<uint16_t, 0x10000>, 3> Index{};
};

// Whether `bytes` are a whole table file: its size and its header.
constexpr bool IsCharTableFile(std::span<const uint8_t> bytes) {
  constexpr uint8_t kHeader[kCharTableHeaderBytes] = {'D', 'O', 0, 0};
  if (bytes.size() != kCharTableBytes) return false;
  for (std::size_t i = 0; i < kCharTableHeaderBytes; ++i)
    if (bytes[i] != kHeader[i]) return false;
  return true;
}

// Whether `a` comes before `b` in the order one-way answers are kept: by lookup, then by code.
constexpr bool OneWayAnswerBefore(const OneWayAnswer& a, const OneWayAnswer& b) {
  return a.Of != b.Of ? a.Of < b.Of : a.Code < b.Code;
}

// Decodes a whole table file and its one-way answers into `data`; false unless IsCharTableFile
// and the one-way answers fit the rows. The answer for a code is that of the earliest row whose
// searched entry is the code and whose answer is not "??"; else its one-way answer if it has one;
// else "??" if some row holds the code; else 0. One-way answers fit when they are in order (each
// after the one before), each is a real answer (neither 0 nor "??"), and each answers a code that
// the rows hold only without a counterpart: so they change no answer the rows give. `oneWay` must
// outlive `data`. The table built into the program is decoded by the compiler, so a start only
// reads it.
constexpr bool DecodeCharTable(std::span<const uint8_t> bytes, CharTableData& data,
                               std::span<const OneWayAnswer> oneWay = {}) {
  if (!IsCharTableFile(bytes)) return false;
  std::size_t at = kCharTableHeaderBytes;
  for (auto& column : data.Columns) {
    for (auto& code : column) {
      code = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
      at += 2;
    }
  }
  for (std::size_t lookup = 0; lookup < kLookupColumns.size(); ++lookup) {
    const auto& keys = data.Columns[static_cast<int>(kLookupColumns[lookup].Searched)];
    const auto& values = data.Columns[static_cast<int>(kLookupColumns[lookup].Answer)];
    auto& index = data.Index[lookup];
    std::array<bool, 0x10000> settled{};
    for (int row = 0; row < kCharTableRows; ++row) {
      const uint16_t code = keys[row];
      if (settled[code]) continue;
      index[code] = values[row];
      settled[code] = values[row] != kNoCounterpart;
    }
  }
  data.OneWay = oneWay;
  for (std::size_t i = 0; i < oneWay.size(); ++i) {
    const OneWayAnswer& one = oneWay[i];
    if (i > 0 && !OneWayAnswerBefore(oneWay[i - 1], one)) return false;
    const auto lookup = static_cast<std::size_t>(one.Of);
    if (lookup >= kLookupColumns.size() || one.Answer == 0 || one.Answer == kNoCounterpart)
      return false;
    uint16_t& answer = data.Index[lookup][one.Code];
    if (answer != kNoCounterpart) return false;
    answer = one.Answer;
  }
  return true;
}

class CharTable {
 public:
  // The table held in `bytes` (a whole table file) with the one-way answers `oneWay`, which must
  // outlive it; null unless DecodeCharTable accepts them.
  static std::unique_ptr<CharTable> FromBytes(std::span<const uint8_t> bytes,
                                              std::span<const OneWayAnswer> oneWay = {});
  // The table built into the program, in its read-only data; null when the build had none.
  static const CharTable* Embedded();

  std::span<const uint16_t> Column(CharSet set) const {
    return data_->Columns[static_cast<int>(set)];
  }

  std::span<const OneWayAnswer> OneWay() const { return data_->OneWay; }

  // The counterpart of `code` (see DecodeCharTable), from the index.
  uint16_t Answer(Lookup lookup, uint16_t code) const {
    return data_->Index[static_cast<int>(lookup)][code];
  }

  // The counterpart the rows alone give, without the one-way answers.
  uint16_t RowAnswer(Lookup lookup, uint16_t code) const;

  // The same answer as Answer found by scanning the rows and then the one-way answers one by
  // one; the reference the index must equal.
  uint16_t ScanAnswer(Lookup lookup, uint16_t code) const;

 private:
  explicit CharTable(const CharTableData& data) : data_(&data) {}

  const CharTableData* data_;
  std::unique_ptr<const CharTableData> owned_;  // for a table read from bytes
};

// Takes the table compiled into the program. False when the build had no table file: the caller
// must then stop rather than show wrong names.
bool LoadCharTable();

// The loaded table; null before LoadCharTable has succeeded.
const CharTable* LoadedCharTable();

// Lookups in the loaded table (0 for every code while none is loaded).
uint16_t Big5ToGbkCode(uint16_t code);
uint16_t GbkToBig5Code(uint16_t code);
uint16_t JisToBig5Code(uint16_t code);

// The same lookup in the rows of the loaded table alone, without its one-way answers: Big5 傑
// gives "??" here, as the row of 傑 has no GBK code, but GBK 杰 in Big5ToGbkCode.
uint16_t RowAnswerCode(Lookup lookup, uint16_t code);

// Convert a NUL-terminated text in place, within a buffer of `capacity` bytes (the text is
// read up to its NUL or the end of the buffer). The text never grows and stays terminated
// within its buffer. Return `text`.
//
// Bytes below 0x80 stand for themselves; every other byte starts a two-byte character. A
// character without a counterpart becomes "??"; one that no row holds keeps its bytes. A lead
// byte with no second byte before the end of the text is left alone. A single-byte answer
// (the table gives some symbols as one ASCII letter) is written and the rest of the text moves
// up one place, so the text gets one byte shorter and the freed last byte becomes a NUL.
char* Big5ToGbk(char* text, std::size_t capacity);
char* GbkToBig5(char* text, std::size_t capacity);
char* JisToBig5(char* text, std::size_t capacity);

// The same on a copy: `text` ends at its first NUL or at its end.
std::string Big5ToGbk(std::string_view text);
std::string GbkToBig5(std::string_view text);
std::string JisToBig5(std::string_view text);

}  // namespace kaldur
