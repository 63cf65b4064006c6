// Every GB2312 hanzi, every Big5 hanzi and every Shift-JIS kanji through the converters, judged
// against the published code pages and variant lists (third_party/chardata): a conversion gives
// the character itself or one of its forms, or "??" where the other set holds none of them. No
// character of the three sets, symbols included, gets "??" where the other set holds it or one of
// its forms (the table's one-way answers give 傑 its 杰 where its row cannot).
//
// A form is a standard form from OpenCC or Unihan (simplified, traditional, Japanese old form),
// or a z-variant (the same character drawn differently) of one. Semantic variants are not
// forms: 筦 is a variant of 管 in meaning only, and GBK 管 must not become Big5 筦. Where usage
// and the data disagree and both answers are defensible, accepted_forms.txt lists the pair.

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "chardata_files.h"
#include "charset/char_table.h"

namespace kaldur {
namespace {

using chardata::CodePage;
using chardata::EncodeUtf8;
using chardata::VariantMap;
using Forms = std::set<char32_t>;

const std::filesystem::path kChardata = KALDUR_CHARDATA_DIR;

// The table's code for a code page's code: first byte low.
uint16_t TableCode(uint16_t code) { return static_cast<uint16_t>(code >> 8 | (code & 0xFF) << 8); }

std::string Bytes(uint16_t code) {
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

std::string Hex(uint16_t code) {
  std::ostringstream out;
  out << std::hex << std::uppercase << (code >> 8) << ' ' << (code & 0xFF);
  return out.str();
}

bool IsIdeograph(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// User-defined characters mean different things in each set: they have no counterpart.
bool IsPrivateUse(char32_t c) { return c >= 0xE000 && c <= 0xF8FF; }

// A compatibility ideograph (Shift-JIS FA 9C is U+FA10 塚) stands for its canonical ideograph.
char32_t Canonical(char32_t c) {
  const std::u32string one(1, c);
  const auto normalized = QString::fromUcs4(one.data(), 1).normalized(QString::NormalizationForm_C);
  const auto ucs4 = normalized.toUcs4();
  return ucs4.size() == 1 ? static_cast<char32_t>(ucs4.front()) : c;
}

// The codes the table's GBK column takes from GBK: GB2312 (both bytes A1..FE) and 镕 E9 46.
bool InGb2312(uint16_t code) {
  const int lead = code >> 8, trail = code & 0xFF;
  return (lead >= 0xA1 && lead <= 0xFE && trail >= 0xA1 && trail <= 0xFE) || code == 0xE946;
}
bool AnyCode(uint16_t /*code*/) { return true; }

struct AcceptedForm {
  std::string Lookup;
  char32_t Character, Answer;
  auto operator<=>(const AcceptedForm&) const = default;
};

class VariantData {
 public:
  VariantData() {
    const auto unihan = kChardata / "unihan" / "Unihan_Variants.txt";
    Gbk = chardata::ReadCodePage(kChardata / "microsoft" / "bestfit936.txt");
    Big5 = chardata::ReadCodePage(kChardata / "microsoft" / "bestfit950.txt");
    Jis = chardata::ReadCodePage(kChardata / "microsoft" / "bestfit932.txt");
    toTraditional_ = {chardata::ReadOpenCc(kChardata / "opencc" / "STCharacters.txt"),
                      chardata::ReadUnihan(unihan, "kTraditionalVariant")};
    toSimplified_ = {chardata::ReadOpenCc(kChardata / "opencc" / "TSCharacters.txt"),
                     chardata::ReadUnihan(unihan, "kSimplifiedVariant")};
    // JPShinjitaiCharacters maps a new form to its old forms, the older JPVariants an old form to
    // its new forms.
    toOld_ = {chardata::ReadOpenCc(kChardata / "opencc" / "JPShinjitaiCharacters.txt"),
              chardata::Inverted(
                  chardata::ReadOpenCc(kChardata / "opencc" / "JPVariants-opencc-1.1.3.txt"))};
    zVariants_ = chardata::ReadUnihan(unihan, "kZVariant");
  }

  bool Complete() const {
    return !Gbk.Decode.empty() && !Big5.Decode.empty() && !Jis.Decode.empty() &&
           !toTraditional_[0].empty() && !toTraditional_[1].empty() && !toSimplified_[0].empty() &&
           !toSimplified_[1].empty() && !toOld_[0].empty() && !toOld_[1].empty() &&
           !zVariants_.empty();
  }

  Forms Traditional(char32_t c) const { return WithZVariants(Linked(c, toTraditional_)); }
  Forms Simplified(char32_t c) const { return WithZVariants(Linked(c, toSimplified_)); }
  // The character, its old forms, and the traditional forms of each.
  Forms OldOrTraditional(char32_t c) const {
    Forms forms;
    for (const char32_t old : Linked(c, toOld_)) forms.merge(Linked(old, toTraditional_));
    return WithZVariants(forms);
  }

  CodePage Gbk, Big5, Jis;

 private:
  static Forms Linked(char32_t c, const std::array<VariantMap, 2>& maps) {
    Forms forms{c};
    for (const auto& map : maps) {
      if (const auto found = map.find(c); found != map.end())
        forms.insert(found->second.begin(), found->second.end());
    }
    return forms;
  }
  Forms WithZVariants(const Forms& forms) const {
    Forms out = forms;
    for (const char32_t c : forms) {
      if (const auto found = zVariants_.find(c); found != zVariants_.end())
        out.insert(found->second.begin(), found->second.end());
    }
    return out;
  }

  std::array<VariantMap, 2> toTraditional_, toSimplified_, toOld_;
  VariantMap zVariants_;
};

const VariantData& Data() {
  static const VariantData data;
  return data;
}

// accepted_forms.txt: "lookup character answer reason", '#' starts a comment line.
std::map<AcceptedForm, std::string> ReadAcceptedForms() {
  std::ifstream in(KALDUR_ACCEPTED_FORMS);
  std::map<AcceptedForm, std::string> accepted;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream words(line);
    std::string lookup, character, answer, reason;
    words >> lookup >> character >> answer;
    std::getline(words >> std::ws, reason);
    const auto c = chardata::DecodeUtf8(character), a = chardata::DecodeUtf8(answer);
    EXPECT_TRUE(c.size() == 1 && a.size() == 1 && !reason.empty())
        << "accepted_forms.txt: " << line;
    if (c.size() == 1 && a.size() == 1) accepted[{lookup, c.front(), a.front()}] = reason;
  }
  return accepted;
}

struct Direction {
  const char* Lookup;
  std::string (*Convert)(std::string_view);
  uint16_t (*Code)(uint16_t);
  const CodePage& From;
  bool (*FromCodes)(uint16_t);  // which codes of the source set to convert
  const CodePage& To;
  bool (*ToCodes)(uint16_t);  // which codes of the target set the table's column takes
  Forms (VariantData::*FormsOf)(char32_t) const;
};

// The three lookups as the test judges them.
Direction GbkToBig5Direction() {
  const auto& data = Data();
  return {"GbkToBig5", GbkToBig5, GbkToBig5Code, data.Gbk,
          InGb2312,    data.Big5, AnyCode,       &VariantData::Traditional};
}
Direction Big5ToGbkDirection() {
  const auto& data = Data();
  return {"Big5ToGbk", Big5ToGbk, Big5ToGbkCode, data.Big5,
          AnyCode,     data.Gbk,  InGb2312,      &VariantData::Simplified};
}
Direction JisToBig5Direction() {
  const auto& data = Data();
  return {"JisToBig5", JisToBig5, JisToBig5Code, data.Jis,
          AnyCode,     data.Big5, AnyCode,       &VariantData::OldOrTraditional};
}

// The first form of `character` (the character itself among them) that the target set holds at
// a code the table's column takes, as "form at code"; empty where it holds none, so that "??" is
// the right answer.
std::string HeldForm(const Direction& d, char32_t character) {
  for (const char32_t form : (Data().*d.FormsOf)(character)) {
    const auto there = d.To.CodeOf(form);
    if (there && d.ToCodes(*there)) return EncodeUtf8(form) + " at " + Hex(*there);
  }
  return {};
}

struct Verdict {
  int Judged = 0;  // ideographs
  std::vector<std::string> Wrong;
  std::set<AcceptedForm> AcceptedUsed;
};

// Converts each character the source set holds at the code Windows writes for it (the table
// leaves the second code of a doubly encoded character out) and judges the answer: every answer
// "??", and every answer of an ideograph.
Verdict Judge(const Direction& d, const std::map<AcceptedForm, std::string>& accepted) {
  const VariantData& data = Data();
  Verdict verdict;
  for (const auto& [code, c] : d.From.Decode) {
    if (code <= 0xFF || IsPrivateUse(c) || !d.FromCodes(code)) continue;
    if (const auto own = d.From.Encode.find(c); own == d.From.Encode.end() || own->second != code)
      continue;
    const bool ideograph = IsIdeograph(c);
    if (ideograph) ++verdict.Judged;
    const char32_t character = Canonical(c);
    const std::string text = Bytes(code);
    const std::string answer = d.Convert(text);
    const std::string what = std::string(d.Lookup) + " " + Hex(code) + " " + EncodeUtf8(c);

    if (answer == "??") {
      // No counterpart: right only where the target set holds neither the character nor any of
      // its forms. A compatibility ideograph stands for its unified one (Big5 C9 4A, U+FA0C, has
      // GBK 兀), and a semantic variant is no form (GBK 浜 has no Big5 濱).
      if (const std::string held = HeldForm(d, character); !held.empty()) {
        std::string wrong = what;
        wrong += " gives \"??\", but the target set has ";
        wrong += held;
        verdict.Wrong.push_back(std::move(wrong));
      }
      continue;
    }
    if (!ideograph) continue;
    if (answer == text && d.Code(TableCode(code)) == 0) {
      // In no row. Big5 holds a few simplified and Japanese forms among its rare characters
      // (体 CA 5E, 伝 C9 B4); the table gives their rows the traditional form (體, 傳), so their
      // own codes are in no row. Any other code in no row is a gap in the table.
      const Forms others = data.OldOrTraditional(character);
      const bool traditionalHeld = std::any_of(others.begin(), others.end(), [&](char32_t t) {
        return t != character && data.Big5.CodeOf(t).has_value();
      });
      if (&d.From != &data.Big5 || !traditionalHeld)
        verdict.Wrong.push_back(what + " is in no row");
      continue;
    }
    const auto decoded =
        answer.size() == 2
            ? d.To.Decode.find(static_cast<uint16_t>(static_cast<uint8_t>(answer[0]) << 8 |
                                                     static_cast<uint8_t>(answer[1])))
            : d.To.Decode.end();
    if (decoded == d.To.Decode.end()) {
      verdict.Wrong.push_back(what + " gives bytes that are no character of the target set");
      continue;
    }
    if ((data.*d.FormsOf)(character).contains(Canonical(decoded->second))) continue;
    if (const AcceptedForm form{d.Lookup, c, decoded->second}; accepted.contains(form)) {
      verdict.AcceptedUsed.insert(form);
      continue;
    }
    verdict.Wrong.push_back(what + " gives " + Hex(static_cast<uint16_t>(decoded->first)) + " " +
                            EncodeUtf8(decoded->second) + ", not one of its forms");
  }
  return verdict;
}

class ConverterFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadCharTable());
    ASSERT_TRUE(Data().Complete()) << "cannot read the data in " << kChardata;
    accepted = ReadAcceptedForms();
  }

