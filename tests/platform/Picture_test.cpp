// Pictures read from files: the header first, the pixels when they are needed.
#include <gtest/gtest.h>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace {
class PictureTest : public ::testing::Test {
protected:
  // A smooth diagonal blend saved as JPEG, like a photograph.
  String SavedPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    const String path = dir_.path() + "/picture.jpg";
    EXPECT_TRUE(image.save(path, "JPG", 95));
    return path;
  }
  QTemporaryDir dir_;
};

// The largest difference of one colour channel between two images of one size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max(
          {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

TEST_F(PictureTest, KnowsItsSizeFromTheHeaderAndReadsThePixelsWhenAskedFor) {
  const auto picture = Picture::FromFile(SavedPicture(120, 48));
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->Decoded());
  EXPECT_EQ(picture->Width(), 120);
  EXPECT_EQ(picture->Height(), 48);
  EXPECT_EQ(picture->Image().size(), QSize(120, 48));
  EXPECT_TRUE(picture->Decoded());
}

// The backdrop of a window: a centred strip of the picture at half its size.
TEST_F(PictureTest, DrawsAPictureOnFileAtTheDrawnSizeAsTheWholePictureWouldDraw) {
  const String path = SavedPicture(400, 160);
  const QRect source(0, 15, 400, 130);
  const auto onFile = Picture::FromFile(path);
  const auto inMemory = Picture::FromFile(path);
  ASSERT_TRUE(onFile && inMemory);
  inMemory->Image();

  Picture fromFile(200, 65), fromMemory(200, 65);
  fromFile.Graphics_().DrawPicture(*onFile, 0, 0, 200, 65, source.x(), source.y(), source.width(), source.height());
  fromMemory.Graphics_().DrawPicture(*inMemory, 0, 0, 200, 65, source.x(), source.y(), source.width(), source.height());
  EXPECT_FALSE(onFile->Decoded());
  EXPECT_LE(LargestDifference(fromFile.Image(), fromMemory.Image()), 3);
}

TEST_F(PictureTest, APictureWhoseFileWentAwayDrawsNothing) {
  const String path = SavedPicture(40, 20);
  const auto picture = Picture::FromFile(path);
  ASSERT_TRUE(picture);
  ASSERT_TRUE(QFile::remove(path));
  Picture target(20, 10);
  target.Graphics_().DrawPicture(*picture, 0, 0, 20, 10, 0, 0, 40, 20);
  EXPECT_EQ(target.Image().pixel(5, 5), qRgb(255, 255, 255));
  EXPECT_TRUE(picture->Image().isNull());
}
}  // namespace
