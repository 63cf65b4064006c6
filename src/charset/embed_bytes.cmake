# Writes OUTPUT, a C++ header holding the bytes of INPUT as kaldur::kEmbeddedCharTable with
# their count in kEmbeddedCharTableSize; the count is 0 when INPUT does not exist.
#   cmake -DINPUT=<file> -DOUTPUT=<file.h> -P embed_bytes.cmake

set(bytes_per_line 16)
if(EXISTS "${INPUT}")
  file(READ "${INPUT}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," listed "${hex}")
  string(REPEAT "0x[0-9a-f][0-9a-f]," ${bytes_per_line} line_pattern)
  string(REGEX REPLACE "(${line_pattern})" "\\1\n    " listed "${listed}")
else()
  set(size 0)
  set(listed "0")
endif()

file(WRITE "${OUTPUT}"
"// Generated from ${INPUT} by embed_bytes.cmake; do not edit.
#pragma once

#include <cstddef>

namespace kaldur {

inline constexpr unsigned char kEmbeddedCharTable[] = {
    ${listed}
};
inline constexpr std::size_t kEmbeddedCharTableSize = ${size};

}  // namespace kaldur
")