  // Judges every character of `d`; fails on each wrong answer (the first 20 listed) and on each
  // line of accepted_forms.txt for this lookup that no answer needed.
  Verdict Check(const Direction& d) {
    Verdict verdict = Judge(d, accepted);
    for (std::size_t i = 0; i < verdict.Wrong.size() && i < 20; ++i)
      ADD_FAILURE() << verdict.Wrong[i];
    EXPECT_EQ(verdict.Wrong.size(), 0u) << "wrong answers in " << d.Lookup;
    for (const auto& [form, reason] : accepted) {
      if (form.Lookup == d.Lookup && !verdict.AcceptedUsed.contains(form))
        ADD_FAILURE() << "accepted_forms.txt: " << form.Lookup << " " << EncodeUtf8(form.Character)
                      << " " << EncodeUtf8(form.Answer) << " is no longer an answer; drop the line";
    }
    return verdict;
  }

  std::map<AcceptedForm, std::string> accepted;
};

TEST_F(ConverterFormsTest, GbkToBig5GivesEachGb2312HanziOrItsTraditionalForm) {
  const auto verdict = Check(GbkToBig5Direction());
  EXPECT_EQ(verdict.Judged, 6764);  // GB2312's 6763 hanzi and 镕 E9 46
}

TEST_F(ConverterFormsTest, Big5ToGbkGivesEachBig5HanziOrItsSimplifiedForm) {
  const auto verdict = Check(Big5ToGbkDirection());
  EXPECT_GE(verdict.Judged, 13053);  // Big5's 5401 frequent and 7652 less frequent hanzi at least
}

