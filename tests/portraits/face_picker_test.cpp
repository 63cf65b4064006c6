// The portrait picker without widgets: the limit counted from the archives once per run, pages
// of 21 positions, what each cell shows, the paging buttons, "Go", "应用" and the pick.

#include "portraits/face_picker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "portrait_files.h"

namespace kaldur::portraits {
namespace {

using Show = PickerCell::Show;
using testing_files::ExtraArchive;
using testing_files::PokeInt32;
using testing_files::TempDir;

// The picker only asks whether the main archive opens, so that one is empty; the extra one holds
// as many portraits as its entry count says (zeros, sparse) unless a test says otherwise.
class PickerTest : public testing::Test {
 protected:
  // Five index entries make one portrait, so the file gets the number of portraits its count
  // claims: 50 entries give 10, 4 give none. A negative count is raised to 0 before the division,
  // so that no negative number of records is asked for.
  FaceArchives Archives(bool main, std::optional<std::int32_t> extraCount) const {
    return Archives(main, extraCount, extraCount ? std::max(*extraCount, 0) / 5 : 0);
  }
  // Takes the claimed entry count and the portraits really held separately, so a test can make
  // them disagree. Each poke overwrites one 32-bit value at a byte offset.
  FaceArchives Archives(
      bool main, std::optional<std::int32_t> extraCount, int held,
      const std::vector<std::pair<std::uint64_t, std::int32_t>>& pokes = {}) const {
    FaceArchives archives;
    if (main) archives.Main = ArchiveFile::Open(dir_.Text("grp/grpfaces.kaldur", ""));
    if (extraCount) {
      const auto extra = ExtraArchive(dir_, "grp/GrpAFace.kaldur", *extraCount, held);
      // The damage is written before the archive is opened, so the picker counts the file as
      // damaged.
      for (const auto& [at, value] : pokes) PokeInt32(extra, at, value);
      archives.Extra = ArchiveFile::Open(extra);
    }
    return archives;
  }

