#pragma once
// The menu bar: File (recent items, page setup, quit), Edit, Tools and Help.
// Its items are reached through the accessors of texts/MenuItems.h.
#include "platform/ImplicitAccessor.h"
#include "platform/MenuItem.h"
#include "texts/MenuItems.h"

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
