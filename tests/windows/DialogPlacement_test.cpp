// The preferences dialog and the about box open centred over the main window,
// also when no window manager tells which window is active.
#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>

#include "app/MainMenuBar.h"
#include "calculator/MW.h"
#include "support/TestSupport.h"
#include "support/UserActions.h"
#include "windows/AboutDlg.h"
#include "windows/PrefsDlg.h"
#include "windows/SplashScreen.h"

namespace {
class DialogPlacementTest : public ::testing::Test {
protected:
  void SetUp() override { StartProgram(); }
  void TearDown() override { StopProgram(); }
  MsgBoxRecorder boxes_;
};

TEST_F(DialogPlacementTest, TheDialogsOpenCentredOverTheMainWindow) {
  struct Case {
    const char* Name;
    Window& (*Dialog)();
    MenuItem& (*Command)();
    RectControl& (*Ok)();
  };
  const Case cases[] = {
      {"preferences", []() -> Window& { return PrefsDlg(); }, []() -> MenuItem& { return AidePreferences(); },
       []() -> RectControl& { return PrefsDlg().PBCancel(); }},
      {"about", []() -> Window& { return AboutDlg(); }, []() -> MenuItem& { return AideApropos(); },
       []() -> RectControl& { return AboutDlg().PBOk(); }},
  };
  SplashScreen().CacheSplashScreen();
  MW().SetLeft(40);  // away from the middle of the screen
  MW().SetTop(60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    QApplication::setActiveWindow(nullptr);  // as without a window manager
    RunOpening(
        c.Dialog(), [&c] { c.Command().Trigger(); },
        [&c] {
          const QRect over = MW().FrameWidget()->frameGeometry();
          const QRect dialog = c.Dialog().FrameWidget()->frameGeometry();
          EXPECT_LE(std::abs(dialog.center().x() - over.center().x()), 1);
          EXPECT_LE(std::abs(dialog.center().y() - over.center().y()), 1);
          Click(c.Ok());
        });
  }
  EXPECT_EQ(boxes_.Count(), 0);
}
}  // namespace
