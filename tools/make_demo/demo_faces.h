#pragma once
// Portraits for the demo game folder: the two portrait archives in the game's layout and simple
// drawn faces to put in them. Tests build their archive fixtures with the same writers.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "portraits/face_archives.h"

namespace kaldur::demo {

// One portrait record as the archives store it: 64 × 80 palette indices, then 256 palette
// entries of blue, green, red, 0.
using FaceRecord = std::array<std::uint8_t, portraits::kFaceRecordBytes>;

// The main archive: a header of zeros and a mark, then `records` from byte 37260 on, record p
// being the portrait of face position p.
std::vector<std::uint8_t> MainArchiveBytes(std::span<const FaceRecord> records);

// The extra archive: `entryCount` (normally 5 × the number of records) at byte 12, an index
// slot of 120 bytes for each record from byte 316 on, each holding its record's offset, and
// the records one after another behind the index. Record k is the portrait of face 2000 + k.
std::vector<std::uint8_t> ExtraArchiveBytes(std::span<const FaceRecord> records, int entryCount);

// A generated portrait of face number `face`: background, skin, hair, beard, eyes and mouth
// picked from the number, which is also written in the top left corner.
FaceRecord DrawnFace(int face);

// DrawnFace of each face number from `first` to before `end` that has a portrait, in position
// order.
std::vector<FaceRecord> DrawnFaces(int first, int end);

}  // namespace kaldur::demo
