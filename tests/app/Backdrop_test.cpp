// Fitting a picture to a window as its backdrop.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/App.h"
#include "platform/Picture.h"
#include "support/TestSupport.h"
#include "texts/Pictures.h"
#include "windows/SplashScreen.h"

namespace {
struct CropCase {
  int pw, ph, ww, wh;
  App::SourceRect expected;
};

TEST(BackdropSource, CropsAroundTheCentreToTheWindowsProportions) {
  const CropCase cases[] = {
      {1000, 200, 500, 200, {250, 0, 500, 200}},  // relatively wider: strips off the sides
      {500, 400, 500, 200, {0, 100, 500, 200}},   // relatively taller: strips off top and bottom
      {1000, 400, 500, 200, {0, 0, 1000, 400}},   // same proportions: the whole picture
      {1000, 400, 500, 162, {0, 38, 1000, 324}},  // the splash screen's own picture
      {999, 201, 500, 162, {189, 0, 620, 201}},   // halves and fractions dropped
  };
  for (const CropCase& c : cases)
    EXPECT_EQ(App::BackdropSource(c.pw, c.ph, c.ww, c.wh), c.expected) << c.pw << "x" << c.ph;
}

class BackdropTest : public ::testing::Test {
protected:
  void SetUp() override { StartProgram(); }
  void TearDown() override { StopProgram(); }
  MsgBoxRecorder boxes_;
};

// Columns of the picture carry their x in the red channel, rows their y in green.
std::shared_ptr<Picture> CoordinatePicture(int width, int height) {
  auto picture = std::make_shared<Picture>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture->Image().setPixel(x, y, qRgb(x % 256, y % 256, 0));
  return picture;
}

TEST_F(BackdropTest, DrawsTheCentredPartScaledToExactlyTheWindow) {
  class SplashScreen& splash = SplashScreen();
  App().SetBgkPicture(CoordinatePicture(1000, 162), splash);  // crops 250 px off each side, no scaling
  const QImage& backdrop = splash.Backdrop()->Image();
  ASSERT_EQ(backdrop.size(), QSize(500, 162));
  EXPECT_NEAR(qRed(backdrop.pixel(10, 50)), 260 % 256, 1);
  EXPECT_NEAR(qGreen(backdrop.pixel(10, 50)), 50, 1);
}

TEST_F(BackdropTest, NoPictureLeavesTheBackdropAlone) {
  class SplashScreen& splash = SplashScreen();
  const auto before = splash.Backdrop();
  App().SetBgkPicture(nullptr, splash);
  EXPECT_EQ(splash.Backdrop(), before);
}

TEST_F(BackdropTest, PicturesLoadOnceAndAMissingOneIsNil) {
  ForgetPicturesForTesting();
  const auto first = ADog();
  ASSERT_TRUE(first);
  EXPECT_EQ(ADog(), first);
  Application::SetBundleContentsForTesting("/nonexistent/Orvalis.app/Contents");
  ForgetPicturesForTesting();
  EXPECT_EQ(Icon128(), nullptr);
  EXPECT_EQ(Icon128(), nullptr);
}

TEST_F(BackdropTest, AMissingPictureIsLookedForAgainUntilItLoads) {
  const String built = String::fromUtf8(qgetenv("ORVALIS_BUNDLE")) + "/Contents/Resources/Icon128.jpg";
  QTemporaryDir bundle;
  ASSERT_TRUE(QDir(bundle.path()).mkpath("Resources"));
  Application::SetBundleContentsForTesting(bundle.path());
  ForgetPicturesForTesting();
  EXPECT_EQ(Icon128(), nullptr);
  const String copy = bundle.path() + "/Resources/Icon128.jpg";
  ASSERT_TRUE(QFile::copy(built, copy));
  const auto loaded = Icon128();
  ASSERT_TRUE(loaded);
  QFile::remove(copy);
  EXPECT_EQ(Icon128(), loaded);  // kept once loaded
}
}  // namespace
