/*
 * Parses code page, OpenCC and Unihan text files into maps, and converts between UTF-8 and code
 * points. Each reader loads its file into one string and splits it into lines that are views into
 * that string, so the string has to outlive them. A file that cannot be opened reads as empty text
 * and ends as an empty result. Numbers are parsed with std::stoul, which throws when a word does
 * not start with a number.
 */
#include "chardata_files.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace kaldur::chardata {

namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    // The last line may lack a newline, and a final newline adds no empty line after it. A
    // carriage return stays in the view, but Words drops it as white space.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

unsigned long Hex(const std::string& word) { return std::stoul(word, nullptr, 16); }

// "U+4E00" (perhaps followed by "<source,...") -> U+4E00.
char32_t UnihanCodePoint(std::string_view word) {
  // Without a '<', find gives npos, and the count is still so large that substr runs to the end of
  // the word. For "U+4E00<k" the count is 6 - 2 = 4, which leaves "4E00".
  return static_cast<char32_t>(
      std::stoul(std::string(word.substr(2, word.find('<') - 2)), nullptr, 16));
}

}  // namespace

std::optional<uint16_t> CodePage::CodeOf(char32_t c) const {
  const auto code = Encode.find(c);
  if (code == Encode.end()) return std::nullopt;
  // Decoding the code again tells a real code from a best fit: on code page 950, U+2022 is written
  // as A1 45, but that decodes to U+2027, so the result is nullopt.
  const auto back = Decode.find(code->second);
  if (back == Decode.end() || back->second != c) return std::nullopt;
  return code->second;
}

// The file's comments are in the code page's own encoding: everything from ';' on is dropped
// before the line is split into words.
CodePage ReadCodePage(const std::filesystem::path& file) {
  const std::string text = ReadFile(file);
  std::vector<std::vector<std::string>> records;
  for (const auto line : Lines(text)) {
    auto words = Words(line.substr(0, line.find(';')));
    // Blank and comment-only lines leave no record, so the counts given in the file match the
    // number of records that follow.
    if (!words.empty()) records.push_back(std::move(words));
  }
  CodePage page;
  std::size_t i = 0;
  // Reads up to count records from the shared position i and leaves i on the record after them. A
  // record with fewer than two words is passed over but still counted.
  const auto pairs = [&](std::size_t count, auto&& take) {
    for (std::size_t k = 0; k < count && i < records.size(); ++k, ++i) {
      if (records[i].size() >= 2) take(Hex(records[i][0]), Hex(records[i][1]));
    }
  };
  while (i < records.size()) {
    const auto& record = records[i];
    const std::string& tag = record[0];
    if (tag == "ENDCODEPAGE") break;
    if ((tag == "MBTABLE" || tag == "WCTABLE") && record.size() >= 2) {
      const bool decode = tag == "MBTABLE";
      const auto count = std::stoul(record[1]);
      ++i;
      pairs(count, [&](unsigned long from, unsigned long to) {
        if (decode)
          page.Decode[static_cast<uint16_t>(from)] = static_cast<char32_t>(to);
        else
          page.Encode[static_cast<char32_t>(from)] = static_cast<uint16_t>(to);
      });
    } else if (tag == "DBCSRANGE" && record.size() >= 2) {
      // Each range is a record with its first and last lead byte, followed by one DBCSTABLE for
      // every lead byte between them.
      const auto ranges = std::stoul(record[1]);
      ++i;
      for (unsigned long range = 0; range < ranges && i < records.size(); ++range) {
        const auto first = Hex(records[i][0]);
        const auto last = Hex(records[i][1]);
        ++i;
        for (auto lead = first; lead <= last && i < records.size(); ++lead) {
          // A record out of step with this layout gives an empty page instead of a partly filled
          // one, which a caller can detect.
          if (records[i][0] != "DBCSTABLE" || records[i].size() < 2) return {};
          const auto count = std::stoul(records[i][1]);
          ++i;
          pairs(count, [&](unsigned long trail, unsigned long to) {
            page.Decode[static_cast<uint16_t>(lead << 8 | trail)] = static_cast<char32_t>(to);
          });
        }
      }
    } else {
      ++i;  // CODEPAGE, CPINFO
    }
  }
  return page;
}

VariantMap ReadOpenCc(const std::filesystem::path& file) {
  const std::string text = ReadFile(file);
  VariantMap map;
  for (const auto line : Lines(text)) {
    if (line.empty() || line.front() == '#') continue;
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    const std::u32string key = DecodeUtf8(line.substr(0, tab));
    // Keys that are phrases are skipped. An entry whose values are all phrases is left out as
    // well, so a key in the map has at least one value.
    if (key.size() != 1) continue;
    std::vector<char32_t> values;
    for (const auto& word : Words(line.substr(tab + 1))) {
      const std::u32string value = DecodeUtf8(word);
      if (value.size() == 1) values.push_back(value.front());
    }
    if (!values.empty()) map[key.front()] = std::move(values);
  }
  return map;
}

VariantMap ReadUnihan(const std::filesystem::path& file, std::string_view field) {
  const std::string text = ReadFile(file);
  VariantMap map;
  for (const auto line : Lines(text)) {
    if (!line.starts_with("U+")) continue;
    const auto words = Words(line);
    if (words.size() < 3 || words[1] != field) continue;
    // The reference appends to what is already there, so several lines for one character add up,
    // whereas ReadOpenCc lets a later line replace an earlier one.
    auto& values = map[UnihanCodePoint(words[0])];
    for (std::size_t k = 2; k < words.size(); ++k) values.push_back(UnihanCodePoint(words[k]));
  }
  return map;
}

VariantMap Inverted(const VariantMap& map) {
  VariantMap inverted;
  for (const auto& [key, values] : map) {
    // The keys gathered for a value come in the iteration order of an unordered map, so their
    // order says nothing about preference.
    for (const char32_t value : values) inverted[value].push_back(key);
  }
  return inverted;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask strips the length bits from the lead byte. For E9 9B B2 the length is 3 and the
    // mask 0x0F, which leaves 9. The next two bytes add six bits each, giving 0x25B and then
    // U+96F2.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k)
      c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // For U+5341 the top four bits give E5, the middle six 8D and the low six 81.
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace kaldur::chardata
