#include "recent/OpenRecentModule_200.h"

#include <algorithm>

#include "platform/FolderItem.h"
#include "platform/LanguageText.h"
#include "platform/MsgBox.h"
#include "recent/RecentList.h"
#include "texts/AppServices.h"
#include "texts/MenuItems.h"
#include "texts/RiredBasic.h"

namespace OpenRecentModule_200 {
std::vector<String> FilePathName;
std::vector<String> FileSurName;
int NbrRecents = 0;
int IndexDefaultRecent = -1;
bool Swapped = false;
String StrFileList, StrEraseFileList, StrRecentFilesLost;

// The list keeps as many entries as the submenu has slots.
static_assert(RecentList::kLength == kRecentSlots);

namespace {
constexpr const char* kPathSeparator = "/";
constexpr qsizetype kLongestSlotText = 80;
constexpr QChar kLeftOut = QChar(0x2026);  // the ellipsis

// The module's texts, then the submenu's and its clear item's.
const LanguageTable kTexts(
    "OpenRecentModule_200",
    {
        {&StrFileList, "Recent files list", "Liste des fichiers récents", "Neueste Dateien Liste"},
        {&StrEraseFileList, "Erase the recent files list", "Effacer la liste des fichiers récents",
         "Erase den letzten Dateilisten"},
        {&StrRecentFilesLost, "You really want to delete the list of recent files ?",
         "Vous voulez vraiment effacer la liste des fichiers récents ?",
         "Sie wollen wirklich in die Liste der zuletzt geöffneten Dateien löschen?"},
        {&MenuSuppress, "Delete recents files entries", "Effacer les entrées de fichiers récents",
         "Löschen Sie die Einträge der zuletzt Dateien"},
        {&MenuOpenRecent, "Open recents...", "Ouvrir récents...", "Zuletzt geöffnete..."},
    });

void Recount() { NbrRecents = static_cast<int>(FilePathName.size()); }

// Takes entry `index` out of the list and shows the list without a check mark.
void RemoveEntry(int index) {
  FilePathName.erase(FilePathName.begin() + index);
  FileSurName.erase(FileSurName.begin() + index);
  Recount();
  UpdateMenu();
  UnCheckRecentsMenus();
}

// The item a stored path leads to; none when the path is not absolute or its
// folder has gone. A missing item must also be spelt as it was stored, so that
// the application finds the entry again by the item's path to remove it.
std::shared_ptr<FolderItem> Resolve(const String& path) {
  auto item = GetFolderItem(path);
  if (!item || item->Exists()) return item;
  const auto folder = item->Parent();
  if (!folder || !folder->Directory()) return nullptr;
  return RecentList::SamePath(item->AbsolutePath(), path) ? item : nullptr;
}

// AddRecent without the submenu; the display names follow the paths.
void Insert(const String& path) {
  Swapped = RecentList::Add(FilePathName, path);
  FileSurName.clear();
  for (const String& listed : FilePathName) FileSurName.push_back(DisplayName(listed));
  Recount();
}

// A name too long for a menu is shown with its middle left out, so that both
// its folder and the end of its name stay readable; the entry keeps it whole.
String SlotText(const String& name) {
  if (name.size() <= kLongestSlotText) return name;
  qsizetype head = (kLongestSlotText - 1) / 2;
  qsizetype tail = name.size() - (kLongestSlotText - 1 - head);
  if (name[head - 1].isHighSurrogate()) --head;
  if (name[tail].isLowSurrogate()) ++tail;
  return name.left(head) + kLeftOut + name.mid(tail);
}

// An entry whose path leads nowhere any more leaves the list, and the user is
// told (in French whatever the interface language).
void DropLostEntry(int index) {
  const String name = FileSurName[index];
  RemoveEntry(index);
  MsgBox("Le fichier " + name + " n'existe plus à l'adresse indiquée");
  TheApp().WritePreferences();
}
}  // namespace

void InitRecents() {
  FilePathName.clear();
  FileSurName.clear();
  NbrRecents = 0;
  IndexDefaultRecent = -1;
  UpdateMenu();
}

void AddRecent(const String& path) {
  Insert(path);
  UpdateMenu();
}

// However many paths come, the list keeps at most kRecentSlots of them and the
// submenu is built once.
void AddRecents(const std::vector<String>& paths) {
  for (const String& path : paths) Insert(path);
  UpdateMenu();
}

void DeleteRecent(const String& path) {
  if (const int listed = RecentList::IndexOf(FilePathName, path); listed >= 0) RemoveEntry(listed);
}

// The slot's Tag is the index of the entry it shows; a hidden slot keeps the
// tag of the entry it showed last, or none, and so stands for no entry. Only an
// item that is there to open gets the check mark, and none while the last
// stored path was a repeat.
void DoMenuRecents(int slot) {
  UnCheckRecentsMenus();
  if (slot < 0 || slot >= kRecentSlots || !SubMenu(slot).Visible()) return;
  const int entry = SubMenu(slot).Tag();
  if (entry < 0 || entry >= NbrRecents) return;
  const auto item = Resolve(FilePathName[entry]);
  if (!item) {
    DropLostEntry(entry);
    return;
  }
  const bool opened = item->Exists();
  TheApp().ReadThisFile(item);
  if (opened && !Swapped) SubMenu(slot).SetChecked(true);
}

String DisplayName(const String& path) {
  const int fields = CountFields(path, kPathSeparator);
  if (fields <= 1) return path;
  return NthField(path, kPathSeparator, fields - 1) + kPathSeparator + NthField(path, kPathSeparator, fields);
}

void UpdateMenu() {
  for (int slot = 0; slot < kRecentSlots; ++slot) SubMenu(slot).SetVisible(false);
  MenuSuppress().SetVisible(false);
  UntitledSeparator().SetVisible(false);
  UnCheckRecentsMenus();
  if (NbrRecents <= 0) {
    MenuOpenRecent().SetVisible(false);
    return;
  }
  MenuSuppress().SetVisible(true);
  UntitledSeparator().SetVisible(true);
  MenuOpenRecent().SetVisible(true);
  SubMenu(0).SetChecked(true);
  for (int slot = 0; slot < std::min(NbrRecents, kRecentSlots); ++slot) {
    const int entry = NbrRecents - 1 - slot;
    SubMenu(slot).SetText(SlotText(FileSurName[entry]));
    SubMenu(slot).SetVisible(true);
    SubMenu(slot).SetTag(entry);
  }
}

void UnCheckRecentsMenus() {
  for (int slot = 0; slot < kRecentSlots; ++slot) SubMenu(slot).SetChecked(false);
}

void SetLangageRecent() { kTexts.Assign(RiredBasic::Langage); }
}  // namespace OpenRecentModule_200
