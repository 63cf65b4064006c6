/*
 * Holds the main and extra portrait archives open and turns their records into Qt pictures. Face
 * decodes through LoadFace and ToImage, and FaceOrPlaceholder adds the fallback picture.
 */
#include "ui/portraits/portrait_shelf.h"

#include <cstring>

#include "portraits/install_dir.h"

namespace kaldur {

using portraits::kFaceHeight;
using portraits::kFaceWidth;

void PortraitShelf::Open(const std::filesystem::path& dir) {
  Close();
  const portraits::ArchivePaths paths = portraits::ArchivePathsOf(dir);
  archives_.Main = portraits::ArchiveFile::Open(paths.Main);
  archives_.Extra = portraits::ArchiveFile::Open(paths.Extra);
  // Sent even when neither archive could be opened, so that pages drop portraits of the previous
  // folder. Close alone sends nothing.
  emit Reopened();
}

void PortraitShelf::Close() {
  archives_.Main.Close();
  archives_.Extra.Close();
}

std::optional<QImage> PortraitShelf::Face(int face) const {
  const auto portrait = portraits::LoadFace(face, archives_);
  if (!portrait) return std::nullopt;
  return ToImage(*portrait);
}

QPixmap PortraitShelf::FaceOrPlaceholder(int face) const {
  const auto image = Face(face);
  return image ? QPixmap::fromImage(*image) : NoFacePicture();
}

QPixmap PortraitShelf::NoFacePicture() {
  // An image, not a pixmap, outlives the application object safely.
  static const QImage picture(QStringLiteral(":/pictures/no_face.png"));
  return QPixmap::fromImage(picture);
}

QImage ToImage(const portraits::Portrait& portrait) {
  QImage image(kFaceWidth, kFaceHeight, QImage::Format_Indexed8);
  QList<QRgb> colours(static_cast<qsizetype>(portrait.Palette.size()));
  // The palette gets full opacity: 0x00102030 becomes 0xFF102030.
  for (std::size_t i = 0; i < portrait.Palette.size(); ++i)
    colours[static_cast<qsizetype>(i)] = 0xFF000000u | portrait.Palette[i];
  image.setColorTable(colours);
  // QImage pads scan lines to four bytes, so rows are copied singly; row 2 starts at pixel 2 *
  // kFaceWidth. Pixels must hold kFaceWidth * kFaceHeight bytes.
  for (int y = 0; y < kFaceHeight; ++y)
    std::memcpy(image.scanLine(y), portrait.Pixels.data() + std::ptrdiff_t{y} * kFaceWidth,
                kFaceWidth);
  return image;
}

}  // namespace kaldur
