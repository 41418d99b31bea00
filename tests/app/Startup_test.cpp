// Start-up as main runs it: the order of the steps, the implicit windows, the
// splash screen handing over to the main window, quitting, and exceptions.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "calculator/MW.h"
#include "calculator/TimeUnit.h"
#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "support/TestSupport.h"
#include "support/UserActions.h"
#include "windows/AboutDlg.h"
#include "windows/PrefsDlg.h"
#include "windows/SplashScreen.h"

namespace {
// What the program writes on standard error through Qt's log while it lives.
class ErrorOutput {
public:
  ErrorOutput() {
    Current() = this;
    previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
      if (type == QtCriticalMsg) Current()->Lines.append(message);
    });
  }
  ~ErrorOutput() {
    qInstallMessageHandler(previous_);
    Current() = nullptr;
  }
  ErrorOutput(const ErrorOutput&) = delete;
  ErrorOutput& operator=(const ErrorOutput&) = delete;
  QStringList Lines;

private:
  static ErrorOutput*& Current() {
    static ErrorOutput* current = nullptr;
    return current;
  }
  QtMessageHandler previous_;
};

class StartupTest : public ::testing::Test {
protected:
  void TearDown() override {
    Seams::SetTraceHandler({});
    SetScreenForTesting(nullptr);
    StopProgram();
  }
  MsgBoxRecorder boxes_;
};

TEST_F(StartupTest, RunsEveryOpenStepOnceInOrderAfterTheMainWindowsOpen) {
  std::vector<String> trace;
  bool mainWindowOpenedFirst = false;
  Seams::SetTraceHandler([&](const String& step) {
    if (step == "App.Open: title") mainWindowOpenedFirst = MW().DA != nullptr;
    trace.push_back(step);
  });
  StartProgram();

  const std::vector<String> expected = {"MakeDefaultView",
                                        "App.Open: title",
                                        "App.Open: prefs version",
                                        "App.Open: hide tools menu",
                                        "App.Open: splash backdrop",
                                        "App.Open: recent items",
                                        "App.Open: preferences dialog",
                                        "App.Open: place main window",
                                        "App.Open: preferences location",
                                        "App.Open: defaults",
                                        "App.Open: system language",
                                        "App.Open: no check at start",
                                        "App.Open: read preferences",
                                        "App.Open: language in force",
                                        "App.Open: splash screen",
                                        "App.Open: default printer",
                                        "App.Open: network interface",
                                        "App.Open: main window title",
                                        "App.Open: hide show tools",
                                        "App.Open: update check"};
  EXPECT_EQ(trace, expected);
  EXPECT_TRUE(mainWindowOpenedFirst);
}

TEST_F(StartupTest, ShowsTheSplashAndKeepsTheMainWindowHidden) {
  StartProgram();
  EXPECT_TRUE(SplashScreen().Visible());
  EXPECT_FALSE(MW().Visible());
  EXPECT_EQ(SplashScreen().Width(), 500);
  EXPECT_EQ(SplashScreen().Height(), 162);
  EXPECT_TRUE(SplashScreen().STSplash().Text().endsWith("Orvalis  Version 1.0.0 (Build 1) !"));
  EXPECT_EQ(MW().Title(), "Orvalis  Version 1.0.0 (Build 1)");
  EXPECT_EQ(MW().Width(), 551);
  EXPECT_EQ(MW().Height(), 333);
  // The backdrop is fitted to the window, whatever the picture's size.
  ASSERT_TRUE(SplashScreen().Backdrop());
  EXPECT_EQ(SplashScreen().Backdrop()->Width(), 500);
  EXPECT_EQ(SplashScreen().Backdrop()->Height(), 162);
}

