// The update window and the dialogs the user opens while it shows, on a real X
// server (the test command runs it with no window manager and with one): each
// dialog comes above the update window with the keyboard, and once it is
// answered the update window is again above the main window.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/Startup.h"
#include "calculator/MW.h"
#include "platform/Application.h"
#include "platform/MenuItem.h"
#include "platform/MsgBox.h"
#include "support/TestSupport.h"
#include "support/UserActions.h"
#include "support/XServerKeys.h"
#include "support/XServerStacking.h"
#include "texts/MenuItems.h"
#include "update/SparkleModule.h"
#include "update/TSUUpdater.h"
#include "update/UpdateBundle.h"
#include "windows/SplashScreen.h"

namespace {
constexpr int kWaitMs = 5000;

struct DialogOpening {
  const char* name;
  void (*open)();  // returns once the dialog is answered
};

void PrintTo(const DialogOpening& opening, std::ostream* out) { *out << opening.name; }

const DialogOpening kOpenings[] = {
    {"Picker", [] { Click(MW().PBDateA()); }},
    {"Preferences", [] { AidePreferences().Trigger(); }},
    {"AboutBox", [] { AideApropos().Trigger(); }},
    {"MessageBox", [] { MsgBox("A date is out of range."); }},
};

class UpdateWindowStackingTest : public ::testing::TestWithParam<DialogOpening> {
protected:
  void SetUp() override {
    if (!OnXServer()) GTEST_SKIP() << "needs an X server: run it through ctest, which starts one";
    MovePointerAway();
    bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.0.0"))));
    {
      const MsgBoxRecorder startBoxes;
      FreshPreferencesFolder();
      Application::SetBundleContentsForTesting(bundle_.Contents());
      RunStartupChain();
      OpenApplication();
    }
    SplashScreen().CacheSplashScreen();
    ASSERT_TRUE(SparkleModule::Sparkle);
    SparkleModule::Sparkle->checkForUpdates();
    ASSERT_TRUE(WaitForOutcome());
    const QStringList shown = {"main", "update"};
    QStringList before;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (before = Stacking()) == shown; }, kWaitMs))
        << Shown(before).toStdString();
  }
  void TearDown() override { StopProgram(); }

  // From the bottom of the stack to its top.
  static QStringList Stacking(const QWidget* dialog = nullptr) {
    std::vector<std::pair<const QWidget*, QString>> windows = {{MW().FrameWidget(), "main"},
                                                               {UpdaterWindow(), "update"}};
    if (dialog) windows.emplace_back(dialog, "dialog");
    return StackingOrder(windows);
  }
  static QString Shown(const QStringList& order) { return order.join(", "); }

  UpdateBundle bundle_;
};

TEST_P(UpdateWindowStackingTest, TheDialogComesAboveAndTheUpdateWindowStaysAboveTheMainWindow) {
  QTimer::singleShot(0, [] {
    QWidget* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = QApplication::activeModalWidget()) != nullptr; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ExpectKeyboardIn(dialog, "the dialog");
    ProcessPendingEvents();  // what the update window queued when the dialog showed
    const QStringList expected = {"main", "update", "dialog"};
    QStringList withDialog;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (withDialog = Stacking(dialog)) == expected; }, kWaitMs))
        << Shown(withDialog).toStdString();
    PressKey("Return");
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    ADD_FAILURE() << "the dialog still shows after " << 2 * kWaitMs << " ms";
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  guard.start(2 * kWaitMs);
  GetParam().open();
  guard.stop();
  EXPECT_FALSE(QApplication::activeModalWidget());

  ASSERT_NE(UpdaterWindow(), nullptr);
  const QStringList expected = {"main", "update"};
  QStringList after;
  EXPECT_TRUE(QTest::qWaitFor([&] { return (after = Stacking()) == expected; }, kWaitMs)) << Shown(after).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, UpdateWindowStackingTest, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<DialogOpening>& row) { return row.param.name; });
}  // namespace
