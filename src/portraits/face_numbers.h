#pragma once
// Face numbers and face positions. A person record names its portrait by a face number; the
// portraits themselves lie one after another in the two archives, so each existing portrait also
// has a position: 0 to 1540 in the main archive, 1541 on in the extra one (face 2000 on).

#include <array>

namespace kaldur::portraits {

// The main archive holds faces 0 to 1593 less the gaps below; the extra archive starts at 2000.
inline constexpr int kFirstExtraFace = 2000;
inline constexpr int kMainFaceEnd = 1594;        // the first number past the main archive
inline constexpr int kMainPortraitCount = 1541;  // its records, and the first extra position

// The numbers below kMainFaceEnd that have no portrait, ascending.
inline constexpr std::array<int, 53> kFaceGaps{
    130, 133, 146, 148, 253, 451, 478, 490, 531, 533, 534, 537, 540, 571, 573, 574, 575, 576,
    577, 578, 580, 581, 584, 585, 586, 587, 589, 591, 592, 593, 599, 604, 610, 615, 623, 624,
    635, 638, 642, 650, 656, 659, 660, 661, 664, 668, 671, 672, 673, 674, 675, 676, 677};

// Whether face number `face` can name a portrait at all: not a gap, not 1594 to 1999.
bool HasPortraitNumber(int face);

// The position of face `face` among all portraits. For a number without a portrait the map still
// answers, as the game's own arithmetic does: a gap number gets the next portrait's position,
// 1594 the first extra position, 1595 to 1999 the positions n − 459 of other main portraits.
int FaceToPosition(int face);

// The face number at position `position`; −1 stays −1.
int PositionToFace(int position);

}  // namespace kaldur::portraits