// The windows start-up builds hidden make their widgets only when first shown,
// so the splash paints without them; their controls already hold their values.
TEST_F(StartupTest, TheSplashPaintsBeforeAnyWidgetOfTheHiddenWindowsIsMade) {
  StartProgram();
  QCoreApplication::processEvents();
  EXPECT_TRUE(SplashScreen().HasWidgets());
  for (const Window* hidden : std::initializer_list<const Window*>{&MW(), &PrefsDlg(), &AboutDlg()})
    EXPECT_FALSE(hidden->HasWidgets()) << typeid(*hidden).name();
  EXPECT_EQ(MW().PopupUnits().ListCount(), TimeUnit::kCount);
  EXPECT_EQ(MW().PopupUnits().ListIndex(), 0);
  const String firstUnit = MW().PopupUnits().Text();

  SplashScreen().CacheSplashScreen();
  ASSERT_TRUE(MW().HasWidgets());
  const auto* units = static_cast<QComboBox*>(MW().PopupUnits().Widget());
  EXPECT_EQ(units->count(), TimeUnit::kCount);
  EXPECT_EQ(units->currentText(), firstUnit);
  EXPECT_FALSE(PrefsDlg().HasWidgets());
}

TEST_F(StartupTest, WithoutItsPicturesTheSplashIsPlainDarkAndTheMainWindowStillComes) {
  Application::SetBundleContentsForTesting("/nonexistent/Orvalis.app/Contents");
  FreshPreferencesFolder();
  RunStartupChain();
  OpenApplication();
  Application::SetBundleContentsForTesting(String());
  class SplashScreen& splash = SplashScreen();
  ASSERT_TRUE(splash.Visible());
  EXPECT_EQ(splash.Backdrop(), nullptr);
  EXPECT_EQ(splash.ImageWell1().Image(), nullptr);
  // The white texts stay readable on the plain background.
  const QImage shot = splash.HostWidget()->grab().toImage();
  EXPECT_LT(shot.pixelColor(5, 5).lightness(), 100);
  splash.CacheSplashScreen();
  EXPECT_TRUE(MW().Visible());
}

TEST_F(StartupTest, CentresTheMainWindowTwentyPixelsLow) {
  const ScreenInfo screen{0, 0, 1281, 801, 0, 22, 1281, 779, 32};
  SetScreenForTesting(&screen);
  StartProgram();
  EXPECT_EQ(MW().Left(), 365);
  EXPECT_EQ(MW().Top(), 265);
  // The content area keeps that place once shown, below its menu bar.
  SplashScreen().CacheSplashScreen();
  EXPECT_EQ(MW().Left(), 365);
  EXPECT_EQ(MW().Top(), 265);
}

TEST_F(StartupTest, AClickOnTheSplashShowsTheMainWindowOnceAndStopsTheTimer) {
  StartProgram();
  QTest::mouseClick(SplashScreen().HostWidget(), Qt::LeftButton, {}, QPoint(250, 80));
  EXPECT_FALSE(SplashScreen().Visible());
  EXPECT_TRUE(MW().Visible());
  // Stopped for good: nothing is left to show the main window again later.
  EXPECT_FALSE(SplashScreen().TimerSplash().Enabled());
  EXPECT_FALSE(SplashScreen().TimerSplash().QtTimer()->isActive());
}

TEST_F(StartupTest, TheSplashTimerRevealsTheMainWindowAfterThreeSeconds) {
  StartProgram();
  const QTimer& counting = *SplashScreen().TimerSplash().QtTimer();
  ASSERT_TRUE(counting.isActive());
  EXPECT_TRUE(counting.isSingleShot());
  EXPECT_EQ(counting.interval(), 3000);
  EXPECT_TRUE(SplashScreen().Visible());
  EXPECT_FALSE(MW().Visible());
  FireTimer(SplashScreen().TimerSplash());
  EXPECT_FALSE(SplashScreen().Visible());
  EXPECT_TRUE(MW().Visible());
  EXPECT_FALSE(counting.isActive());
  EXPECT_EQ(SplashScreen().Backdrop(), nullptr);  // never shown again, its picture is let go
}

