#pragma once
// The game's two portrait archives and the reader that finds a face in them and decodes it.
//
// A portrait record is 6144 bytes: 80 rows of 64 palette indices, top row first, then 256
// palette entries of 4 bytes (blue, green, red, unused). The main archive holds its 1541 records
// one after another from byte 37260. The extra archive keeps a signed 32-bit entry count at byte
// 12 (five entries per portrait) and, for its k-th portrait, the record's signed 32-bit offset at
// byte 316 + 120k.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "portraits/archive_file.h"

namespace kaldur::portraits {

inline constexpr int kFaceWidth = 64;
inline constexpr int kFaceHeight = 80;
inline constexpr int kFacePixelBytes = kFaceWidth * kFaceHeight;  // 5120
inline constexpr int kPaletteBytes = 256 * 4;
inline constexpr int kFaceRecordBytes = kFacePixelBytes + kPaletteBytes;  // 6144

inline constexpr std::uint64_t kMainRecordsStart = 37260;
inline constexpr std::uint64_t kExtraCountAt = 12;
inline constexpr std::uint64_t kExtraIndexStart = 316;
inline constexpr std::uint64_t kExtraIndexStride = 120;
inline constexpr int kExtraEntriesPerFace = 5;

// A decoded portrait: palette indices and the palette as 0xRRGGBB.
struct Portrait {
  std::array<std::uint8_t, kFacePixelBytes> Pixels{};
  std::array<std::uint32_t, 256> Palette{};

  std::uint32_t ColourAt(int x, int y) const { return Palette[Pixels[y * kFaceWidth + x]]; }
};

// The two archives as the main window keeps them open; either may be empty.
struct FaceArchives {
  ArchiveFile Main;   // grp/grpfaces.kaldur
  ArchiveFile Extra;  // grp/GrpAFace.kaldur

  // The archive that holds face `face`: below 2000 the main one, else the extra one.
  const ArchiveFile& For(int face) const;
};

// Where the record of face `face` starts in `archive` (the one For(face) gives), or nothing when
// the face has no record there: an empty handle, a number without a portrait, a portrait beyond
// the extra archive's entry count, an index slot cut off by the file's end, or an offset whose
// record does not lie wholly inside the file.
std::optional<std::uint64_t> SeekFace(int face, const ArchiveFile& archive);

// Portrait `face` from the archive For(face), or nothing (the caller shows the no-face picture).
std::optional<Portrait> LoadFace(int face, const FaceArchives& archives);

// Decodes a 6144-byte record.
Portrait DecodeFaceRecord(const std::array<std::uint8_t, kFaceRecordBytes>& record);

// How many portraits the extra archive really holds, counted from its first: its entry count / 5
// (0 when empty or negative), but never more than the file has room for (a 120-byte index slot
// and a 6144-byte record of its own each, after the 316-byte header), and ending before the
// first portrait whose record does not lie wholly inside the file. The count at byte 12 is
// outside input: a damaged or hostile archive may claim any number there.
int ExtraPortraitCount(const ArchiveFile& extra);

// How many positions the archives offer: 1541 plus the extra archive's portraits (as
// ExtraPortraitCount counts them) when the main archive is open, 0 when it is not.
int ArchivePositionCount(const FaceArchives& archives);

}  // namespace kaldur::portraits
