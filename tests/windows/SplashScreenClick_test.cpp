// The splash closed by a click of the real mouse, on a real X server (the test
// command runs it with no window manager and with one): the click leaves no
// button held, so hover help shows in the main window at once.
#include <gtest/gtest.h>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include "calculator/MW.h"
#include "support/TestSupport.h"
#include "support/XServerKeys.h"
#include "windows/SplashScreen.h"

namespace {
constexpr int kWaitMs = 5000;

// Moves the real pointer to `local` in `widget`.
void MovePointerTo(const QWidget* widget, QPoint local) {
  const QPoint global = widget->mapToGlobal(local);
  Xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())});
}

class SplashScreenClickTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!OnXServer()) GTEST_SKIP() << "needs an X server: run it through ctest, which starts one";
    MovePointerAway();
    StartProgram();
  }
  void TearDown() override { StopProgram(); }
  MsgBoxRecorder boxes_;
};

TEST_F(SplashScreenClickTest, HoverHelpShowsInTheMainWindowAfterTheClick) {
  QWidget* splash = SplashScreen().HostWidget();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(splash, kWaitMs));
  MovePointerTo(splash, splash->rect().center());
  Xdotool({"click", "1"});
  ASSERT_TRUE(QTest::qWaitFor([] { return MW().Visible() && !SplashScreen().Visible(); }, kWaitMs));
  EXPECT_FALSE(SplashScreen().TimerSplash().Enabled());
  ExpectKeyboardIn(MW().FrameWidget(), "the main window, after the splash");

  // Over the swap button, as the user moves there: its help shows.
  const QWidget* swap = MW().BBSwap().Widget();
  MovePointerTo(swap, swap->rect().center() - QPoint(4, 4));
  MovePointerTo(swap, swap->rect().center());
  EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible(); }, kWaitMs)) << "no hover help shows";
  EXPECT_EQ(QToolTip::text(), MW().BBSwap().HelpTag());
  EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
  EXPECT_EQ(boxes_.Count(), 0);
}
}  // namespace
