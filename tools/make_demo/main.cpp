// Writes a small, consistent demo game folder: Save001.kaldur (the smaller save layout),
// Save002.kaldur (the larger one), Sce001.kaldur and the portrait archives grp/grpfaces.kaldur
// (drawn faces 0 to 699, the file ending there) and grp/GrpAFace.kaldur (faces 2000 to 2012).
//
//   make-demo-game OUTPUT_FOLDER

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "demo_faces.h"
#include "demo_state.h"
#include "model/atomic_file.h"
#include "model/file_layout.h"
#include "model/game_file.h"
#include "portraits/face_numbers.h"

namespace fs = std::filesystem;
using namespace kaldur;

namespace {

// The main archive holds the faces below this number; the extra archive this many portraits.
constexpr int kDemoMainFaceEnd = 700;
constexpr int kDemoExtraPortraits = 13;

bool WriteFile(const fs::path& path, std::span<const uint8_t> bytes) {
  std::string error;
  if (!ReplaceFileAtomically(path, bytes, path.parent_path(), &error)) {
    std::fprintf(stderr, "make-demo-game: %s: %s\n", path.string().c_str(), error.c_str());
    return false;
  }
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  return true;
}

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
  return WriteFile(path, image);
}

bool WriteFaceArchives(const fs::path& grp) {
  fs::create_directories(grp);
  const auto extra = demo::DrawnFaces(portraits::kFirstExtraFace,
                                      portraits::kFirstExtraFace + kDemoExtraPortraits);
  return WriteFile(grp / "grpfaces.kaldur",
                   demo::MainArchiveBytes(demo::DrawnFaces(0, kDemoMainFaceEnd))) &&
         WriteFile(grp / "GrpAFace.kaldur",
                   demo::ExtraArchiveBytes(
                       extra, portraits::kExtraEntriesPerFace * static_cast<int>(extra.size())));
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
                             LayoutEnd(FileKind::Scenario) + 1024) &&
                  WriteFaceArchives(out / "grp");
  return ok ? 0 : 1;
}
