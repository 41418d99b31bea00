#include "app/Startup.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "calculator/MW.h"
#include "controls/CEditNum.h"
#include "platform/Dispatch.h"
#include "platform/NumberText.h"
#include "platform/Seams.h"
#include "windows/SplashScreen.h"

namespace {
void NewAppInstance(std::unique_ptr<class App>& owner) {
  owner = CreateApplication<class App>();
  owner->SetMenuBar(std::make_unique<class MainMenuBar>());
}

// Every change the numeric fields validate ends with the main window's match
// indicator re-evaluated.
void ReevaluateMatchAfterEveryEntry() {
  CEditNum::SetAfterValidatedChange([] {
    Trace("MW.CheckDiff");
    MW().CheckDiff();
  });
}

void ApplicationAddMenuHandlers() {
  class App& app = App();
  app.AddMenuHandler("AidePreferences", [&app] { return app._AidePreferences_Action(); });
  app.AddMenuHandler("AideApropos", [&app] { return app._AideApropos_Action(); });
  app.AddMenuHandler("FilePrtOptions", [&app] { return app._FilePrtOptions_Action(); });
  app.AddMenuHandler("AideHelp", [&app] { return app._AideHelp_Action(); });
  app.AddMenuHandler("MenuShowHideTools", [&app] { return app._MenuShowHideTools_Action(); });
  for (int slot = 0; slot < kRecentSlots; ++slot)
    app.AddMenuHandler("SubMenu" + Str(slot), [&app, slot] { return app._SubMenu_Action(slot); });
  app.AddMenuHandler("MenuSuppress", [&app] { return app._MenuItemSuppress_Action(); });
  app.AddMenuHandler("MenuCheckUpdate", [&app] { return app._MenuCheckUpdate_Action(); });
}

// The main window is created hidden; its own Open event runs now.
void MakeDefaultView() {
  Trace("MakeDefaultView");
  MW();
}
}  // namespace

void Startup(std::unique_ptr<class App>& owner) {
  NewAppInstance(owner);
  ApplicationAddMenuHandlers();
  ReevaluateMatchAfterEveryEntry();
  MakeDefaultView();
}

bool OpenApplication() {
  Dispatch([] { App().Event_Open(); });
  Dispatch([] {
    if (!SplashScreen().Visible() && !MW().Visible()) MW().SetVisible(true);
  });
  const Application* app = Application::Current();
  return WindowRegistry::AnyVisible() || (app && app->HasQuit());
}