  TempDir dir_;
  // Shared by the pickers of one test, as it is by those of one run: the first picker that can
  // count fills it and later ones keep it. Tests that need a fresh count in each case use their
  // own PickerLimits.
  PickerLimits limits_;
};

// The limit is the first face number not offered. With the main archive alone it is 2000 rather
// than 1594, because position 1541, the one after face 1593, belongs to face 2000. Fifty entries
// add ten portraits and give 2010. Without the main archive the limit is 0, whatever the extra one
// holds.
TEST_F(PickerTest, LimitCountedFromTheArchives) {
  const struct {
    bool Main;
    std::optional<std::int32_t> ExtraCount;
    int FaceLimit;
    bool NewPersons, AddedPersons;
  } cases[] = {
      {true, std::nullopt, 2000, true, false},
      {true, 4, 2000, true, false},
      {true, 5, 2001, true, true},
      {true, 50, 2010, true, true},
      {false, 50, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.FaceLimit);
    PickerLimits limits;
    const FacePicker picker(limits, Archives(c.Main, c.ExtraCount));
    EXPECT_EQ(limits.FaceLimit, c.FaceLimit);
    // The counted limit is kept beside the one in use. They differ only after a limit is set by
    // hand.
    EXPECT_EQ(limits.ArchiveFaceLimit, c.FaceLimit);
    EXPECT_EQ(picker.NewPersonsEnabled(), c.NewPersons);
    EXPECT_EQ(picker.AddedPersonsEnabled(), c.AddedPersons);
    EXPECT_EQ(picker.PageStart(), 0);
  }
}

// The last portrait is at position 1540, on the page starting at 73 * 21 = 1533. Cells 0 to 7 show
// faces 1586 to 1593, cell 8 would be face 2000, which is the limit, and so becomes the marker,
// and the cells after it are hidden.
TEST_F(PickerTest, LastPageEndsWithTheMarkerAfterFace1593) {
  FacePicker picker(limits_, Archives(true, std::nullopt));
  picker.LastPage();
  ASSERT_EQ(picker.PageStart(), 1533);
  const auto page = picker.Page();
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(page[i].What, Show::Portrait) << i;
    EXPECT_EQ(page[i].Face, 1586 + i) << i;
  }
  EXPECT_EQ(page[8].What, Show::Marker);
  for (int i = 9; i < 21; ++i) EXPECT_EQ(page[i].What, Show::Hidden) << i;
}

TEST_F(PickerTest, ExtraPortraitsContinueAfterTheMainOnes) {
  // 150 entries: 30 portraits, faces 2000..2029.
  FacePicker picker(limits_, Archives(true, 150));
  ASSERT_EQ(limits_.FaceLimit, 2030);
  picker.AddedPersonsPage();
  // Face 2000 is at position 1541, so the added persons share the page at 1533 with the last main
  // portraits. The next page starts at 1554, which is face 2013.
  picker.NextPage();
  ASSERT_EQ(picker.PageStart(), 1554);
  const auto page = picker.Page();
  EXPECT_EQ(page[0].Face, 2013);
  EXPECT_EQ(page[16].Face, 2029);
  EXPECT_EQ(page[16].What, Show::Portrait);
  EXPECT_EQ(page[17].What, Show::Marker);
  EXPECT_EQ(page[18].What, Show::Hidden);
  // The page after this one would start at position 1575, face 2034, beyond the limit of 2030, so
  // the picker stays where it is.
  picker.NextPage();
  EXPECT_EQ(picker.PageStart(), 1554);
  picker.FirstPage();
  picker.LastPage();
  EXPECT_EQ(picker.PageStart(), 1554);
}

// Whatever the extra archive's count claims, the last page ends with the last portrait the file
// holds, followed by the marker. The archives hold `Held` portraits (record k at 316 + 120 *
// Held + 6144 * k), damaged as each case says.
TEST_F(PickerTest, LastPageEndsWithTheLastPortraitTheExtraArchiveHolds) {
  // Index slots are 120 bytes apart from 316, so the second is at 436 and the third at 556. With
  // three held the file has 316 + 3 * 6264 = 19108 bytes, and a record may start at 12964 at the
  // latest; 12965 runs one byte over. Counting ends at the first bad record, so a bad second one
  // also hides the intact third.
  const struct {
    const char* What;
    std::int32_t Entries;
    int Held;
    std::vector<std::pair<std::uint64_t, std::int32_t>> Pokes;
    int LastPageStart;
    int HighestFace;  // the last face offered, in the cell before the marker
  } cases[] = {
      {"honest count, three held", 15, 3, {}, 1533, 2002},
      {"0x7FFFFFFF, three held", INT_MAX, 3, {}, 1533, 2002},
      {"0x7FFFFFFF, thirty held", INT_MAX, 30, {}, 1554, 2029},
      {"negative count", -15, 3, {}, 1533, 1593},
      {"one portrait more than held", 20, 3, {}, 1533, 2002},
      {"third record a byte out", 15, 3, {{556, 12965}}, 1533, 2001},
      {"second record at -1", 15, 3, {{436, -1}}, 1533, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    PickerLimits limits;
    const FaceArchives archives = Archives(true, c.Entries, c.Held, c.Pokes);
    FacePicker picker(limits, archives);
    // The number after the highest face, which must equal the limit. After 1593 that is 2000, not
    // 1594.
    const int pastLast = c.HighestFace < 2000 ? 2000 : c.HighestFace + 1;  // 1594..1999 skipped
    EXPECT_EQ(limits.FaceLimit, pastLast);
    EXPECT_EQ(limits.ArchiveFaceLimit, limits.FaceLimit);
    EXPECT_EQ(picker.AddedPersonsEnabled(), c.HighestFace >= 2000);

    picker.LastPage();
    EXPECT_EQ(picker.PageStart(), c.LastPageStart);
    picker.NextPage();
    EXPECT_EQ(picker.PageStart(), c.LastPageStart);
    const auto page = picker.Page();
    const auto marker = std::find_if(
        page.begin(), page.end(), [](const PickerCell& cell) { return cell.What == Show::Marker; });
    // The cell before the marker is read next, so a marker in the first cell, or none at all, has
    // to end the test here.
    ASSERT_NE(marker, page.begin());
    ASSERT_NE(marker, page.end());
    const PickerCell& highest = *(marker - 1);
    EXPECT_EQ(highest.What, Show::Portrait);
    EXPECT_EQ(highest.Face, c.HighestFace);
    EXPECT_TRUE(std::all_of(marker + 1, page.end(),
                            [](const PickerCell& cell) { return cell.What == Show::Hidden; }));
    // Each portrait offered on the page is there to be read.
    for (auto cell = page.begin(); cell != marker; ++cell) {
      // Only the extra faces can be loaded: the main archive of these tests is an empty file and
      // is never asked for its records.
      if (cell->Face >= 2000) {
        EXPECT_TRUE(LoadFace(cell->Face, archives).has_value()) << cell->Face;
      }
    }

    // Picking the last cell offered answers the highest face.
    picker.Pick(static_cast<int>(marker - 1 - page.begin()));
    EXPECT_EQ(picker.Picked(), c.HighestFace);
    // "Go" does not show the first number past it.
    picker.FirstPage();
    // This number is the limit itself. Had it been accepted, the picker would have left page 0.
    picker.GoTo(std::to_string(pastLast));
    EXPECT_EQ(picker.PageStart(), 0);
  }
}

// One picker runs through the whole table, so each row starts from the page the row before it left
// and their order matters. Face 767 is at position 714, which is 34 * 21 and so begins a page. The
// page at 1533 is the last: the next would start with face 2013, and the limit is 2000.
TEST_F(PickerTest, PagingButtons) {
  FacePicker picker(limits_, Archives(true, std::nullopt));
  const struct {
    void (FacePicker::*Command)();
    int PageStart;
    int FirstFace;
  } steps[] = {
      {&FacePicker::PreviousPage, 0, 0},    // nothing before the first page
      {&FacePicker::NextPage, 21, 21},      //
      {&FacePicker::NextPage, 42, 42},      //
      {&FacePicker::PreviousPage, 21, 21},  //
      {&FacePicker::NewPersonsPage, 714, 767},
      {&FacePicker::PreviousPage, 693, 746},
      {&FacePicker::AddedPersonsPage, 1533, 1586},
      {&FacePicker::NextPage, 1533, 1586},  // face 2013 on the next page is past 2000
      {&FacePicker::PreviousPage, 1512, 1565},
      {&FacePicker::NextPage, 1533, 1586},
      {&FacePicker::FirstPage, 0, 0},
      {&FacePicker::LastPage, 1533, 1586},
  };
  for (const auto& step : steps) {
    (picker.*step.Command)();
    EXPECT_EQ(picker.PageStart(), step.PageStart);
    EXPECT_EQ(picker.Page()[0].Face, step.FirstFace);
  }
}

TEST_F(PickerTest, NoNextPageWhenItsFirstFaceIsTheLimit) {
  FacePicker picker(limits_, Archives(true, std::nullopt));
  picker.ApplyLimit("1585");  // limit 1586: the first face of page 1533
  // This goes to page 1533 although that page now lies wholly outside the limit, so that stepping
  // back lands on 1512, the last page with portraits.
  picker.AddedPersonsPage();
  picker.PreviousPage();
  ASSERT_EQ(picker.PageStart(), 1512);
  picker.NextPage();
  EXPECT_EQ(picker.PageStart(), 1512);
  // Cell 20 is position 1532, face 1585, the last one allowed. The page is exactly full, so it has
  // no marker, and neither NextPage nor LastPage opens a page that would hold the marker alone.
  EXPECT_EQ(picker.Page()[20].Face, 1585);
  EXPECT_EQ(picker.Page()[20].What, Show::Portrait);
  picker.LastPage();
  EXPECT_EQ(picker.PageStart(), 1512);
}

// The number is mapped to its position and rounded down to a multiple of 21: 131 is at position
// 130, and 6 * 21 = 126. Numbers in the missing range are accepted while they are below the limit:
// 1800 less the 53 gaps and the 406 missing numbers is position 1341, on page 1323.
TEST_F(PickerTest, GoShowsThePageOfANumber) {
  FacePicker picker(limits_, Archives(true, std::nullopt));
  const struct {
    const char* Text;
    int PageStart;  // 714: where the picker was, nothing done
  } cases[] = {
      {"131", 126},          // the page of position 130
      {"1800", 1323},        // no portrait: the page of position 1341
      {"1999", 1533},        // the last number below the limit
      {"1593", 1533},        //
      {"0", 0},              //
      {"20 faces", 0},       //
      {"", 0},               // no number is 0
      {"abc", 0},            //
      {"2000", 714},         // the limit itself
      {"2100", 714},         //
      {"-1", 714},           //
      {"99999999999", 714},  //
  };
  for (const auto& c : cases) {
    // Every case starts from page 714, so a refused number, which leaves the page alone, can be
    // told from one that leads to page 0.
    picker.NewPersonsPage();
    picker.GoTo(c.Text);
    EXPECT_EQ(picker.PageStart(), c.PageStart) << c.Text;
  }

  picker.GoTo("131");
  const auto page = picker.Page();
  // Cell 4 is position 126 + 4 = 130. Face 130 has no portrait and takes no cell.
  EXPECT_EQ(page[4].Face, 131);
  EXPECT_EQ(page[4].What, Show::Portrait);
  EXPECT_TRUE(std::none_of(page.begin(), page.end(),
                           [](const PickerCell& cell) { return cell.Face == 130; }));

  picker.GoTo("1800");
  // All 53 gaps lie below this page, so its first face is 1323 + 53 = 1376.
  EXPECT_EQ(picker.Page()[0].Face, 1376);
  EXPECT_EQ(picker.Page()[20].Face, 1396);
}

// The text names the last face to offer, so the limit is one more: 1592 gives 1593. Values from
// 1593 to 1999 all end at 2000, since no portrait lies between. An empty text counts as 0 and
// leaves one face. The highest number taken is 2199; a larger or negative one changes nothing. The
// new persons need a limit of at least 776, the added ones at least 2001.
TEST_F(PickerTest, ApplySetsTheLimitByHand) {
  const struct {
    const char* Text;
    int FaceLimit;
    bool NewPersons, AddedPersons;
  } cases[] = {
      {"1700", 2000, true, false},  // the missing range becomes 1999
      {"1593", 2000, true, false},  //
      {"1592", 1593, true, false},  //
      {"2000", 2001, true, true},   //
      {"2199", 2200, true, true},   //
      {"775", 776, true, false},    //
      {"774", 775, false, false},   //
      {"", 1, false, false},        //
      {"2200", 2000, true, false},  // refused: unchanged
      {"-3", 2000, true, false},    //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    PickerLimits limits;
    FacePicker picker(limits, Archives(true, std::nullopt));
    picker.ApplyLimit(c.Text);
    EXPECT_EQ(limits.FaceLimit, c.FaceLimit);
    // A limit set by hand leaves the counted one as it was, so the picker still knows which faces
    // the archives really have.
    EXPECT_EQ(limits.ArchiveFaceLimit, 2000);
    EXPECT_EQ(picker.NewPersonsEnabled(), c.NewPersons);
    EXPECT_EQ(picker.AddedPersonsEnabled(), c.AddedPersons);
  }
}

// The limit by hand is 2005 and the counted one 2000, so faces 2000 to 2004 are offered but have
// no picture. They fill cells 8 to 12 as placeholders, and the marker moves to cell 13.
TEST_F(PickerTest, FacesPastTheArchivesShowPlaceholders) {
  FacePicker picker(limits_, Archives(true, std::nullopt));
  picker.ApplyLimit("2004");
  picker.LastPage();
  ASSERT_EQ(picker.PageStart(), 1533);
  const auto page = picker.Page();
  EXPECT_EQ(page[7].What, Show::Portrait);
  for (int i = 8; i < 13; ++i) {
    EXPECT_EQ(page[i].What, Show::Placeholder) << i;
    EXPECT_EQ(page[i].Face, 2000 + i - 8) << i;
  }
  EXPECT_EQ(page[13].What, Show::Marker);
  EXPECT_EQ(page[13].Face, 2005);
  EXPECT_EQ(page[14].What, Show::Hidden);
}

TEST_F(PickerTest, PickAnswersTheFaceOfTheCellAndCancelNothing) {
  const FaceArchives archives = Archives(true, 50);
  const struct {
    const char* Page;
    // This member hides the alias Show inside the struct. The lambdas in the table capture
    // nothing, so they convert to plain function pointers.
    void (*Show)(FacePicker&);
    int Cell;
    int Face;
  } cases[] = {
      {"first", [](FacePicker& p) { p.FirstPage(); }, 0, 0},
      {"131, past the gap at 130", [](FacePicker& p) { p.GoTo("131"); }, 4, 131},
      {"new persons", [](FacePicker& p) { p.NewPersonsPage(); }, 2, 769},
      {"added persons, past 1593", [](FacePicker& p) { p.AddedPersonsPage(); }, 8, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Page);
    // A new picker for each case, with the limits shared: nothing picked carries over, while the
    // count from the first case is kept.
    FacePicker picker(limits_, archives);
    EXPECT_EQ(picker.Picked(), std::nullopt);
    c.Show(picker);
    picker.Pick(c.Cell);
    EXPECT_EQ(picker.Picked(), c.Face);
    // Cancelling after a pick takes the answer back, so the caller sees the same as if no cell had
    // been picked.
    picker.Cancel();
    EXPECT_EQ(picker.Picked(), std::nullopt);
  }
}

TEST_F(PickerTest, ALaterPickerStartsWithNothingPicked) {
  const FaceArchives archives = Archives(true, std::nullopt);
  {
    FacePicker first(limits_, archives);
    first.Pick(5);
    ASSERT_EQ(first.Picked(), 5);
  }
  // Built on the same limits as the first picker: the pick belongs to one picker, the limit to the
  // run.
  const FacePicker second(limits_, archives);
  EXPECT_EQ(second.Picked(), std::nullopt);
}

TEST_F(PickerTest, LaterPickersKeepTheLimit) {
  {
    FacePicker first(limits_, Archives(true, std::nullopt));
    first.ApplyLimit("2100");
    first.LastPage();
  }
  // These archives would count to 2010. Both limits stay as the first picker left them, 2101 by
  // hand and 2000 counted, so the new archives are not counted. The page is not kept: the first
  // picker ended on its last one, this one starts at 0.
  const FacePicker second(limits_, Archives(true, 50));
  EXPECT_EQ(limits_.FaceLimit, 2101);
  EXPECT_EQ(limits_.ArchiveFaceLimit, 2000);
  EXPECT_EQ(second.PageStart(), 0);
  EXPECT_TRUE(second.AddedPersonsEnabled());
}

TEST_F(PickerTest, WithoutTheMainArchiveNothingCanBePicked) {
  // The extra archive holds ten portraits here, but the limit is still 0. Even face 0 is not below
  // it, so the marker takes the first cell.
  FacePicker picker(limits_, Archives(false, 50));
  EXPECT_EQ(limits_.FaceLimit, 0);
  EXPECT_FALSE(picker.NewPersonsEnabled());
  EXPECT_FALSE(picker.AddedPersonsEnabled());
  const auto page = picker.Page();
  EXPECT_EQ(page[0].What, Show::Marker);
  for (int i = 1; i < 21; ++i) EXPECT_EQ(page[i].What, Show::Hidden) << i;

  // With a limit of 0 every number is at or past it, so "Go" refuses 0 as well.
  for (const char* text : {"0", "5", "767"}) {
    picker.GoTo(text);
    EXPECT_EQ(picker.PageStart(), 0) << text;
  }
  for (auto command : {&FacePicker::NextPage, &FacePicker::LastPage}) {
    (picker.*command)();
    EXPECT_EQ(picker.PageStart(), 0);
  }

  // Nothing was counted, so the next picker counts again.
  const FacePicker next(limits_, Archives(true, std::nullopt));
  // A limit of 0 does not count as already counted, unlike the limits kept in the test before.
  EXPECT_EQ(limits_.FaceLimit, 2000);
  EXPECT_TRUE(next.NewPersonsEnabled());
}

// Reads an optional minus sign and the digits after it, and stops at the first other character.
// Text that does not start with a number gives 0, as "x12" does. Values outside 32 bits stop at
// INT_MAX or INT_MIN instead of wrapping, so 2147483648 does not turn negative. Leading zeros do
// not make the number octal: "0012" is 12, not 10.
TEST(LeadingInteger, TheNumberAtTheStartOfTheText) {
  const struct {
    const char* Text;
    int Value;
  } cases[] = {
      {"767", 767},
      {"12abc", 12},
      {"", 0},
      {"abc", 0},
      {"-5", -5},
      {"2147483648", INT_MAX},
      {"-99999999999", INT_MIN},
      {"0012", 12},
      {"x12", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingInteger(c.Text), c.Value) << c.Text;
}

}  // namespace
}  // namespace kaldur::portraits
