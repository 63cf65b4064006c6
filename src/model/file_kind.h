#pragma once
// Which kind of game file a path names, and which of the two save layouts a file size means.

#include <cstdint>
#include <string_view>

namespace kaldur {

enum class FileKind { None, Save, Scenario };
enum class SaveVariant { A, B };

inline constexpr std::uintmax_t kSaveSizeA = 279248;
inline constexpr std::uintmax_t kSaveSizeB = 281389;

struct VariantShifts {
  SaveVariant Variant;
  int Header;   // added to the header offsets
  int Section;  // added to every section start
};

// The bare name is the text after the last "/" or "\": "Save" in it makes a save, else "Sce"
// a scenario (both case-sensitive), else the kind is None.
FileKind FileKindOf(std::string_view path);

// 281389 bytes is variant B; any other size is read as variant A.
VariantShifts SaveVariantOf(std::uintmax_t fileSize);

std::string_view BareName(std::string_view path);
const char* FileKindName(FileKind kind);
const char* SaveVariantName(SaveVariant variant);

}  // namespace kaldur
