#include "portraits/face_archives.h"

#include <algorithm>

#include "portraits/face_numbers.h"

namespace kaldur::portraits {

namespace {

bool RecordFits(std::uint64_t offset, const ArchiveFile& archive) {
  return offset <= archive.Size() && archive.Size() - offset >= kFaceRecordBytes;
}

}  // namespace

const ArchiveFile& FaceArchives::For(int face) const {
  return face < kFirstExtraFace ? Main : Extra;
}

std::optional<std::uint64_t> SeekFace(int face, const ArchiveFile& archive) {
  if (!archive.IsOpen() || !HasPortraitNumber(face)) return std::nullopt;
  const int position = FaceToPosition(face);
  std::uint64_t offset = 0;
  if (face < kFirstExtraFace) {
    offset = kMainRecordsStart + static_cast<std::uint64_t>(kFaceRecordBytes) * position;
  } else {
    const int k = position - kMainPortraitCount;
    if (k >= ExtraPortraitCount(archive)) return std::nullopt;
    std::int32_t stored = 0;
    if (!archive.ReadInt32At(kExtraIndexStart + kExtraIndexStride * k, stored) || stored < 0)
      return std::nullopt;
    offset = static_cast<std::uint64_t>(stored);
  }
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
  std::int32_t entries = 0;
  if (!extra.ReadInt32At(kExtraCountAt, entries) || entries < 0) return 0;
  return entries / kExtraEntriesPerFace;
}

int ArchivePositionCount(const FaceArchives& archives) {
  if (!archives.Main.IsOpen()) return 0;
  return kMainPortraitCount + ExtraPortraitCount(archives.Extra);
}

}  // namespace kaldur::portraits
