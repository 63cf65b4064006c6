/*
 * Tells a file's kind from its name, a save's variant from its size, and gives the shifts that
 * variant needs.
 */
#include "model/file_kind.h"

namespace kaldur {

std::string_view BareName(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

FileKind FileKindOf(std::string_view path) {
  // Dropping the folders first keeps them from deciding: "Save/Sce1" is a scenario.
  const auto name = BareName(path);
  if (name.find("Save") != std::string_view::npos) return FileKind::Save;
  if (name.find("Sce") != std::string_view::npos) return FileKind::Scenario;
  return FileKind::None;
}

VariantShifts SaveVariantOf(std::uintmax_t fileSize) {
  // Variant A needs no shifts because the layout's offsets are written for it.
  if (fileSize == kSaveSizeB) return {SaveVariant::B, 824, 1465};
  return {SaveVariant::A, 0, 0};
}

const char* FileKindName(FileKind kind) {
  switch (kind) {
    case FileKind::Save:
      return "Save";
    case FileKind::Scenario:
      return "Scenario";
    case FileKind::None:
      break;
  }
  return "None";
}

const char* SaveVariantName(SaveVariant variant) { return variant == SaveVariant::B ? "B" : "A"; }

}  // namespace kaldur
