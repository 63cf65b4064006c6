// kaldur-cli portrait: one face from the game's portrait archives as a PNG file.

#include <iostream>
#include <string>

#include "cli/commands.h"
#include "model/own_files.h"
#include "portraits/face_archives.h"
#include "portraits/face_numbers.h"
#include "portraits/install_dir.h"
#include "portraits/png_writer.h"
#include "model/native_path.h"

namespace kaldur::cli {

namespace pt = portraits;

namespace {

constexpr int kFailure = 2;

}  // namespace

int Portrait(const std::string& dir, int face, const std::string& output) {
  const pt::ArchivePaths paths = pt::ArchivePathsOf(PathFromUtf8(dir));
  const pt::FaceArchives archives{pt::ArchiveFile::Open(paths.Main),
                                  pt::ArchiveFile::Open(paths.Extra)};
  const auto portrait = pt::LoadFace(face, archives);
  if (!portrait) {
    const auto& archive = face < pt::kFirstExtraFace ? paths.Main : paths.Extra;
    std::cerr << "kaldur-cli: face " << face << " has no portrait: ";
    if (!pt::HasPortraitNumber(face))
      std::cerr << "the game has no portrait with this number\n";
    else if (!archives.For(face).IsOpen())
      std::cerr << "cannot open " << Utf8FromPath(archive) << ": " << pt::ArchiveFile::WhyNotOpen(archive)
                << "\n";
    else
      std::cerr << Utf8FromPath(archive) << " holds no record for it\n";
    return kFailure;
  }
  const auto png = pt::EncodePng(*portrait);
  // A new file renamed over the name: a failed write leaves whatever was there as it was.
  std::string error;
  if (!WriteOwnFile(PathFromUtf8(output), png, &error)) {
    std::cerr << "kaldur-cli: cannot write " << output << ": " << error << "\n";
    return kFailure;
  }
  std::cout << "Wrote face " << face << " to " << output << "\n";
  return 0;
}

}  // namespace kaldur::cli
