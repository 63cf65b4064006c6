// Arbitrary bytes as the two portrait archives: every face looked up must either come back from
// inside the file or not at all, and the picker must count and page over whatever the archives
// claim to hold.
//
// Input: a 10-byte header, then the main archive's bytes, then the extra archive's.
//   [0]     flags: 1 pad the main archive to the size of `records` records plus `slack`,
//                  2 pad the extra archive by two records' worth of zeros,
//                  4 no main archive, 8 no extra archive, 16 set the picker's limit by hand
//   [1..2]  records (mod 1542), [3] slack + 128
//   [4..5]  how many of the remaining bytes belong to the main archive
//   [6..9]  a face number (signed, little-endian)
// The archives are written to two memory files once per input and opened by their /proc path,
// as the editor opens the real files.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "memory_file.h"
#include "portraits/face_archives.h"
#include "portraits/face_numbers.h"
#include "portraits/face_picker.h"

namespace {

using namespace kaldur::portraits;

constexpr std::size_t kHeader = 10;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The lookups of `face` agree with each other and stay inside the file.
void LookUp(int face, const FaceArchives& archives) {
  const ArchiveFile& archive = archives.For(face);
  const std::optional<std::uint64_t> offset = SeekFace(face, archive);
  const std::optional<Portrait> portrait = LoadFace(face, archives);
  Check(offset.has_value() == portrait.has_value());
  if (!offset) return;
  Check(HasPortraitNumber(face));
  Check(*offset <= archive.Size() && archive.Size() - *offset >= kFaceRecordBytes);
  if (face < kFirstExtraFace)
    Check(*offset == 37260 + 6144ull * static_cast<std::uint64_t>(FaceToPosition(face)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const MemoryFile mainFile("grpfaces.kaldur");
  static const MemoryFile extraFile("GrpAFace.kaldur");
  if (size < kHeader) return 0;

  const std::uint8_t flags = data[0];
  const int records = (data[1] | data[2] << 8) % 1542;
  const int slack = data[3] - 128;
  const std::size_t rest = size - kHeader;
  const std::size_t mainSize = std::min<std::size_t>(data[4] | data[5] << 8, rest);
  const int face = static_cast<int>(static_cast<std::uint32_t>(data[6]) | data[7] << 8 |
                                    data[8] << 16 | static_cast<std::uint32_t>(data[9]) << 24);
  const std::uint8_t* mainBytes = data + kHeader;
  const std::uint8_t* extraBytes = mainBytes + mainSize;
  const std::size_t extraSize = rest - mainSize;

  const std::uint64_t mainLength =
      (flags & 1) ? std::max<std::int64_t>(0, 37260 + 6144LL * records + slack) : mainSize;
  mainFile.Write(mainBytes, mainSize, mainLength);
  extraFile.Write(extraBytes, extraSize, extraSize + ((flags & 2) ? 2 * 6144 : 0));

  FaceArchives archives;
  if (!(flags & 4)) archives.Main = ArchiveFile::Open(mainFile.Path());
  if (!(flags & 8)) archives.Extra = ArchiveFile::Open(extraFile.Path());

  const int extraCount = ExtraPortraitCount(archives.Extra);
  const int positions = ArchivePositionCount(archives);
  Check(extraCount >= 0);
  Check(positions == (archives.Main.IsOpen() ? kMainPortraitCount + extraCount : 0));

  if (HasPortraitNumber(face)) Check(PositionToFace(FaceToPosition(face)) == face);
  const int lastExtraFace = PositionToFace(kMainPortraitCount + std::max(extraCount, 1) - 1);
  for (const int f : {face, 0, 131, 1593, 2000, 2001, 2002, lastExtraFace, lastExtraFace + 1})
    LookUp(f, archives);

  PickerLimits limits;
  FacePicker picker(limits, archives);
  Check(limits.FaceLimit == PositionToFace(positions));
  picker.Page();
  picker.LastPage();
  picker.Page();
  if (flags & 16) picker.ApplyLimit(std::to_string(face));
  picker.GoTo(std::to_string(face));
  for (const PickerCell& cell : picker.Page())
    if (cell.What == PickerCell::Show::Portrait) Check(cell.Face < limits.ArchiveFaceLimit);
  picker.NextPage();
  picker.PreviousPage();
  picker.Pick(data[6] % kPickerCells);
  Check(picker.Picked() && HasPortraitNumber(*picker.Picked()));
  return 0;
}