TEST_F(StartupTest, QuitAndTheCloseBoxEndTheProgramAtOnce) {
  StartProgram();
  MW().RequestClose();
  EXPECT_TRUE(App().HasQuit());
  EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(StartupTest, TheQuitItemAsksTheApplicationAndQuits) {
  StartProgram();
  QuitMenuItem* quit = nullptr;
  for (int i = 0; i < FichierMenu().Count(); ++i)
    if (auto* item = dynamic_cast<QuitMenuItem*>(FichierMenu().Item(i))) quit = item;
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->Text(), "Quitter");
  EXPECT_EQ(quit->Shortcut(), "Cmd+Q");
  quit->Trigger();
  EXPECT_TRUE(App().HasQuit());
}

TEST_F(StartupTest, AnExceptionInAHandlerShowsTheMessageAndTheProgramGoesOn) {
  StartProgram();
  App().AddMenuHandler("AideHelp", []() -> bool { throw RuntimeException("broken"); });
  const ErrorOutput errors;
  AideHelp().Trigger();
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, "You are the victim of a near fatal mistake...");
  // The fixed text says nothing of the fault: its type and message go to
  // standard error first.
  EXPECT_EQ(errors.Lines, QStringList{"Unhandled exception: RuntimeException: broken"});
  EXPECT_FALSE(App().HasQuit());
  SplashScreen().CacheSplashScreen();
  EXPECT_TRUE(MW().Visible());
}

// The handler's own failure is reported with the fault it was handling, on
// standard error and in the framework's message.
TEST_F(StartupTest, AnUnhandledExceptionHandlerThatFailsIsReported) {
  StartProgram();
  App().AddMenuHandler("AideHelp", []() -> bool { throw std::out_of_range("no such day"); });
  boxes_.OnShow = [this](const MsgBoxCall&) {
    if (boxes_.Count() == 1) throw RuntimeException("the message cannot show");
  };
  const ErrorOutput errors;
  AideHelp().Trigger();
  EXPECT_EQ(errors.Lines, (QStringList{"Unhandled exception: std::out_of_range: no such day",
                                       "The unhandled-exception handler failed: RuntimeException: the message "
                                       "cannot show"}));
  ASSERT_EQ(boxes_.Count(), 2);
  EXPECT_EQ(boxes_.Last().Text,
            "Unhandled exception: std::out_of_range: no such day\n"
            "Its handler failed: RuntimeException: the message cannot show");
  EXPECT_EQ(boxes_.Last().Style, MsgBoxStyle(MsgBoxIcon::Stop));
  EXPECT_FALSE(App().HasQuit());
}

TEST_F(StartupTest, AnExceptionEndingTheOpenEventEarlyStillShowsTheMainWindow) {
  FreshPreferencesFolder();
  RunStartupChain();
  App().SetMenuBar(nullptr);  // the third step then finds no Tools menu
  std::vector<String> trace;
  Seams::SetTraceHandler([&](const String& step) { trace.push_back(step); });
  EXPECT_TRUE(OpenApplication());  // a window to go on with
  EXPECT_EQ(trace.back(), "App.Open: hide tools menu");
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, "You are the victim of a near fatal mistake...");  // before any language pass
  EXPECT_TRUE(MW().Visible());
}
// The language passes fill the unit list anew; a start that ends before the
// first of them still adds in the first unit, seconds.
TEST_F(StartupTest, AStartEndedBeforeTheLanguagePassesAddsSecondsOfTheFirstUnit) {
  UseBuiltBundle();
  FreshPreferencesFolder();
  RunStartupChain();
  Seams::SetTraceHandler([](const String& step) {
    if (step == "App.Open: system language") throw RuntimeException("stopped before the language passes");
  });
  EXPECT_TRUE(OpenApplication());
  ASSERT_EQ(boxes_.Count(), 1);
  class MW& w = MW();
  EXPECT_EQ(w.PopupUnits().ListIndex(), 0);
  TypeOver(w.CEditNum1().EF(), "1");
  w.PBAdd().Push();
  EXPECT_EQ(w.DB->TotalSeconds(), w.DA->TotalSeconds() + 1);
}
}  // namespace
