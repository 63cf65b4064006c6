#pragma once
// What the portrait picker shows and does, without widgets: pages of 21 cells over the face
// positions, the paging commands, "Go" to a number, the limit set by hand, and the pick.

#include <array>
#include <optional>
#include <string_view>

#include "portraits/face_archives.h"

namespace kaldur::portraits {

inline constexpr int kPickerCells = 21;

// Kept for the whole run: a new picker starts on the first page, with nothing picked, but keeps
// the limits.
struct PickerLimits {
  int FaceLimit = 0;         // faces below it can be picked; 0 until a picker counts them
  int ArchiveFaceLimit = 0;  // faces below it have a record in the archives
};

struct PickerCell {
  enum class Show {
    Portrait,     // the face's portrait
    Placeholder,  // a number past the archives that the limit set by hand allows
    Marker,       // the place just after the last face: the marker picture, no number
    Hidden,
  };
  Show What = Show::Hidden;
  int Face = -1;
};

class FacePicker {
 public:
  // Counts the archives' faces into `limits` unless an earlier picker did.
  FacePicker(PickerLimits& limits, const FaceArchives& archives);

  int PageStart() const { return pageStart_; }
  std::array<PickerCell, kPickerCells> Page() const;

  bool NewPersonsEnabled() const { return newPersons_; }      // "新武将"
  bool AddedPersonsEnabled() const { return addedPersons_; }  // "追加武将"

  void FirstPage();
  void PreviousPage();
  void NextPage();
  void LastPage();
  void NewPersonsPage();
  void AddedPersonsPage();
  void GoTo(std::string_view text);        // "Go": the number at the start of the text
  void ApplyLimit(std::string_view text);  // "应用": the highest face number offered

  void Pick(int cell);  // a click on cell 0..20 picks its face
  void Cancel();        // picks nothing
  // The face number picked; nothing before a pick or after a cancel.
  std::optional<int> Picked() const { return picked_; }

 private:
  void ShowPageOf(int position);

  PickerLimits& limits_;
  int pageStart_ = 0;
  bool newPersons_ = false;
  bool addedPersons_ = false;
  std::optional<int> picked_;
};

// The integer at the start of `text` (an optional sign, then digits), 0 when there is none.
// Numbers beyond int are held at its bounds.
int LeadingInteger(std::string_view text);

}  // namespace kaldur::portraits
