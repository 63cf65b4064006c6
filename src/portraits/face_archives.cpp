#include "portraits/face_archives.h"

#include <algorithm>

#include "portraits/face_numbers.h"

namespace kaldur::portraits {

namespace {

bool RecordFits(std::uint64_t offset, const ArchiveFile& archive) {
  return offset <= archive.Size() && archive.Size() - offset >= kFaceRecordBytes;
}

// The extra archive's entry count / 5, as stored: 0 when it cannot be read or is negative.
int IndexedPortraits(const ArchiveFile& extra) {
  std::int32_t entries = 0;
  if (!extra.ReadInt32At(kExtraCountAt, entries) || entries < 0) return 0;
  return entries / kExtraEntriesPerFace;
}

// Where the extra archive's `k`-th record starts, as its index slot says, when the slot can be
// read and the record lies wholly inside the file.
std::optional<std::uint64_t> ExtraRecordAt(int k, const ArchiveFile& extra) {
  std::int32_t stored = 0;
  if (!extra.ReadInt32At(kExtraIndexStart + kExtraIndexStride * static_cast<std::uint64_t>(k),
                         stored) ||
      stored < 0)
    return std::nullopt;
  const auto offset = static_cast<std::uint64_t>(stored);
  if (!RecordFits(offset, extra)) return std::nullopt;
  return offset;
}

}  // namespace

const ArchiveFile& FaceArchives::For(int face) const {
  return face < kFirstExtraFace ? Main : Extra;
}

std::optional<std::uint64_t> SeekFace(int face, const ArchiveFile& archive) {
  if (!archive.IsOpen() || !HasPortraitNumber(face)) return std::nullopt;
  const int position = FaceToPosition(face);
  if (face >= kFirstExtraFace) {
    const int k = position - kMainPortraitCount;
    if (k >= IndexedPortraits(archive)) return std::nullopt;
    return ExtraRecordAt(k, archive);
  }
  const std::uint64_t offset =
      kMainRecordsStart + static_cast<std::uint64_t>(kFaceRecordBytes) * position;
  if (!RecordFits(offset, archive)) return std::nullopt;
  return offset;
}

Portrait DecodeFaceRecord(const std::array<std::uint8_t, kFaceRecordBytes>& record) {
  Portrait portrait;
  std::copy_n(record.begin(), kFacePixelBytes, portrait.Pixels.begin());
  for (int i = 0; i < 256; ++i) {
    const std::uint8_t* entry = record.data() + kFacePixelBytes + 4 * i;  // blue, green, red, -
    portrait.Palette[i] = static_cast<std::uint32_t>(entry[2]) << 16 |
                          static_cast<std::uint32_t>(entry[1]) << 8 | entry[0];
  }
  return portrait;
}

std::optional<Portrait> LoadFace(int face, const FaceArchives& archives) {
  const ArchiveFile& archive = archives.For(face);
  const auto offset = SeekFace(face, archive);
  if (!offset) return std::nullopt;
  std::array<std::uint8_t, kFaceRecordBytes> record{};
  if (!archive.ReadAt(*offset, record)) return std::nullopt;  // the file shrank since it opened
  return DecodeFaceRecord(record);
}

int ExtraPortraitCount(const ArchiveFile& extra) {
  if (extra.Size() <= kExtraIndexStart) return 0;
  // Each portrait takes its index slot and its record; the claimed count cannot go past that,
  // so the walk below reads at most one slot per 6264 bytes of the file.
  const std::uint64_t room =
      (extra.Size() - kExtraIndexStart) / (kExtraIndexStride + kFaceRecordBytes);
  const int claimed = IndexedPortraits(extra);
  const int bound =
      static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(claimed), room));
  int held = 0;
  while (held < bound && ExtraRecordAt(held, extra)) ++held;
  return held;
}

int ArchivePositionCount(const FaceArchives& archives) {
  if (!archives.Main.IsOpen()) return 0;
  return kMainPortraitCount + ExtraPortraitCount(archives.Extra);
}

}  // namespace kaldur::portraits
