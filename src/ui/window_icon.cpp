/*
 * Supplies QIcon with pixels from a list of picture files, decoding one only while a pixmap is
 * being made. The reported size, the pixmap and the painting all start from the same choice of
 * file, so they agree for a given request. The engine keeps the file list by value, and the QIcon
 * built around it owns the engine.
 */
#include "ui/window_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>

namespace kaldur {

namespace {

class FileIconEngine final : public QIconEngine {
 public:
  explicit FileIconEngine(std::vector<IconFile> files) : files_(std::move(files)) {}

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    // The third bound keeps a picture from being enlarged: with files of 48 and 256, a request for
    // 300x300 gives 256x256, and one for 64x40 gives 40x40.
    const int side = std::min({size.width(), size.height(), Pick(size).Size});
    return {side, side};
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(Pick(size).Path);
    const QSize shown = actualSize(size, mode, state);
    if (!picture.isNull() && picture.size() != shown)
      picture = picture.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const IconFile& file : files_) sizes.append(QSize(file.Size, file.Size));
    return sizes;
  }

  bool isNull() override { return files_.empty(); }
  QIconEngine* clone() const override { return new FileIconEngine(files_); }
  QString key() const override { return QStringLiteral("kaldur-icon-files"); }

 private:
  // The smallest picture at least as large as asked for, else the largest.
  const IconFile& Pick(const QSize& size) const {
    const int wanted = std::max(size.width(), size.height());
    // The first match is the smallest fit only because files_ runs from the smallest to the
    // largest.
    const auto fits = std::find_if(files_.begin(), files_.end(),
                                   [wanted](const IconFile& file) { return file.Size >= wanted; });
    return fits != files_.end() ? *fits : files_.back();
  }

  std::vector<IconFile> files_;
};

}  // namespace

QIcon IconFromFiles(std::vector<IconFile> files) {
  // Pick falls back on files_.back(), which needs at least one file, so an empty list becomes a
  // null icon without an engine.
  if (files.empty()) return {};
  return QIcon(new FileIconEngine(std::move(files)));
}

QIcon EditorIcon() {
  return IconFromFiles({{48, QStringLiteral(":/icons/kaldur-editor-48.png")},
                        {256, QStringLiteral(":/icons/kaldur-editor-256.png")}});
}

}  // namespace kaldur
