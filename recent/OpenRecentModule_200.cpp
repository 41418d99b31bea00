#include "recent/OpenRecentModule_200.h"

#include <algorithm>
#include <span>
#include <utility>

#include "app/MainMenuBar.h"
#include "app/RiredBasic.h"

namespace OpenRecentModule_200 {
std::vector<String> FilePathName;
std::vector<String> FileSurName;
int NbrRecents = 0;
int IndexDefaultRecent = -1;
bool Swapped = false;
String StrFileList, StrEraseFileList, StrRecentFilesLost;

namespace {
constexpr const char* kPathSeparator = "/";

// A language's texts: the module's, and the submenu's and its clear item's.
struct Language {
  std::span<const RiredBasic::TextRow> Texts;
  std::span<const RiredBasic::MenuTextRow> Menus;
};

const RiredBasic::TextRow kEnglishTexts[] = {
    {&StrFileList, "Recent files list"},
    {&StrEraseFileList, "Erase the recent files list"},
    {&StrRecentFilesLost, "You really want to delete the list of recent files ?"},
};
const RiredBasic::MenuTextRow kEnglishMenus[] = {
    {&MenuSuppress, "Delete recents files entries"},
    {&MenuOpenRecent, "Open recents..."},
};
const RiredBasic::TextRow kFrenchTexts[] = {
    {&StrFileList, "Liste des fichiers récents"},
    {&StrEraseFileList, "Effacer la liste des fichiers récents"},
    {&StrRecentFilesLost, "Vous voulez vraiment effacer la liste des fichiers récents ?"},
};
const RiredBasic::MenuTextRow kFrenchMenus[] = {
    {&MenuSuppress, "Effacer les entrées de fichiers récents"},
    {&MenuOpenRecent, "Ouvrir récents..."},
};
const RiredBasic::TextRow kGermanTexts[] = {
    {&StrFileList, "Neueste Dateien Liste"},
    {&StrEraseFileList, "Erase den letzten Dateilisten"},
    {&StrRecentFilesLost, "Sie wollen wirklich in die Liste der zuletzt geöffneten Dateien löschen?"},
};
const RiredBasic::MenuTextRow kGermanMenus[] = {
    {&MenuSuppress, "Löschen Sie die Einträge der zuletzt Dateien"},
    {&MenuOpenRecent, "Zuletzt geöffnete..."},
};
const Language kEnglish = {kEnglishTexts, kEnglishMenus};
const Language kFrench = {kFrenchTexts, kFrenchMenus};
const Language kGerman = {kGermanTexts, kGermanMenus};
const Language* const kLanguages[] = {&kEnglish, &kFrench, &kGerman};

// Index of the first path equal to `path` ignoring case, or -1.
int IndexOf(const String& path) {
  const auto found = std::find_if(FilePathName.begin(), FilePathName.end(),
                                  [&](const String& listed) { return listed.compare(path, Qt::CaseInsensitive) == 0; });
  return found == FilePathName.end() ? -1 : static_cast<int>(found - FilePathName.begin());
}

void Recount() { NbrRecents = static_cast<int>(FilePathName.size()); }
}  // namespace

void InitRecents() {
  FilePathName.clear();
  FileSurName.clear();
  NbrRecents = 0;
  IndexDefaultRecent = -1;
  UpdateMenu();
}

void AddRecent(const String& path) {
  if (const int listed = IndexOf(path); listed >= 0) {
    std::swap(FilePathName[listed], FilePathName.back());
    std::swap(FileSurName[listed], FileSurName.back());
    Swapped = true;
    UpdateMenu();
    return;
  }
  Swapped = false;
  if (NbrRecents >= kMaxRecents) {
    FilePathName.erase(FilePathName.begin());
    FileSurName.erase(FileSurName.begin());
  }
  FilePathName.push_back(path);
  FileSurName.push_back(DisplayName(path));
  Recount();
  UpdateMenu();
}

void DeleteRecent(const String& path) {
  const int listed = IndexOf(path);
  if (listed < 0) return;
  FilePathName.erase(FilePathName.begin() + listed);
  FileSurName.erase(FileSurName.begin() + listed);
  Recount();
  UpdateMenu();
  UnCheckRecentsMenus();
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
    SubMenu(slot).SetText(FileSurName[entry]);
    SubMenu(slot).SetVisible(true);
    SubMenu(slot).SetTag(entry);
  }
}

void UnCheckRecentsMenus() {
  for (int slot = 0; slot < kRecentSlots; ++slot) SubMenu(slot).SetChecked(false);
}

void SetLangageRecent() {
  const Language* language = RiredBasic::ForLangage(kLanguages);
  if (!language) return;
  RiredBasic::AssignTexts(language->Texts);
  RiredBasic::AssignMenuTexts(language->Menus);
}
}  // namespace OpenRecentModule_200
