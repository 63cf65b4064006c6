/*
 * Pages through portraits by position, while the limits and the typed input are face numbers, so
 * most steps convert between the two. FaceLimit is the first number not offered; it comes from the
 * archives or from ApplyLimit, and Page, NextPage, LastPage and GoTo work against it. pageStart_
 * is the position shown in the first cell, from which Pick turns a cell back into a face number.
 */
#include "portraits/face_picker.h"

#include <algorithm>
#include <limits>

#include "portraits/face_numbers.h"

namespace kaldur::portraits {

namespace {

// The numbers of the first portraits of the game's new persons and of the persons added later.
constexpr int kNewPersonsFace = 767;
constexpr int kAddedPersonsFace = 1586;
// The counted limit enables "新武将" above this number; a limit set by hand from this one on.
constexpr int kNewPersonsCountedLimit = 1540;
constexpr int kNewPersonsLimit = 776;
// "应用" accepts limits below this number, and turns numbers of the missing range into 1999.
constexpr int kHighestLimit = 2200;
constexpr int kLastMainFaceNumber = 1592;

int PageOf(int position) { return position / kPickerCells * kPickerCells; }

}  // namespace

FacePicker::FacePicker(PickerLimits& limits, const FaceArchives& archives) : limits_(limits) {
  // Zero means not yet counted. With 1541 positions the limit becomes face 2000, which leaves
  // addedPersons_ false; a closed main archive leaves the limit at 0.
  if (limits_.FaceLimit == 0) {
    limits_.FaceLimit = PositionToFace(ArchivePositionCount(archives));
    limits_.ArchiveFaceLimit = limits_.FaceLimit;
  }
  newPersons_ = limits_.FaceLimit > kNewPersonsCountedLimit;
  addedPersons_ = limits_.FaceLimit > kFirstExtraFace;
}

std::array<PickerCell, kPickerCells> FacePicker::Page() const {
  std::array<PickerCell, kPickerCells> cells{};
  for (int i = 0; i < kPickerCells; ++i) {
    const int face = PositionToFace(pageStart_ + i);
    PickerCell& cell = cells[i];
    cell.Face = face;
    // ApplyLimit can raise FaceLimit past ArchiveFaceLimit; cells between the two become
    // placeholders.
    if (face < limits_.FaceLimit)
      cell.What = face < limits_.ArchiveFaceLimit ? PickerCell::Show::Portrait
                                                  : PickerCell::Show::Placeholder;
    else if (face == limits_.FaceLimit)
      cell.What = PickerCell::Show::Marker;
    else
      cell.What = PickerCell::Show::Hidden;
  }
  return cells;
}

void FacePicker::ShowPageOf(int position) { pageStart_ = PageOf(position); }

void FacePicker::FirstPage() { pageStart_ = 0; }

void FacePicker::PreviousPage() {
  if (pageStart_ > 0) pageStart_ -= kPickerCells;
}

void FacePicker::NextPage() {
  if (PositionToFace(pageStart_ + kPickerCells) < limits_.FaceLimit) pageStart_ += kPickerCells;
}

// Limit 2000 gives face 1999, which maps to 1999 - 53 - 406 = 1540, the last main portrait.
void FacePicker::LastPage() { ShowPageOf(FaceToPosition(limits_.FaceLimit - 1)); }

// Skips PageOf's rounding, so face 767, at position 714, takes the first cell.
void FacePicker::NewPersonsPage() { pageStart_ = FaceToPosition(kNewPersonsFace); }

void FacePicker::AddedPersonsPage() { pageStart_ = FaceToPosition(kAddedPersonsFace); }

void FacePicker::GoTo(std::string_view text) {
  const int face = LeadingInteger(text);
  if (face < 0 || face >= limits_.FaceLimit) return;
  // A gap number leads to the next portrait: 130 maps to position 130, which holds face 131.
  ShowPageOf(FaceToPosition(face));
}

void FacePicker::ApplyLimit(std::string_view text) {
  int face = LeadingInteger(text);
  if (face < 0 || face >= kHighestLimit) return;
  if (face > kLastMainFaceNumber && face < kFirstExtraFace) face = kFirstExtraFace - 1;
  limits_.FaceLimit = face + 1;
  addedPersons_ = limits_.FaceLimit > kFirstExtraFace;
  newPersons_ = limits_.FaceLimit >= kNewPersonsLimit;
}

void FacePicker::Pick(int cell) { picked_ = PositionToFace(pageStart_ + cell); }

void FacePicker::Cancel() { picked_.reset(); }

// Text after the digits is ignored, so "12a" gives 12, and text without digits gives 0.
int LeadingInteger(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  long long value = 0;
  // Capping at one past this bound after each digit keeps long input from overflowing, yet lets a
  // negated value reach the int minimum.
  constexpr long long kBound = std::numeric_limits<int>::max();
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    value = std::min(value * 10 + (text[at] - '0'), kBound + 1);
  if (negative) value = -value;
  return static_cast<int>(std::clamp(value, -kBound - 1, kBound));
}

}  // namespace kaldur::portraits
