#pragma once
// The menu bar's items reached by their names: each accessor searches the menu
// bar installed at the moment of the call and raises NilObjectException when it
// holds no such item. Every folder above this one reaches the items so, while
// the application's start-up alone builds the bar.
#include "platform/MenuItem.h"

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
constexpr int kRecentSlots = 15;