TEST_F(ConverterFormsTest, JisToBig5GivesEachKanjiItsOldFormOrItsTraditionalForm) {
  const auto verdict = Check(JisToBig5Direction());
  EXPECT_GE(verdict.Judged, 6355);  // the kanji of JIS X 0208 at least
}

// The judge itself: what it takes as a form and what it refuses.
TEST(ConverterFormsJudge, FormsComeFromTheVariantListsNotFromSemanticVariants) {
  ASSERT_TRUE(Data().Complete());
  const auto& data = Data();
  struct Case {
    const char* What;
    Forms (VariantData::*FormsOf)(char32_t) const;
    char32_t Character, Form;
    bool IsForm;
  };
  const Case cases[] = {
      {"管 is its own traditional form", &VariantData::Traditional, U'管', U'管', true},
      {"筦 is a semantic variant of 管", &VariantData::Traditional, U'管', U'筦', false},
      {"績 is the traditional form of 绩", &VariantData::Traditional, U'绩', U'績', true},
      {"勣 is a semantic variant of 績", &VariantData::Traditional, U'绩', U'勣', false},
      {"杰 is a simplified form of 傑", &VariantData::Simplified, U'傑', U'杰', true},
      {"㈤ is no form of 五", &VariantData::Simplified, U'五', U'㈤', false},
      {"浜 is no simplified form of 濱", &VariantData::Simplified, U'濱', U'浜', false},
      {"擇 is the old form of 択", &VariantData::OldOrTraditional, U'択', U'擇', true},
      {"吳 is the old form of 呉", &VariantData::OldOrTraditional, U'呉', U'吳', true},
      {"扑 is no form of 撲", &VariantData::OldOrTraditional, U'撲', U'扑', false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ((data.*c.FormsOf)(c.Character).contains(c.Form), c.IsForm) << c.What;
  }
}

// Where the judge takes "??" for a wrong answer: the target set holds the character or a form.
TEST(ConverterFormsJudge, NoCounterpartIsWrongWhereTheTargetSetHoldsAForm) {
  ASSERT_TRUE(Data().Complete());
  struct Case {
    const char* What;
    Direction (*Of)();
    char32_t Character;
    const char* Held;  // "" where "??" is right
  };
  const Case cases[] = {
      {"GB2312 has no 傑, but its simplified 杰", Big5ToGbkDirection, U'傑', "杰 at BD DC"},
      {"GB2312 has no 並, but its simplified 并", Big5ToGbkDirection, U'並', "并 at B2 A2"},
      {"GB2312 holds the unified 兀 of Big5's U+FA0C", Big5ToGbkDirection, U'兀', "兀 at D8 A3"},
      {"GB2312 has no 扺 and no form of it", Big5ToGbkDirection, U'扺', ""},
      {"Big5 has no 着, but its traditional 著", GbkToBig5Direction, U'着', "著 at B5 DB"},
      {"Big5 濱 is no traditional form of the Chinese 浜", GbkToBig5Direction, U'浜', ""},
      {"Big5 has no 浜, but its old form 濱", JisToBig5Direction, U'浜', "濱 at C0 D8"},
      {"Big5 has no 娯, but its z-variant 娛", JisToBig5Direction, U'娯', "娛 at AE 54"},
      {"Big5 has no 抂 and no form of it", JisToBig5Direction, U'抂', ""},
      {"a symbol both sets hold", Big5ToGbkDirection, U'※', "※ at A1 F9"},
  };
  for (const auto& c : cases) EXPECT_EQ(HeldForm(c.Of(), c.Character), c.Held) << c.What;
}

}  // namespace
}  // namespace kaldur
