#pragma once
// The table file resources/chartable.bin, compiled into the program by the build
// (embed_bytes.cmake). Its size is 0 when the build found no table file.

#include <cstddef>

namespace kaldur {

extern const unsigned char kEmbeddedCharTable[];
extern const std::size_t kEmbeddedCharTableSize;

}  // namespace kaldur
