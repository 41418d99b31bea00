#include "windows/SplashScreen.h"

#include "texts/AppServices.h"
#include "texts/Pictures.h"

namespace {
constexpr int kSplashTextSize = 18;
// Behind the white texts when the backdrop picture is missing.
constexpr Color kPlainBackColor = Color(0x1E2A44);

const WindowRecord kRecord = {
    .Frame = WindowKind::PlainBox,
    .Placement = WindowPlacement::MainScreen,
    .Width = 500,
    .Height = 162,
    .Title = "",
    .Visible = false,
    .Resizeable = false,
    .CloseButton = true,
    .MinimizeButton = true,
    .MaximizeButton = false,
    .HasBackColor = false,
};

const ControlRecord kSTSplash = {"STSplash",
                                 Make<Label>,
                                 160,
                                 14,
                                 320,
                                 126,
                                 0,
                                 {{"TextFont", "Arial"},
                                  {"Bold", true},
                                  {"Italic", true},
                                  {"TextAlign", TextAlignment::Centre},
                                  {"Multiline", true},
                                  {"Transparent", true},
                                  {"Text", "Welcome"}}};
const ControlRecord kSTInfos = {
    "STInfos", Make<Label>,
    160,       120,
    320,       20,
    1,         {{"TextFont", "System"}, {"TextAlign", TextAlignment::Centre}, {"Transparent", true}, {"Text", ""}}};
const ControlRecord kTimerSplash = {
    "TimerSplash", Make<Timer>, 0, 0, 0, 0, 0, {{"Period", 3000}, {"Mode", TimerMode::Single}, {"Enabled", false}}};
const ControlRecord kImageWell1 = {"ImageWell1", Make<ImageWell>, 20, 14, 128, 128, 2, {}};
}  // namespace

class SplashScreen& SplashScreen() {
  return ImplicitInstance<class SplashScreen>();
}

void SplashScreen::Layout() {
  SetBackdrop(ADog());
  ApplyRecord(kRecord);
  if (!Backdrop()) {
    SetBackColor(kPlainBackColor);
    SetHasBackColor(true);
  }
}

void SplashScreen::CreateControls() {
  auto splash = Make<Label>();
  static_cast<Label&>(*splash).SetTextSize(kSplashTextSize);
  AddControl(std::move(splash), kSTSplash);
  AddControl(kSTInfos);
  AddControl(kTimerSplash);
  TimerSplash().Action.Bind([this] { TimerSplash_Action(); });
  auto well = Make<ImageWell>();
  static_cast<ImageWell&>(*well).SetImage(Icon128());
  AddControl(std::move(well), kImageWell1);
}

// A click closes the splash once its button is up: the splash gone while the
// button was down would take the release with it, and the main window would
// go on taking the button for held (no hover help shows then) until the next
// click. The press stops the timer, so the click alone closes the splash.
bool SplashScreen::Event_MouseDown(int, int) {
  TimerSplash().SetEnabled(false);
  return true;
}

void SplashScreen::Event_MouseUp(int, int) {
  if (Visible()) CacheSplashScreen();
}

void SplashScreen::TimerSplash_Action() { CacheSplashScreen(); }

void SplashScreen::CacheSplashScreen() {
  TimerSplash().SetEnabled(false);
  SetVisible(false);
  SetBackdrop(nullptr);  // never shown again: its picture is memory for nothing
  TheApp().ShowMainWindow();
}
