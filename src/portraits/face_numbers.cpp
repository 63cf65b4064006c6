/*
 * Converts between face numbers and portrait positions by counting the gaps in the ascending
 * kFaceGaps table and the unused range before the extra archive.
 */
#include "portraits/face_numbers.h"

#include <algorithm>

namespace kaldur::portraits {

namespace {

// Numbers between the main archive's end and the extra archive's start.
constexpr int kMissingRange = kFirstExtraFace - kMainFaceEnd;

}  // namespace

bool HasPortraitNumber(int face) {
  if (face < 0) return false;
  if (face >= kMainFaceEnd) return face >= kFirstExtraFace;
  return !std::binary_search(kFaceGaps.begin(), kFaceGaps.end(), face);
}

int FaceToPosition(int face) {
  const auto gapsBelow =
      std::lower_bound(kFaceGaps.begin(), kFaceGaps.end(), face) - kFaceGaps.begin();
  return face - static_cast<int>(gapsBelow) - (face > kMainFaceEnd ? kMissingRange : 0);
}

int PositionToFace(int position) {
  if (position < 0) return position;
  int face = position;
  // Needs ascending gaps, since one step can push face onto a later gap: position 132 becomes 133
  // at gap 130, then 134 at gap 133.
  for (const int gap : kFaceGaps)
    if (face >= gap) ++face;
  return face >= kMainFaceEnd ? face + kMissingRange : face;
}

}  // namespace kaldur::portraits
