// Writes a small, consistent demo game folder: Save001.kaldur (the smaller save layout),
// Save002.kaldur (the larger one) and Sce001.kaldur.
//
//   make-demo-game OUTPUT_FOLDER

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "demo_state.h"
#include "model/atomic_file.h"
#include "model/file_layout.h"
#include "model/game_file.h"

namespace fs = std::filesystem;
using namespace kaldur;

namespace {

bool WriteImage(const fs::path& path, const GameState& state, FileKind kind, std::size_t size) {
  std::vector<uint8_t> image(size, 0);
  // A plausible header: the game's own bytes are unknown, so mark the file with its name.
  const std::string mark = "KALDUR DEMO";
  std::copy(mark.begin(), mark.end(), image.begin());
  PatchGameBytes(state, image, kind);
  if (kind == FileKind::Save) {
    // The writer never writes a save's start date (the game fixes it), so put it in here.
    const int at = 18 + SaveVariantOf(size).Header;
    image[at] = static_cast<uint8_t>(state.PlayerState.StartYear);
    image[at + 1] = static_cast<uint8_t>(state.PlayerState.StartYear >> 8);
    image[at + 2] = state.PlayerState.StartMonth;
    image[at + 3] = state.PlayerState.StartDay;
  }
  std::string error;
  if (!ReplaceFileAtomically(path, image, path.parent_path(), &error)) {
    std::fprintf(stderr, "make-demo-game: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-demo-game OUTPUT_FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  fs::create_directories(out);
  auto save = std::make_unique<GameState>();
  auto scenario = std::make_unique<GameState>();
  demo::FillSave(*save);
  demo::FillScenario(*scenario);
  const bool ok = WriteImage(out / "Save001.kaldur", *save, FileKind::Save, kSaveSizeA) &&
                  WriteImage(out / "Save002.kaldur", *save, FileKind::Save, kSaveSizeB) &&
                  WriteImage(out / "Sce001.kaldur", *scenario, FileKind::Scenario,
                             LayoutEnd(FileKind::Scenario) + 1024);
  return ok ? 0 : 1;
}
