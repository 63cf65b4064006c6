// The person selectors: their start entries, the rewrite of the self-created persons after a
// load, and the fourteen combo boxes of the window sharing three lists.

#include "ui/core/person_selectors.h"

#include <QComboBox>
#include <cstring>
#include <set>

#include "editor_window_fixture.h"

namespace kaldur {
namespace {

using Family = SelectorFamily;

// Rosters whose names say where they come from.
PersonRosters LabelledRosters() {
  // The sizes fix the entry layout: 650 historical names at 0 to 649, 110 self-created persons at
  // 650 to 759, 72 special names at 760 to 831. The 305 plain names cover 0 to 304 of the first
  // range, and the rest of it shows "--".
  PersonRosters r;
  for (int n = 0; n < 650; ++n) r.Historical << QStringLiteral("史%1").arg(n);
  for (int n = 0; n < 305; ++n) r.Plain << QStringLiteral("普%1").arg(n);
  for (int n = 0; n < 72; ++n) r.Special << QStringLiteral("特%1").arg(n);
  return r;
}

// One expected text at one entry of a family. Text is UTF-8 and goes through fromUtf8 before it is
// compared.
struct EntryCase {
  Family Of;
  int Entry;
  const char* Text;
};

TEST(PersonSelectorEntries, StartWithTheirFamilysTexts) {
  // The cases sit on both sides of the borders between the ranges, where an offset wrong by one
  // would show: 759 is the last self-created person, 760 the first special name.
  const EntryCase cases[] = {
      {Family::Plain, 0, "普0"},          {Family::Plain, 304, "普304"},
      {Family::Plain, 305, "--"},         {Family::Plain, 649, "--"},
      {Family::Plain, 650, "新1"},        {Family::Plain, 759, "新110"},
      {Family::Plain, 760, "特0"},        {Family::Plain, 831, "特71"},
      {Family::Plain, 832, "无"},         {Family::NameSource, 650, "新1"},
      {Family::Numbered, 0, "0.史0"},     {Family::Numbered, 649, "649.史649"},
      {Family::Numbered, 650, "650.新1"}, {Family::Numbered, 759, "759.新110"},
      {Family::Numbered, 760, "760.特0"}, {Family::Numbered, 831, "831.特71"},
      {Family::Numbered, 832, "无"},
  };
  const auto rosters = LabelledRosters();
  for (const auto& c : cases) {
    const QStringList entries = StartEntries(c.Of, rosters);
    // 650 + 110 + 72 persons and the closing "无" make 833. A fatal check, because the lookup below
    // indexes up to entry 832.
    ASSERT_EQ(entries.size(), 833);
    EXPECT_EQ(entries[c.Entry], QString::fromUtf8(c.Text))
        << "family " << int(c.Of) << " entry " << c.Entry;
  }
}

// Zeroing the field first leaves a terminator after a short name. The copy does not check the
// length, so the bytes given must fit in kNameBytes.
void PutName(Block<kNameBytes>& field, std::initializer_list<uint8_t> big5) {
  field.fill(0);
  std::copy(big5.begin(), big5.end(), field.begin());
}

TEST(PersonSelectorEntries, SelfCreatedPersonsTakeTheirNamesFromTheGame) {
  GameState game;
  // The game stores names in Big5 with traditional characters, while the entries expected below
  // are simplified: 劉備 is shown as 刘备.
  PutName(game.Person.Surname[651], {0xBC, 0x42});    // 劉
  PutName(game.Person.GivenName[651], {0xB3, 0xC6});  // 備
  PutName(game.Person.Surname[700], {0xB1, 0x69});    // 張, no given name
  PutName(game.Person.GivenName[701], {0xB3, 0xC6});  // given name only
  // Bytes after the terminator are not part of the name.
  PutName(game.Person.Surname[702], {0xB1, 0x69, 0x00, 0xBC, 0x42});

  PersonSelectorModels models(LabelledRosters());
  // Rewrites the entries in the models that already hold the start texts, so entries outside the
  // self-created range can be checked for being left alone.
  RefreshNewPersonNames(game, models);

  // Unnamed slots count from 0 after the refresh but from 1 in the start texts: entry 650 goes
  // from "新1" to "新0", and 759 from "新110" to "新109". The plain family also gains its number
  // prefix here, while the name source stays bare.
  const EntryCase cases[] = {
      {Family::NameSource, 650, "新0"},
      {Family::Plain, 650, "650.新0"},
      {Family::Numbered, 650, "650.新0"},
      {Family::NameSource, 651, "刘备"},
      {Family::Plain, 651, "651.刘备"},
      {Family::Numbered, 651, "651.刘备"},
      {Family::NameSource, 700, "张"},
      {Family::Numbered, 700, "700.张"},
      {Family::NameSource, 701, "备"},
      {Family::NameSource, 702, "张"},
      {Family::NameSource, 759, "新109"},
      {Family::Numbered, 759, "759.新109"},
      // Entries outside 650..759 keep their start texts.
      {Family::Plain, 649, "--"},
      {Family::Plain, 760, "特0"},
      {Family::Numbered, 649, "649.史649"},
      {Family::Numbered, 832, "无"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(models.Of(c.Of).Entry(c.Entry), QString::fromUtf8(c.Text))
        << "family " << int(c.Of) << " entry " << c.Entry;
}

TEST(PersonSelectorEntries, AStoredReferenceOf832OrMoreIsNoPerson) {
  EXPECT_EQ(SelectorEntryOf(0), 0);
  EXPECT_EQ(SelectorEntryOf(831), 831);
  EXPECT_EQ(SelectorEntryOf(832), 832);
  // Larger references fold onto 832, the "无" entry, so a stored 0xFFFF still selects an existing
  // row.
  EXPECT_EQ(SelectorEntryOf(0xFFFF), 832);
}

using WindowSelectorsTest = EditorWindowTest;

TEST_F(WindowSelectorsTest, FourteenSelectorsShareOneListPerFamily) {
  // Collects model addresses; boxes that share a list add the same pointer, so the size of the set
  // is the number of distinct lists.
  std::set<const QAbstractItemModel*> lists;
  for (const auto& [name, family] : kPersonSelectors) {
    SCOPED_TRACE(name);
    auto* box = Find<QComboBox>(name);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 833);
    // Compares addresses, not texts: a box with its own copy of the right entries would fail here,
    // and a refresh of the shared list would not reach it.
    EXPECT_EQ(box->model(), &window_->Selectors().Of(family));
    lists.insert(box->model());
  }
  EXPECT_EQ(lists.size(), 3u);
  EXPECT_TRUE(Find<QComboBox>("ComboBox_Name")->isHidden());
}

TEST_F(WindowSelectorsTest, EntriesBeforeAndAfterLoadingTheDemoGame) {
  const auto& rosters = BuiltInRosters();
  // Before is the text in a fresh window, AfterSave the text once the demo save is read; the
  // scenario opened last must leave the second one standing.
  struct Expected {
    const char* Box;
    int Entry;
    QString Before;
    QString AfterSave;
  };
  // Entry 655 shows the two ways of counting: 655 - 650 + 1 gives "新6" at the start, 655 - 650
  // gives "新5" after the load. Entries 0 and 832 lie outside the rewritten range and keep their
  // text.
  const Expected cases[] = {
      {"ComboBox_Player", 650, "新1", "650.张飞"},
      {"ComboBox_Family", 650, "650.新1", "650.张飞"},
      {"ComboBox_Name", 650, "新1", "张飞"},
      {"ComboBox_CurPrsn", 651, "新2", "651.刘备"},
      {"ComboBox_Name", 655, "新6", "新5"},  // the first unnamed slot
      {"ComboBox_Enemy", 655, "655.新6", "655.新5"},
      {"ComboBox_ArmyLeader", 759, "759.新110", "759.新109"},
      {"ComboBox_Player", 0, rosters.Plain[0], rosters.Plain[0]},
      {"ComboBox_CityMayor", 0, "0." + rosters.Historical[0], "0." + rosters.Historical[0]},
      {"ComboBox_ItemOwner", 832, "无", "无"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Find<QComboBox>(c.Box)->itemText(c.Entry), c.Before) << c.Box << " " << c.Entry;

  window_->OpenFile(CopyDemoFile(folder_, "Save001.kaldur"));
  for (const auto& c : cases)
    EXPECT_EQ(Find<QComboBox>(c.Box)->itemText(c.Entry), c.AfterSave) << c.Box << " " << c.Entry;

  // A scenario holds no names: the names of the save read before stay.
  window_->OpenFile(CopyDemoFile(folder_, "Sce001.kaldur"));
  // The same expectations as after the save: opening the scenario must neither bring back the
  // start texts nor clear the names.
  for (const auto& c : cases)
    EXPECT_EQ(Find<QComboBox>(c.Box)->itemText(c.Entry), c.AfterSave) << c.Box << " " << c.Entry;
}

// Each box by the family its page shows: the plain boxes start with bare names and gain the
// "n." prefix only for the self-created persons the load rewrites, numbered from 0.
TEST_F(WindowSelectorsTest, EveryBoxShowsItsFamilysEntries) {
  enum Kind { Name, Plain, Numbered };
  // Written out here and not taken from kPersonSelectors. The test of the shared lists reads its
  // families from that table, so it could not notice a box listed there under the wrong one.
  const std::pair<const char*, Kind> boxes[] = {
      {"ComboBox_Name", Name},          {"ComboBox_Player", Plain},
      {"ComboBox_CurPrsn", Plain},      {"ComboBox_ItemOwner", Plain},
      {"ComboBox_ForceKing", Plain},    {"ComboBox_GroupLeader", Plain},
      {"ComboBox_CityMayor", Numbered}, {"ComboBox_Family", Numbered},
      {"ComboBox_Father", Numbered},    {"ComboBox_Mother", Numbered},
      {"ComboBox_Another", Numbered},   {"ComboBox_Brother", Numbered},
      {"ComboBox_Enemy", Numbered},     {"ComboBox_ArmyLeader", Numbered},
  };
  const auto& rosters = BuiltInRosters();
  // Entries 0, 305, 655 (a slot the demo save leaves unnamed) and 760.
  const auto texts = [&](Kind kind, bool loaded) {
    // Slot 655 is the sixth self-created person: "新6" when counted from 1 at the start, "新5" when
    // counted from 0 after the load.
    const QString unnamed = loaded ? QStringLiteral("新5") : QStringLiteral("新6");
    if (kind == Numbered)
      return QStringList{"0." + rosters.Historical[0], "305." + rosters.Historical[305],
                         "655." + unnamed, "760." + rosters.Special[0]};
    // Of the two bare families only Plain gets the prefix, and only after a load; Name shows the
    // unnamed slot without a number in both states.
    return QStringList{rosters.Plain[0], "--", kind == Plain && loaded ? "655." + unnamed : unnamed,
                       rosters.Special[0]};
  };
  const int entries[] = {0, 305, 655, 760};
  const auto shown = [&](const char* box) {
    QStringList list;
    for (int entry : entries) list << Find<QComboBox>(box)->itemText(entry);
    return list;
  };
  for (const auto& [box, kind] : boxes) EXPECT_EQ(shown(box), texts(kind, false)) << box;
  window_->OpenFile(CopyDemoFile(folder_, "Save001.kaldur"));
  for (const auto& [box, kind] : boxes) EXPECT_EQ(shown(box), texts(kind, true)) << box;
}

}  // namespace
}  // namespace kaldur
