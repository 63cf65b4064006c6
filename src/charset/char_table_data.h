#pragma once
// The table file resources/chartable.bin, compiled into the program by the build
// (embed_bytes.cmake writes char_table_bytes.h), and the table decoded from it, with its one-way
// answers (char_table_one_way.h), by the compiler, in the program's read-only data. The size is 0
// when the build found no table file.

#include "char_table_bytes.h"
#include "charset/char_table.h"

namespace kaldur {

extern const CharTableData kEmbeddedCharTableData;

}  // namespace kaldur
