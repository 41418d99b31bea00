/*
 * Finds menu items by name in the current application's menu bar, checking that each has the
 * expected type, and turns any miss into NilObjectException. Nothing is cached, so every call
 * searches again and finds the items of whatever bar is installed at that moment.
 */
#include "texts/MenuItems.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/NumberText.h"

namespace {
// Item defaults to MenuItem; because of the dynamic_cast, an item found under the right name but
// of another type counts as missing and throws.
template <class Item = MenuItem>
Item& Lookup(const String& name) {
  Application* app = Application::Current();
  // A missing application and a missing bar lead to the same exception as an absent name.
  MenuBar* bar = app ? app->MenuBar_() : nullptr;
  auto* item = bar ? dynamic_cast<Item*>(bar->FindByName(name)) : nullptr;
  if (!item) throw NilObjectException("menu item " + name.toStdString());
  return *item;
}
}  // namespace

MenuItem& FichierMenu() { return Lookup("FichierMenu"); }
MenuItem& MenuOpenRecent() { return Lookup("MenuOpenRecent"); }
// Slot 3 looks up "SubMenu3"; there is no range check here, so a slot the bar lacks simply throws.
MenuItem& SubMenu(int slot) { return Lookup("SubMenu" + Str(slot)); }
MenuItem& UntitledSeparator() { return Lookup("UntitledSeparator"); }
MenuItem& MenuSuppress() { return Lookup("MenuSuppress"); }
MenuItem& FilePrtOptions() { return Lookup("FilePrtOptions"); }
MenuItem& EditMenu() { return Lookup("EditMenu"); }
MenuItem& EditUndo() { return Lookup("EditUndo"); }
MenuItem& EditCut() { return Lookup("EditCut"); }
MenuItem& EditCopy() { return Lookup("EditCopy"); }
MenuItem& EditPaste() { return Lookup("EditPaste"); }
MenuItem& EditEffacer() { return Lookup("EditEffacer"); }
MenuItem& EditSelectAll() { return Lookup("EditSelectAll"); }
MenuItem& MenuTools() { return Lookup("MenuTools"); }
MenuItem& MenuShowHideTools() { return Lookup("MenuShowHideTools"); }
MenuItem& AideMenu() { return Lookup("AideMenu"); }
MenuItem& AideHelp() { return Lookup("AideHelp"); }
PrefsMenuItem& AidePreferences() { return Lookup<PrefsMenuItem>("AidePreferences"); }
AppleMenuItem& AideApropos() { return Lookup<AppleMenuItem>("AideApropos"); }
AppleMenuItem& MenuCheckUpdate() { return Lookup<AppleMenuItem>("MenuCheckUpdate"); }
