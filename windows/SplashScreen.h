#pragma once
// The splash screen: the welcome text over the dog backdrop; it goes away after
// three seconds or at a click, and reveals the main window.
#include "platform/ImageWell.h"
#include "platform/ImplicitAccessor.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "platform/Window.h"

class SplashScreen : public Window {
public:
  using Window::Window;

  Label& STSplash() const { return Find<Label>("STSplash"); }
  Label& STInfos() const { return Find<Label>("STInfos"); }
  Timer& TimerSplash() const { return Find<Timer>("TimerSplash"); }
  ImageWell& ImageWell1() const { return Find<ImageWell>("ImageWell1"); }

  bool Event_MouseDown(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  void TimerSplash_Action();
  // Stops the timer, hides the splash for good (letting go of its picture) and
  // shows the main window.
  void CacheSplashScreen();

protected:
  void Layout() override;
  void CreateControls() override;
};

DECLARE_IMPLICIT_ACCESSOR(SplashScreen)
