// The person editor's batch buttons.

#include "ui/persons/logic/person_batch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "person_fixture.h"

namespace kaldur::persons {
namespace {

using testing::PersonGame;

// The edit set holds only person 100, yet the change goes straight to the state for everyone,
// without a confirm. The form's box is updated as well, so a later confirm does not put the old
// year back.
TEST(PersonBatch, EveryoneLongLivedReachesAll832PersonsWhateverTheEditSet) {
  PersonGame game;
  PersonForm form = game.Load({100});
  MakeEveryoneLongLived(game.State, form);
  EXPECT_TRUE(std::all_of(game.State.Person.DeathYear.begin(), game.State.Person.DeathYear.end(),
                          [](uint16_t year) { return year == 9999; }));
  EXPECT_EQ(form.Edit("Edit_MDeadYear"), "9999");
}

// An empty edit set does not limit the button either.
TEST(PersonBatch, EveryoneIntimateReachesAll832Persons) {
  PersonGame game;
  PersonForm form = game.Load({});
  MakeEveryoneIntimate(game.State, form);
  EXPECT_TRUE(std::all_of(game.State.Person.Intimacy.begin(), game.State.Person.Intimacy.end(),
                          [](uint8_t v) { return v == 255; }));
  EXPECT_EQ(form.Edit("Edit_MFriend"), "255");
}

TEST(PersonBatch, AllSkillsChecksEveryBoxAndConfirmGivesTheEditSetEverySkill) {
  PersonGame game;
  // Byte 5 has boxes only for its two lowest bits. Confirm therefore adds 0x03 there and keeps the
  // other six: 0x00 becomes 0x03 and 0x20 becomes 0x23.
  game.State.Person.Skills[100] = {0x80, 0, 0, 0, 0, 0x00};
  game.State.Person.Skills[101] = {0x00, 0, 0, 0, 0, 0x20};
  const Block<6> outside = game.State.Person.Skills[102];
  PersonForm form = game.Load({100, 101});
  CheckAllSkills(form);
  EXPECT_TRUE(std::all_of(form.Skills.begin(), form.Skills.end(),
                          [](Check c) { return c == Check::Checked; }));
  game.Confirm(form);
  EXPECT_EQ(game.State.Person.Skills[100], (Block<6>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03}));
  EXPECT_EQ(game.State.Person.Skills[101], (Block<6>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x23}));
  EXPECT_EQ(game.State.Person.Skills[102], outside);
}

TEST(PersonBatch, FullAbilitiesOnlyFillTheBoxesUntilConfirmed) {
  PersonGame game;
  const uint16_t war = game.State.Person.War[100];
  PersonForm form = game.Load({100});
  // Unlike the two buttons for everyone, this one touches the form alone. Loading again without a
  // confirm brings back the stored value, and the state has not changed in between.
  FillAbilities(form);
  for (const char* box :
       {"Edit_MTongshuai", "Edit_MWuli", "Edit_MZhili", "Edit_MZhengzhi", "Edit_MMeili"})
    EXPECT_EQ(form.Edit(box), "99");
  form = game.Load({100});  // "撤销修改"
  EXPECT_EQ(form.Edit("Edit_MWuli"), std::to_string(war));
  EXPECT_EQ(game.State.Person.War[100], war);
}

}  // namespace
}  // namespace kaldur::persons
