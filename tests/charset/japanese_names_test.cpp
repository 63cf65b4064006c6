// The Japanese-name commands of the person page and the texts of its name boxes.

#include "charset/japanese_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "charset/char_table.h"

namespace kaldur {
namespace {

template <std::size_t N>
Block<N> Field(std::string_view text) {
  Block<N> field{};
  std::copy(text.begin(), text.end(), field.begin());
  return field;
}

template <std::size_t N>
std::string Text(const Block<N>& field) {
  return std::string(field.begin(), field.end());
}

// Shift-JIS 呉 択 撫, their Big5 forms 吳 擇 撫 and the GBK forms 吴 择 抚.
constexpr const char* kJisWu = "\x8C\xE0";
constexpr const char* kJisZe = "\x91\xF0";
constexpr const char* kJisFu = "\x95\x8F";
constexpr const char* kBig5Wu = "\xA7\x64";
constexpr const char* kBig5Ze = "\xBE\xDC";
constexpr const char* kBig5Fu = "\xBC\xBE";
// The name boxes show them as text: 吴 择 抚.
constexpr const char* kShownWu = "吴";
constexpr const char* kShownZe = "择";
constexpr const char* kShownFu = "抚";

class JapaneseNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadCharTable()); }

  // Gives `person` the names surname, given name, courtesy name.
  void Name(int person, std::string_view surname, std::string_view given,
            std::string_view courtesy) {
    state->Person.Surname[person] = Field<kNameBytes>(surname);
    state->Person.GivenName[person] = Field<kNameBytes>(given);
    state->Person.CourtesyName[person] = Field<kNameBytes>(courtesy);
  }
  std::array<std::string, 3> Names(int person) const {
    return {Text(state->Person.Surname[person]), Text(state->Person.GivenName[person]),
            Text(state->Person.CourtesyName[person])};
  }
  static std::string Padded(std::string text) {
    text.resize(kNameBytes, '\0');
    return text;
  }

  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  std::unique_ptr<EditorState> editor = std::make_unique<EditorState>();
};

TEST_F(JapaneseNamesTest, ConvertsTheNamedCreatedPersonsOnly) {
  for (int person : {649, 650, 700, 759, 760}) Name(person, kJisWu, kJisZe, kJisFu);
  ConvertJapaneseNames(*state, {760, 700, 649, 650, 700});

  const std::array<std::string, 3> converted = {Padded(kBig5Wu), Padded(kBig5Ze), Padded(kBig5Fu)};
  const std::array<std::string, 3> untouched = {Padded(kJisWu), Padded(kJisZe), Padded(kJisFu)};
  EXPECT_EQ(Names(650), converted);
  EXPECT_EQ(Names(700), converted);  // named twice, converted once
  EXPECT_EQ(Names(759), untouched);  // not named
  EXPECT_EQ(Names(649), untouched);  // no name fields of its own
  EXPECT_EQ(Names(760), untouched);
}

TEST_F(JapaneseNamesTest, FieldsKeepTheirBounds) {
  // Names without a NUL in their 5 bytes; ASCII names; the courtesy name's bytes after its NUL.
  Name(700, std::string(kJisZe) + kJisZe + "\x91", "Taro", std::string(kJisWu) + '\0' + kJisWu);
  std::string opaque = std::string("ab") + kJisZe + '\0' + kJisZe;
  state->Person.Opaque153[700] = Field<153>(opaque);
  std::string fullOpaque(152, 'x');
  fullOpaque += '\x91';  // a lead byte in the last place, no NUL
  state->Person.Opaque153[701] = Field<153>(fullOpaque);
  state->Person.Opaque11[700] = Field<11>(std::string(kJisZe) + kJisZe);

  ConvertJapaneseNames(*state, {700, 701});

  EXPECT_EQ(Names(700),
            (std::array<std::string, 3>{std::string(kBig5Ze) + kBig5Ze + "\x91", Padded("Taro"),
                                        std::string(kBig5Wu) + '\0' + kJisWu}));
  EXPECT_EQ(Text(state->Person.Opaque153[700]).substr(0, 7),
            std::string("ab") + kBig5Ze + '\0' + kJisZe);
  EXPECT_EQ(Text(state->Person.Opaque153[701]), fullOpaque);
  EXPECT_EQ(Text(state->Person.Opaque11[700]).substr(0, 4),
            std::string(kJisZe) + kJisZe);  // never converted
}

