#pragma once
// The game's portrait archives as the main window keeps them open for its whole life, and the
// pictures made from them for the pages and the picker.

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <filesystem>
#include <optional>

#include "portraits/face_archives.h"
#include "portraits/face_picker.h"

namespace kaldur {

class PortraitShelf final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Closes the archives it holds, then opens both below install folder `dir`; an archive that
  // cannot be opened stays closed without a message.
  void Open(const std::filesystem::path& dir);
  void Close();

  // Portrait `face`, or nothing when the archives hold no record for it.
  std::optional<QImage> Face(int face) const;
  // Portrait `face`, or the no-face picture.
  QPixmap FaceOrPlaceholder(int face) const;

  // The 64 × 80 placeholder for a face without a portrait.
  static QPixmap NoFacePicture();

  const portraits::FaceArchives& Archives() const { return archives_; }
  portraits::PickerLimits& PickerLimits() { return limits_; }

 signals:
  // The archives were opened or reopened: pages draw their portraits again.
  void Reopened();

 private:
  portraits::FaceArchives archives_;
  portraits::PickerLimits limits_;
};

// A decoded portrait as an 8-bit indexed image with its palette.
QImage ToImage(const portraits::Portrait& portrait);

}  // namespace kaldur
