// Relation picks through the person search list.

#include "ui/kit/logic/relation_pick.h"

#include <gtest/gtest.h>

#include "person_fixture.h"

namespace kaldur::persons {
namespace {

using namespace kit;
using testing::PersonGame;

TEST(RelationPick, FatherPickReturnsToTheEditorWithItsTypedValues) {
  PersonGame game;
  PersonForm form = game.Load({100, 101});
  form.Edit("Edit_MWuli") = "77";  // typed, not confirmed

  StartPick(game.Editor, PickTargetOfLabel("Label_Father")->Code);
  const SearchButtons buttons = SearchButtonsFor(game.Editor);
  EXPECT_STREQ(buttons.GoCaption, "返回选择-->");
  EXPECT_FALSE(buttons.SelectAllEnabled);
  OnPersonRowsSelected(game.Editor, 17);  // selecting rows during a pick
  EXPECT_EQ(game.Editor.CurrentPerson, 100);

  const auto finished = FinishPick(game.Editor, 17);
  ASSERT_TRUE(finished.has_value());
  EXPECT_EQ(finished->Target->Page, PageId::PersonEditor);
  EXPECT_STREQ(finished->Target->Selector, "ComboBox_Father");
  EXPECT_EQ(finished->Person, 17);
  // The editor's show event loads it: the pending pick makes that load a no-op.
  EXPECT_FALSE(LoadPersonPage(game.State, game.Editor, std::vector<int>{17}, {}).has_value());
  EXPECT_EQ(game.Editor.PickMode, PersonPickMode::Edit);

  form.Combo(finished->Target->Selector) = finished->Person;
  game.Confirm(form);
  for (int p : {100, 101}) {
    EXPECT_EQ(game.State.Person.Father[p], 17);
    EXPECT_EQ(game.State.Person.War[p], 77);
  }
  EXPECT_STREQ(SearchButtonsFor(game.Editor).GoCaption, "修改此人-->");
}

// Which pages end a pick when it finishes, and which leave it to their show handlers, is
// covered through the real pages in person_pages_test.cpp.
TEST(RelationPick, EveryPickReturnsToThePageOfItsLabel) {
  const struct {
    const char* Label;
    PageId Page;
    bool EndedByFinish;
    bool RunsChangeHandler;
  } cases[] = {
      {"Label_CityMayor", PageId::Cities, false, false},
      {"Label_Enemy", PageId::PersonEditor, false, false},
      {"Label_ItemOwner", PageId::Items, true, false},
      {"Label_Player", PageId::Player, true, true},
      {"Label_ArmyLeader", PageId::Armies, true, false},
      {"Label_ForceKing", PageId::Forces, true, false},
      {"Label_GroupLeader", PageId::Forces, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Label);
    EditorState editor;
    StartPick(editor, PickTargetOfLabel(c.Label)->Code);
    const auto finished = FinishPick(editor, 5);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->Target->Page, c.Page);
    EXPECT_EQ(finished->Target->RunsChangeHandler, c.RunsChangeHandler);
    EXPECT_EQ(editor.PickMode == PersonPickMode::Edit, c.EndedByFinish);
  }
}

TEST(RelationPick, FinishingWithNoRowSelectedLeavesThePickPending) {
  EditorState editor;
  StartPick(editor, PersonPickMode::Mother);
  EXPECT_FALSE(FinishPick(editor, std::nullopt).has_value());
  EXPECT_EQ(editor.PickMode, PersonPickMode::Mother);
  EditorState idle;
  EXPECT_FALSE(FinishPick(idle, 4).has_value()) << "no pick pending";
}

}  // namespace
}  // namespace kaldur::persons
