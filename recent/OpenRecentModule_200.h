#pragma once
// The list of recent item paths kept in the preferences file and shown in the
// File menu's recent-items submenu, newest first.
#include <vector>
#include "platform/String.h"

namespace OpenRecentModule_200 {
// Full paths, index 0 the oldest entry, NbrRecents - 1 the newest.
extern std::vector<String> FilePathName;
// Display names, element k belonging to path k.
extern std::vector<String> FileSurName;
// The number of entries, 0 to kRecentSlots.
extern int NbrRecents;
// Carried through the preferences file; -1 at start and after InitRecents.
extern int IndexDefaultRecent;
// True when the last AddRecent found its path already listed.
extern bool Swapped;
extern String StrFileList, StrEraseFileList, StrRecentFilesLost;

// Empties the list and rebuilds the submenu.
void InitRecents();
// Adds a path as the newest entry (dropping the oldest of a full list). A path already
// listed, ignoring case, is not stored again: its entry and the newest swap.
void AddRecent(const String& path);
// Adds the paths in turn, as AddRecent does one by one, and rebuilds the
// submenu once at the end.
void AddRecents(const std::vector<String>& paths);
// Removes the first entry whose path equals `path`, ignoring case.
void DeleteRecent(const String& path);
// Acts on the choice of the recent-items slot `slot` (0 to 14): hands the item
// of the entry shown there to the application, or, when its path leads nowhere
// any more, drops the entry, says so and rewrites the preferences file.
void DoMenuRecents(int slot);
// The last two fields of a path, its folder and its name ("Folder/Report"), or
// the path itself when it has a single field.
String DisplayName(const String& path);

// Makes the submenu show the list: slot i the entry N - 1 - i, its Tag that
// index, the other slots hidden, the top slot checked; all hidden when empty.
// A display name too long for a menu shows with its middle left out.
void UpdateMenu();
// Clears the check mark of every slot.
void UnCheckRecentsMenus();
// Sets the submenu's and the clear item's texts and the module's texts.
void SetLangageRecent();
}  // namespace OpenRecentModule_200