TEST_F(JapaneseNamesTest, ConvertingTwiceReadsTheBig5AsShiftJisAgain) {
  // Shift-JIS 襦 E6 40 is Big5 F4 CB, which read as Shift-JIS (a user-defined code) is Big5 8E CB.
  Name(700, "\xE6\x40", "Ab", "");
  ConvertJapaneseNames(*state, {700});
  EXPECT_EQ(Text(state->Person.Surname[700]), Padded("\xF4\xCB"));
  ConvertJapaneseNames(*state, {700});
  EXPECT_EQ(Names(700), (std::array<std::string, 3>{Padded("\x8E\xCB"), Padded("Ab"), Padded("")}));
}

TEST_F(JapaneseNamesTest, SelectedAndAllCreatedPersons) {
  std::array<bool, kPersonCount> selected{};
  for (int person : {3, 650, 700, 759, 760}) selected[person] = true;
  EXPECT_EQ(SelectedCreatedPersons(selected), (std::vector<int>{650, 700, 759}));
  const auto all = AllCreatedPersons();
  ASSERT_EQ(all.size(), 110u);
  EXPECT_EQ(all.front(), 650);
  EXPECT_EQ(all.back(), 759);
}

TEST_F(JapaneseNamesTest, NameFieldReadsAtMostItsFiveBytes) {
  // The fifth byte is a lead byte without its second byte: it shows as U+FFFD.
  EXPECT_EQ(NameFieldToUtf8(Field<kNameBytes>(std::string(kBig5Fu) + kBig5Fu + "\xBC")),
            "抚抚\uFFFD");
  EXPECT_EQ(NameFieldToUtf8(Field<kNameBytes>(std::string(kBig5Fu) + '\0' + kBig5Fu)), kShownFu);
}

TEST_F(JapaneseNamesTest, NameBoxTexts) {
  Name(700, kBig5Wu, kBig5Ze, "");
  Name(701, kBig5Wu, kBig5Fu, "");
  Name(702, "Li", kBig5Ze, "");
  struct Case {
    const char* What;
    int Current;
    std::vector<int> Selected;
    int SelectedRows;
    std::array<std::string, 3> Expected;
  };
  const Case cases[] = {
      {"one self-created person", 700, {700}, 1, {kShownWu, kShownZe, ""}},
      {"a person without names", 100, {100}, 1, {"", "", ""}},
      {"several: differing boxes go empty", 700, {700, 701}, 2, {kShownWu, "", ""}},
      {"several: the first difference decides", 700, {700, 701, 702}, 3, {"", "", ""}},
      {"several with one outside 650..759", 700, {700, 800}, 2, {"", "", ""}},
      {"one row selected: no comparison", 700, {700, 701}, 1, {kShownWu, kShownZe, ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    std::array<bool, kPersonCount> selected{};
    for (int person : c.Selected) selected[person] = true;
    EXPECT_EQ(NameBoxTexts(*state, c.Current, selected, c.SelectedRows), c.Expected);
  }
}

TEST_F(JapaneseNamesTest, ConvertAllShowsTheCurrentPersonsConvertedNames) {
  Name(700, kJisWu, kJisZe, kJisFu);
  editor->CurrentPerson = 700;
  editor->SelectedPersons[700] = true;
  const auto boxes = ConvertAllJapaneseNames(*state, *editor, 1);
  const std::array<std::string, 3> expected = {kShownWu, kShownZe, kShownFu};
  EXPECT_EQ(boxes, expected);
  EXPECT_EQ(editor->NameTextsAtLoad, expected);
}

TEST_F(JapaneseNamesTest, ConvertSelectedWithNoCreatedPersonSelectedStillRefreshes) {
  Name(700, kJisWu, kJisZe, "");
  editor->CurrentPerson = 5;
  editor->SelectedPersons[5] = true;
  editor->NameTextsAtLoad = {"stale", "stale", "stale"};
  const auto boxes = ConvertSelectedJapaneseNames(*state, *editor, 1);
  EXPECT_EQ(Names(700), (std::array<std::string, 3>{Padded(kJisWu), Padded(kJisZe), Padded("")}));
  EXPECT_EQ(boxes, (std::array<std::string, 3>{}));
  EXPECT_EQ(editor->NameTextsAtLoad, (std::array<std::string, 3>{}));
}

}  // namespace
}  // namespace kaldur
