#pragma once
// The menu bar: File (recent items, page setup, quit), Edit, Tools and Help, and
// the global accessors that reach an item by its name in the menu bar installed
// at the moment of the call (raising NilObjectException when it is not there).
#include "platform/ImplicitAccessor.h"
#include "platform/MenuItem.h"
#include "recent/RecentList.h"

class MainMenuBar : public MenuBar {
public:
  MainMenuBar();

private:
  void Untitled0();  // File, with the recent-items submenu
  void Untitled1();  // Edit
  void Untitled2();  // Tools
  void Untitled3();  // Help
  void Add(const String& parentPath, std::unique_ptr<MenuItem> item);
};

// The application's menu bar (made by start-up); raises NilObjectException
// while there is none.
DECLARE_IMPLICIT_ACCESSOR(MainMenuBar)

MenuItem& FichierMenu();
MenuItem& MenuOpenRecent();
MenuItem& SubMenu(int slot);  // SubMenu0 ... SubMenu14
MenuItem& UntitledSeparator();
MenuItem& MenuSuppress();
MenuItem& FilePrtOptions();
MenuItem& EditMenu();
MenuItem& EditUndo();
MenuItem& EditCut();
MenuItem& EditCopy();
MenuItem& EditPaste();
MenuItem& EditEffacer();
MenuItem& EditSelectAll();
MenuItem& MenuTools();
MenuItem& MenuShowHideTools();
MenuItem& AideMenu();
MenuItem& AideHelp();
PrefsMenuItem& AidePreferences();
AppleMenuItem& AideApropos();
AppleMenuItem& MenuCheckUpdate();

// The recent-items list holds as many entries as the submenu has slots.
constexpr int kRecentSlots = RecentList::kLength;
