// kaldur-cli portrait: one face from the game's portrait archives as a PNG file.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "cli/commands.h"
#include "portraits/face_archives.h"
#include "portraits/face_numbers.h"
#include "portraits/install_dir.h"
#include "portraits/png_writer.h"

namespace kaldur::cli {

namespace pt = portraits;

namespace {

constexpr int kFailure = 2;

}  // namespace

int Portrait(const std::string& dir, int face, const std::string& output) {
  const pt::ArchivePaths paths = pt::ArchivePathsOf(dir);
  const pt::FaceArchives archives{pt::ArchiveFile::Open(paths.Main),
                                  pt::ArchiveFile::Open(paths.Extra)};
  const auto portrait = pt::LoadFace(face, archives);
  if (!portrait) {
    const auto& archive = face < pt::kFirstExtraFace ? paths.Main : paths.Extra;
    std::cerr << "kaldur-cli: face " << face << " has no portrait: ";
    if (!pt::HasPortraitNumber(face))
      std::cerr << "the game has no portrait with this number\n";
    else if (!archives.For(face).IsOpen())
      std::cerr << "cannot open " << archive.string() << "\n";
    else
      std::cerr << archive.string() << " holds no record for it\n";
    return kFailure;
  }
  const auto png = pt::EncodePng(*portrait);
  std::ofstream file(output, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) {
    std::cerr << "kaldur-cli: cannot write " << output << "\n";
    return kFailure;
  }
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  file.close();
  if (!file) {
    std::cerr << "kaldur-cli: cannot write " << output << "; the part written is removed\n";
    std::error_code ignored;
    std::filesystem::remove(output, ignored);
    return kFailure;
  }
  std::cout << "Wrote face " << face << " to " << output << "\n";
  return 0;
}

}  // namespace kaldur::cli
