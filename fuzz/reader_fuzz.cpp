// Arbitrary bytes under an arbitrary name through the reader, then the writer's patch on the
// same image whenever the writer would accept it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/file_kind.h"
#include "model/game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace kaldur;
  // The first byte picks a name; the rest is the file. Sizes near the real layouts are reached
  // by padding with the input repeated.
  if (size == 0) return 0;
  static const char* const names[] = {"Save001.kaldur", "Sce001.kaldur", "MySave_Sce.kaldur",
                                      "x\\Sce\\a", "game"};
  const std::string name = names[data[0] % 5];
  std::vector<uint8_t> file(data + 1, data + size);
  if (data[0] & 0x80) {
    const std::size_t target = (data[0] & 0x40)   ? kSaveSizeA
                               : (data[0] & 0x20) ? kSaveSizeB
                                                  : 71095;
    while (!file.empty() && file.size() < target) file.push_back(file[file.size() % (size - 1)]);
    file.resize(std::min(file.size(), target));
  }
  static auto state = std::make_unique<GameState>();
  const FileKind kind = FileKindOf(name);
  ReadGameBytes(*state, file, kind);
  if (kind != FileKind::None && !WriteRefusal(kind, file.size(), name)) {
    std::vector<uint8_t> copy = file;
    PatchGameBytes(*state, copy, kind, {.SpiesEverywhere = (data[0] & 1) != 0});
  }
  return 0;
}
