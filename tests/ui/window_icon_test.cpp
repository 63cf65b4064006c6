// The program's icon reads a picture only when a size is asked for, and answers each size from
// the smallest picture that is large enough.

#include "ui/window_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace kaldur {
namespace {

QString WritePicture(const QTemporaryDir& folder, int side, QRgb colour) {
  QImage picture(side, side, QImage::Format_RGB32);
  picture.fill(colour);
  const QString path = folder.filePath(QStringLiteral("icon-%1.png").arg(side));
  EXPECT_TRUE(picture.save(path));
  return path;
}

TEST(WindowIcon, EachSizeComesFromTheSmallestPictureLargeEnough) {
  QTemporaryDir folder;
  const QIcon icon = IconFromFiles({{8, WritePicture(folder, 8, qRgb(255, 0, 0))},
                                    {32, WritePicture(folder, 32, qRgb(0, 0, 255))}});
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{8, 8}, {32, 32}}));
  const struct {
    int Asked;
    int Side;
    QRgb Colour;
  } cases[] = {
      {4, 4, qRgb(255, 0, 0)},    // the small picture, scaled down
      {8, 8, qRgb(255, 0, 0)},    // the small picture itself
      {9, 9, qRgb(0, 0, 255)},    // the large one, scaled down
      {64, 32, qRgb(0, 0, 255)},  // never scaled up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Asked);
    const QImage shown = icon.pixmap(QSize(c.Asked, c.Asked)).toImage();
    EXPECT_EQ(shown.size(), QSize(c.Side, c.Side));
    EXPECT_EQ(shown.pixelColor(0, 0).rgb(), c.Colour);
  }
}

TEST(WindowIcon, MakingItReadsNoFile) {
  const QIcon icon = IconFromFiles({{48, QStringLiteral("/nonexistent/icon-48.png")}});
  EXPECT_FALSE(icon.isNull());
  EXPECT_TRUE(icon.pixmap(QSize(48, 48)).isNull());  // read when asked for, and not there
  EXPECT_TRUE(IconFromFiles({}).isNull());
  EXPECT_FALSE(EditorIcon().pixmap(QSize(256, 256)).isNull());
}

}  // namespace
}  // namespace kaldur
