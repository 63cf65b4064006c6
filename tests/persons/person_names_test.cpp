// Names of the self-created persons on the person editor: shown converted, typed names checked
// and written into the self-created members of the edit set only.

#include "ui/persons/logic/person_names.h"

#include <gtest/gtest.h>

#include "charset/char_table.h"
#include "charset/japanese_names.h"
#include "person_fixture.h"

namespace kaldur::persons {
namespace {

using testing::PersonGame;
using Field = Block<kNameBytes>;

class PersonNames : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadCharTable()); }
  PersonGame game;
};

// The demo save's person 650 is 張飛, 651 is 劉備 (Big5).
TEST_F(PersonNames, ShowsTheFieldsOfASelfCreatedPersonInSimplifiedChinese) {
  const PersonForm form = game.Load({650});
  EXPECT_EQ(form.Names[0], "张");
  EXPECT_EQ(form.Names[1], "飞");
  EXPECT_EQ(game.Load({651}).Names[0], "刘");
  EXPECT_EQ(game.Load({100}).Names, (std::array<std::string, 3>{}));
}

TEST_F(PersonNames, AMixedSelectionShowsEmptyBoxesAndWritesOnlyTheSelfCreated) {
  const Field historical = game.State.Person.Surname[5];
  PersonForm form = game.Load({650, 5, 651});
  EXPECT_EQ(form.Names, (std::array<std::string, 3>{}));
  form.Names[0] = "王";
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.Surname[650], (Field{0xA4, 0xFD, 0, 0, 0}));
  EXPECT_EQ(game.State.Person.Surname[651], (Field{0xA4, 0xFD, 0, 0, 0}));
  EXPECT_EQ(game.State.Person.Surname[5], historical);
  EXPECT_EQ(game.State.Person.GivenName[650][0], 0xAD);  // boxes left as loaded write nothing
}

TEST_F(PersonNames, SameNamesInSeveralPersonsStayShown) {
  game.State.Person.Surname[651] = game.State.Person.Surname[650];
  const PersonForm form = game.Load({650, 651});
  EXPECT_EQ(form.Names[0], "张");
  EXPECT_EQ(form.Names[1], "");
}

TEST_F(PersonNames, BytesAfterTheTerminatorKeepTheirValues) {
  game.State.Person.GivenName[650] = {'a', 'b', 'c', 'd', 0};
  PersonForm form = game.Load({650});
  form.Names[1] = "x";
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.GivenName[650], (Field{'x', 0, 'c', 'd', 0}));
}

