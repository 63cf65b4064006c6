#pragma once
// A portrait as a PNG file: 64 × 80 pixels, 8-bit RGB, its image data in uncompressed deflate
// blocks, so the writer needs no compression library.

#include <cstdint>
#include <vector>

#include "portraits/face_archives.h"

namespace kaldur::portraits {

// The whole PNG file of `portrait`, each pixel the colour of its palette entry.
std::vector<std::uint8_t> EncodePng(const Portrait& portrait);

}  // namespace kaldur::portraits
