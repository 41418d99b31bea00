/*
 * Builds the application's menu bar as a tree of named items and gives the global accessor that
 * finds it. The constructor fills the bar menu by menu, and Add places every item under a parent
 * found by a path of item names. Items are made through one helper, so each of them has automatic
 * enabling switched on, and the recent-items submenu gets one item per slot of the recent list.
 */
#include "app/MainMenuBar.h"

#include <QStringList>

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/NumberText.h"

namespace {
constexpr const char* kSeparator = "-";

// Every item passes through here, so auto-enable is set on every one; any Kind arguments go on to
// Item's constructor, as the edit command does for EditMenuItem.
template <class Item = MenuItem, class... Kind>
std::unique_ptr<MenuItem> NewItem(const String& name, const String& text = String(), const String& shortcut = String(),
                                  Kind... kind) {
  auto item = std::make_unique<Item>(name, text, shortcut, kind...);
  item->SetAutoEnable(true);
  return item;
}

std::unique_ptr<MenuItem> NewEditItem(const String& name, const String& text, const String& shortcut,
                                      EditCommand command) {
  return NewItem<EditMenuItem>(name, text, shortcut, command);
}

}  // namespace

// Add appends, so this order of calls is the order of the menus on the bar: File, Edit, Tools,
// Help.
MainMenuBar::MainMenuBar() {
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
}

// Appends `item` under the item reached by the "/"-separated names of
// `parentPath`, found afresh from the bar level by level; "" is the bar itself.
void MainMenuBar::Add(const String& parentPath, std::unique_ptr<MenuItem> item) {
  MenuItem* parent = this;
  // SkipEmptyParts turns "" into no names, leaving the bar as parent, and
  // "FichierMenu/MenuOpenRecent" into two steps down from the bar.
  for (const String& name : parentPath.split('/', Qt::SkipEmptyParts)) parent = parent->Child(name);
  parent->Append(std::move(item));
}

void MainMenuBar::Untitled0() {
  Add("", NewItem("FichierMenu", "File"));
  Add("FichierMenu", NewItem("MenuOpenRecent", "Open recents..."));
  // Slot items are named SubMenu0 up to SubMenu14 for the fifteen slots kRecentSlots gives, which
  // is the numbering the App's _SubMenuN_Action handlers and SubMenu(slot) follow.
  for (int slot = 0; slot < kRecentSlots; ++slot) {
    auto item = NewItem("SubMenu" + Str(slot), "M" + Str(slot));
    item->SetLiteralText(true);  // a slot shows the folder and the file name as they are
    Add("FichierMenu/MenuOpenRecent", std::move(item));
  }
  Add("FichierMenu/MenuOpenRecent", NewItem("UntitledSeparator", kSeparator));
  Add("FichierMenu/MenuOpenRecent", NewItem("MenuSuppress", "Delete recents files entries"));
  Add("FichierMenu", NewItem("FilePrtOptions", "Page Setup..."));
  Add("FichierMenu", NewItem<QuitMenuItem>("FileQuit", "Quitter", "Cmd+Q"));
}

void MainMenuBar::Untitled1() {
  Add("", NewItem("EditMenu", "Edit"));
  Add("EditMenu", NewEditItem("EditUndo", "Undo", "Cmd+Z", EditCommand::Undo));
  Add("EditMenu", NewItem("UntitledMenu1", kSeparator));
  Add("EditMenu", NewEditItem("EditCut", "Cut", "Cmd+X", EditCommand::Cut));
  Add("EditMenu", NewEditItem("EditCopy", "Copy", "Cmd+C", EditCommand::Copy));
  Add("EditMenu", NewEditItem("EditPaste", "Paste", "Cmd+V", EditCommand::Paste));
  Add("EditMenu", NewEditItem("EditEffacer", "Clear", String(), EditCommand::Clear));
  Add("EditMenu", NewItem("UntitledMenu0", kSeparator));
  Add("EditMenu", NewEditItem("EditSelectAll", "Select All", "Cmd+A", EditCommand::SelectAll));
}

void MainMenuBar::Untitled2() {
  Add("", NewItem("MenuTools", "Tools"));
  Add("MenuTools", NewItem("MenuShowHideTools", "Show Tools"));
}

void MainMenuBar::Untitled3() {
  Add("", NewItem("AideMenu", "Help"));
  Add("AideMenu", NewItem("AideHelp", "Help", "F1"));
  Add("AideMenu", NewItem<PrefsMenuItem>("AidePreferences", "Preferences..."));
  Add("AideMenu", NewItem("UntitledSeparator0", kSeparator));
  Add("AideMenu", NewItem<AppleMenuItem>("AideApropos", "About..."));
  Add("AideMenu", NewItem<AppleMenuItem>("MenuCheckUpdate", "Check Update"));
}

// Throws when there is no current application, or when its bar is not a MainMenuBar.
class MainMenuBar& MainMenuBar() {
  Application* app = Application::Current();
  auto* bar = app ? dynamic_cast<class MainMenuBar*>(app->MenuBar_()) : nullptr;
  if (!bar) throw NilObjectException("MainMenuBar");
  return *bar;
}
