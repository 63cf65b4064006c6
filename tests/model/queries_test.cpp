/*
 * Checks the lookups that turn force and corps numbers into list rows and back, and the calendar
 * sum that gives the current date. The lookup tests share one sparse state with gaps between the
 * used slots, so a row and a slot number are rarely equal and a mix-up shows. The date tests need
 * only a player record and a file kind, since the kind decides whether elapsed time counts.
 */
#include "model/queries.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/current_date.h"

namespace kaldur {
namespace {

// Builds a state where 255 marks an unused force or corps slot, and only the slots set afterwards
// exist. Force 5 has three corps, and its lowest slot, 1, has Ordinal 2, so taking the first slot
// found would give the wrong ruler. Force 9 exists but has no corps.
std::unique_ptr<GameState> WithForcesAndCorps() {
  auto s = std::make_unique<GameState>();
  s->Force.Presence.fill(255);
  s->Corps.Force.fill(255);
  for (int f : {2, 5, 9}) s->Force.Presence[f] = 0;
  const struct {
    int slot, force, ordinal, leader;
  } corps[] = {{1, 5, 2, 100}, {3, 5, 1, 101}, {4, 2, 1, 102}, {7, 5, 1, 103}};
  for (const auto& c : corps) {
    s->Corps.Force[c.slot] = static_cast<uint8_t>(c.force);
    s->Corps.Ordinal[c.slot] = static_cast<uint8_t>(c.ordinal);
    s->Corps.Leader[c.slot] = static_cast<uint16_t>(c.leader);
  }
  return s;
}

TEST(Queries, ForceRowsCountOnlyExistingForces) {
  const auto s = WithForcesAndCorps();
  EXPECT_EQ(ForceRowOf(*s, 2), 0);
  EXPECT_EQ(ForceRowOf(*s, 5), 1);
  EXPECT_EQ(ForceRowOf(*s, 9), 2);
  // Force 49 doesn't exist; its row is the number of existing forces before it, here three.
  EXPECT_EQ(ForceRowOf(*s, 49), 3);
  EXPECT_EQ(ForceAtRow(*s, 0), 2);
  EXPECT_EQ(ForceAtRow(*s, 2), 9);
  EXPECT_EQ(ForceAtRow(*s, 3), 50);  // past the last force
}

TEST(Queries, CorpsRowsAndRulers) {
  const auto s = WithForcesAndCorps();
  // Slots 1 and 3 are in use before slot 4, which puts it in row 2.
  EXPECT_EQ(CorpsRowOf(*s, 4), 2);
  EXPECT_EQ(CorpsAtRow(*s, 2), 4);
  EXPECT_EQ(CorpsAtRow(*s, 4), 50);
  EXPECT_EQ(FirstCorpsOf(*s, 5), 3);  // the lowest slot with Ordinal 1
  EXPECT_EQ(RulerOf(*s, 5), 101);
  EXPECT_EQ(RulerOf(*s, 2), 102);
  EXPECT_EQ(FirstCorpsOf(*s, 9), -1);
  // Without a first corps there is no leader to look up, so the ruler is the 16-bit "none" value
  // and not slot -1's content.
  EXPECT_EQ(RulerOf(*s, 9), 0xFFFF);
}

// Elapsed time counts eighths of a day, and a year is 12 * 30 = 360 days. From 20 January, 8 * 15
// eighths are 15 days: day 35 becomes 5 February.
TEST(CurrentDate, MovesTheStartDateOnByThirtyDayMonths) {
  const struct {
    int year, month, day;
    int32_t elapsed;
    GameDate expected;
  } cases[] = {
      {190, 1, 1, 0, {190, 1, 1}},       {190, 1, 1, 8 * 29, {190, 1, 30}},
      {190, 1, 1, 8 * 30, {190, 2, 1}},  {190, 1, 1, 8 * 30 + 7, {190, 2, 1}},  // whole days only
      {190, 12, 30, 8, {191, 1, 1}},  // day and month both carry
      {190, 1, 20, 8 * 15, {190, 2, 5}}, {190, 1, 1, 8 * 360, {191, 1, 1}},
      {190, 1, 1, -8, {189, 12, 30}},  // towards zero, then borrowing
      {190, 3, 1, -7, {190, 3, 1}},
  };
  for (const auto& c : cases) {
    PlayerStateRecord p;
    p.StartYear = static_cast<uint16_t>(c.year);
    p.StartMonth = static_cast<uint8_t>(c.month);
    p.StartDay = static_cast<uint8_t>(c.day);
    p.ElapsedEighths = c.elapsed;
    const auto d = CurrentDate(p, FileKind::Save);
    EXPECT_EQ(d, c.expected) << c.year << "-" << c.month << "-" << c.day << " + " << c.elapsed
                             << " -> " << d.Year << "-" << d.Month << "-" << d.Day;
  }
}

TEST(CurrentDate, AScenarioHasNoElapsedTime) {
  PlayerStateRecord p;
  p.StartYear = 184;
  p.StartMonth = 2;
  p.StartDay = 3;
  // If counted, these 400 days would move the date to 13 March 185.
  p.ElapsedEighths = 8 * 400;  // left from a save opened before
  EXPECT_EQ(CurrentDate(p, FileKind::Scenario), (GameDate{184, 2, 3}));
}

}  // namespace
}  // namespace kaldur