TEST_F(PersonNames, ATypedNameThatCannotBeStoredIsRefusedWithAMessage) {
  const struct {
    const char* Typed;
    Big5Name::Problem Fault;
    const char* Message;
  } cases[] = {
      {"张飞虎", Big5Name::Problem::TooLong, "“张飞虎”太长：姓、名、字各最多两个汉字（4个字节）。"},
      {"abcde", Big5Name::Problem::TooLong, "“abcde”太长：姓、名、字各最多两个汉字（4个字节）。"},
      {"a한", Big5Name::Problem::NotGbk, "“a한”中的“한”不是简体中文字符，无法写入存档。"},
      {"王\uE000", Big5Name::Problem::NotBig5,
       "“王\uE000”中的“\uE000”没有对应的繁体字，无法写入存档。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    const Field before = game.State.Person.Surname[650];
    PersonForm form = game.Load({650});
    form.Names[0] = c.Typed;
    form.Edit("Edit_MWuli") = "1";
    EXPECT_EQ(TypedNameToBig5(c.Typed).Fault, c.Fault);
    const kit::ConfirmOutcome outcome = ConfirmPersonPage(form, game.State, game.Editor);
    ASSERT_TRUE(outcome.Stopped());
    EXPECT_EQ(outcome.StoppedAt, "Edit_Xing");
    EXPECT_EQ(outcome.Messages, std::vector<std::string>{c.Message});
    EXPECT_EQ(game.State.Person.Surname[650], before);
    EXPECT_NE(game.State.Person.War[650], 1);  // the confirm stopped at the name
  }
}

// A character GB2312 holds goes through the character table; one only Big5 holds keeps its own
// code. Before confirming, the preview shows the name as the file will hold it.
TEST_F(PersonNames, TraditionalCharactersAreStoredWithTheirOwnCodes) {
  const struct {
    std::array<const char*, 3> Typed;
    std::array<std::string, 3> Stored;
    const char* Preview;
  } cases[] = {
      {{"趙", "雲", ""}, {"\xBB\xAF", "\xB6\xB3", ""}, "趙雲"},
      {{"赵", "云", "子龙"}, {"\xBB\xAF", "\xA4\xAA", "\xA4\x6C\xC0\x73"}, "趙云\n字 子龍"},
      {{"管", "五", ""}, {"\xBA\xDE", "\xA4\xAD", ""}, "管五"},
      {{"劉", "傑", ""}, {"\xBC\x42", "\xB3\xC7", ""}, "劉傑"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Preview);
    for (const auto field : kNameFields) (game.State.Person.*field)[650] = {};
    PersonForm form = game.Load({650});
    for (int box = 0; box < 3; ++box) form.Names[box] = c.Typed[box];
    EXPECT_EQ(StoredNamePreview(form.Names), c.Preview);
    game.Confirm(form);
    for (int box = 0; box < 3; ++box) {
      const auto& field = (game.State.Person.*kNameFields[box])[650];
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(field.data())), c.Stored[box]) << box;
    }
  }
}

// A stored character without a GBK counterpart shows as itself, and an untouched box writes
// its field back unchanged.
TEST_F(PersonNames, AStoredTraditionalCharacterShowsAsItselfAndSurvivesAConfirm) {
  game.State.Person.GivenName[650] = {0xB3, 0xC7, 0xA8, 0xC3, 0};  // 傑並
  PersonForm form = game.Load({650});
  EXPECT_EQ(form.Names[1], "傑並");
  form.Edit("Edit_MWuli") = "77";
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.GivenName[650], (Field{0xB3, 0xC7, 0xA8, 0xC3, 0}));
  EXPECT_EQ(game.State.Person.War[650], 77);
}

TEST_F(PersonNames, FourBytesFitWithTheirTerminator) {
  const Block<11> next = game.State.Person.Opaque11[650];
  PersonForm form = game.Load({650});
  form.Names[2] = "王五";
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.CourtesyName[650], (Field{0xA4, 0xFD, 0xA4, 0xAD, 0}));
  EXPECT_EQ(game.State.Person.Opaque11[650], next);  // nothing spills
}

TEST_F(PersonNames, ASecondConfirmWritesTheChangedNameAgain) {
  PersonForm form = game.Load({650});
  form.Names[0] = "王";
  game.Confirm(form);
  game.State.Person.Surname[650] = {0xB1, 0x69, 0, 0, 0};
  game.Confirm(form);  // compared with the texts of the last load, still "张"
  EXPECT_EQ(game.State.Person.Surname[650], (Field{0xA4, 0xFD, 0, 0, 0}));
}

// A field that holds no known character, or no terminator, is shown as well as it can be and
// left alone when its box is not changed.
TEST_F(PersonNames, UnchangedOddFieldsAreLeftAsTheyAre) {
  const Field odd{0x81, 0x40, 0, 0, 0};
  const Field full{0xB1, 0x69, 0xAD, 0xB8, 'A'};
  game.State.Person.Surname[650] = odd;
  game.State.Person.GivenName[650] = full;
  const PersonForm form = game.Load({650});
  EXPECT_EQ(form.Names[1], "张飞A");
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.Surname[650], odd);
  EXPECT_EQ(game.State.Person.GivenName[650], full);
}

}  // namespace
}  // namespace kaldur::persons
