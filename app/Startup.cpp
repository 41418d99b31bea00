/*
 * Builds the running application before its Open event: the App object with its menu bar, the menu
 * commands bound by item name to App's action methods, a hook that re-runs the main window's match
 * check after each validated numeric entry, and the main window itself. OpenApplication then
 * delivers the Open event and, in a separate dispatched step, makes sure some window is on show.
 * It reports whether the program can go on.
 */
#include "app/Startup.h"

#include <iterator>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "calculator/MW.h"
#include "controls/CEditNum.h"
#include "platform/Dispatch.h"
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

// The recent-item slots, each bound to its own command by the item's name.
struct SlotHandler {
  const char* item;
  bool (App::*handler)();
};
// The static_assert stops the build when this table and kRecentSlots differ in count; both hold
// fifteen entries.
const SlotHandler kRecentSlotHandlers[] = {
    {"SubMenu0", &App::_SubMenu0_Action},   {"SubMenu1", &App::_SubMenu1_Action},
    {"SubMenu2", &App::_SubMenu2_Action},   {"SubMenu3", &App::_SubMenu3_Action},
    {"SubMenu4", &App::_SubMenu4_Action},   {"SubMenu5", &App::_SubMenu5_Action},
    {"SubMenu6", &App::_SubMenu6_Action},   {"SubMenu7", &App::_SubMenu7_Action},
    {"SubMenu8", &App::_SubMenu8_Action},   {"SubMenu9", &App::_SubMenu9_Action},
    {"SubMenu10", &App::_SubMenu10_Action}, {"SubMenu11", &App::_SubMenu11_Action},
    {"SubMenu12", &App::_SubMenu12_Action}, {"SubMenu13", &App::_SubMenu13_Action},
    {"SubMenu14", &App::_SubMenu14_Action},
};
static_assert(std::size(kRecentSlotHandlers) == kRecentSlots);

void ApplicationAddMenuHandlers() {
  class App& app = App();
  app.AddMenuHandler("AidePreferences", [&app] { return app._AidePreferences_Action(); });
  app.AddMenuHandler("AideApropos", [&app] { return app._AideApropos_Action(); });
  app.AddMenuHandler("FilePrtOptions", [&app] { return app._FilePrtOptions_Action(); });
  app.AddMenuHandler("AideHelp", [&app] { return app._AideHelp_Action(); });
  app.AddMenuHandler("MenuShowHideTools", [&app] { return app._MenuShowHideTools_Action(); });
  // The member pointer is copied into each closure, so every slot keeps its own command after the
  // loop moves on.
  for (const SlotHandler& slot : kRecentSlotHandlers)
    app.AddMenuHandler(slot.item, [&app, handler = slot.handler] { return (app.*handler)(); });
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
  // This is a separate step after the Open event's: when neither the splash screen nor the main
  // window is visible, the main window is shown.
  Dispatch([] {
    if (!SplashScreen().Visible() && !MW().Visible()) MW().SetVisible(true);
  });
  // A quit during the Open event counts as success; when there is no current application, only the
  // window test remains.
  const Application* app = Application::Current();
  return WindowRegistry::AnyVisible() || (app && app->HasQuit());
}
