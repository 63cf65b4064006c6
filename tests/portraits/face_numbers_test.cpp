// Face numbers and their positions among the portraits: the gaps below 1594, the missing range
// 1594..1999, and the two maps being each other's inverse for every existing portrait.

#include "portraits/face_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace kaldur::portraits {
namespace {

// The numbers below 1594 without a portrait, written out here rather than taken from the code.
constexpr std::array<int, 53> kGaps{
    130, 133, 146, 148, 253, 451, 478, 490, 531, 533, 534, 537, 540, 571, 573, 574, 575, 576,
    577, 578, 580, 581, 584, 585, 586, 587, 589, 591, 592, 593, 599, 604, 610, 615, 623, 624,
    635, 638, 642, 650, 656, 659, 660, 661, 664, 668, 671, 672, 673, 674, 675, 676, 677};

bool Exists(int face) {
  if (face < 0 || (face >= 1594 && face < 2000)) return false;
  return std::find(kGaps.begin(), kGaps.end(), face) == kGaps.end();
}

TEST(FaceNumbers, KnownFacesAndPositions) {
  const struct {
    int Face;
    int Position;
  } cases[] = {
      {0, 0},       {129, 129},   {131, 130},   {132, 131},   {134, 132},
      {149, 145},   {254, 249},   {678, 625},   {767, 714},   {1586, 1533},
      {1593, 1540}, {2000, 1541}, {2001, 1542}, {2003, 1544}, {-1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FaceToPosition(c.Face), c.Position) << c.Face;
    EXPECT_EQ(PositionToFace(c.Position), c.Face) << c.Position;
  }
}

TEST(FaceNumbers, NumbersWithoutPortraitMapToTheNextPortraitsPosition) {
  const struct {
    int Face;
    int Position;
  } cases[] = {
      {130, 130},    // like 131
      {677, 625},    // the last gap, like 678
      {1594, 1541},  // the missing range begins: like 2000
      {1999, 1540},  // only past 1594 does the range count
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(HasPortraitNumber(c.Face)) << c.Face;
    EXPECT_EQ(FaceToPosition(c.Face), c.Position) << c.Face;
  }
}

TEST(FaceNumbers, WhichNumbersHaveAPortrait) {
  for (const int gap : kGaps) EXPECT_FALSE(HasPortraitNumber(gap)) << gap;
  for (const int face : {-1, -2000, 1594, 1700, 1999})
    EXPECT_FALSE(HasPortraitNumber(face)) << face;
  for (const int face : {0, 129, 131, 678, 1593, 2000, 2001, 5000})
    EXPECT_TRUE(HasPortraitNumber(face)) << face;

  int below1594 = 0;
  for (int face = 0; face < 1594; ++face) below1594 += HasPortraitNumber(face) ? 1 : 0;
  EXPECT_EQ(below1594, 1541);
}

TEST(FaceNumbers, EveryExistingPortraitHasTheNextPositionAndMapsBack) {
  // Positions are dense: the i-th existing number, counted from 0, is at position i.
  int position = 0;
  for (int face = 0; face < 9000; ++face) {
    if (!Exists(face)) continue;
    ASSERT_EQ(FaceToPosition(face), position) << face;
    ASSERT_EQ(PositionToFace(position), face) << position;
    ++position;
  }
  EXPECT_EQ(position, 1541 + 7000);
}

}  // namespace
}  // namespace kaldur::portraits
