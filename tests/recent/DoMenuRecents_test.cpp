// Choosing an entry of the recent-items submenu from the File menu: an item
// that is there, one that has gone from its folder, a path that leads nowhere
// any more, a slot past the last; the check marks; the preferences file rewritten.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "app/App.h"
#include "app/LanguagePass.h"
#include "app/MainMenuBar.h"
#include "recent/OpenRecentModule_200.h"
#include "support/TestSupport.h"
#include "texts/RiredBasic.h"

namespace {
using namespace OpenRecentModule_200;

constexpr int kCountLine = 14;  // of the preferences file, counted from 0

QByteArray PrefsFileContents() {
  QFile file(App().PrefFile);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The recent paths that the preferences file holds.
std::vector<String> StoredPaths() {
  const QStringList lines = String::fromUtf8(PrefsFileContents()).split('\n');
  std::vector<String> paths;
  for (int i = 0; i < lines.value(kCountLine).toInt(); ++i) paths.push_back(lines.value(kCountLine + 1 + i));
  return paths;
}

std::vector<int> CheckedSlots() {
  std::vector<int> checked;
  for (int slot = 0; slot < kRecentSlots; ++slot)
    if (SubMenu(slot).Checked()) checked.push_back(slot);
  return checked;
}

class DoMenuRecentsTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartProgram();
    RiredBasic::Langage = 0;  // English: the lost-path message stays French
    RiredBasic::SetLangage();
    boxes_.Clear();
  }
  void TearDown() override { StopProgram(); }

  // A file of that name in the test's folder, made or left missing.
  String FilePath(const String& name, bool exists = true) const {
    const String path = QDir(folder_.path()).filePath(name);
    if (exists) {
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    return path;
  }
  // Lists `count` files F0 (oldest) to F<count - 1>; those in `missing` are
  // not made.
  std::vector<String> ListFiles(int count, std::initializer_list<int> missing = {}) const {
    std::vector<String> paths;
    for (int i = 0; i < count; ++i) {
      const bool exists = std::find(missing.begin(), missing.end(), i) == missing.end();
      paths.push_back(FilePath(QString("F%1").arg(i), exists));
      AddRecent(paths.back());
    }
    UnCheckRecentsMenus();
    return paths;
  }

  QTemporaryDir folder_;
  MsgBoxRecorder boxes_;
};

// Slot i shows entry N - 1 - i: the newest on top, the oldest in slot 14.
TEST_F(DoMenuRecentsTest, AnItemThatIsThereGetsTheCheckMarkOfItsSlot) {
  ListFiles(15);
  App().WritePreferences();
  const QByteArray stored = PrefsFileContents();
  for (int slot : {0, 8, 10, 14}) {
    SubMenu(slot).Trigger();
    EXPECT_EQ(CheckedSlots(), std::vector<int>{slot});
    EXPECT_EQ(SubMenu(slot).Tag(), 14 - slot);
  }
  EXPECT_EQ(NbrRecents, 15);
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_EQ(PrefsFileContents(), stored);
}

// Each slot has its own command, bound to the item of its name: called by
// itself or chosen from the menu, it opens the entry of its own slot.
TEST_F(DoMenuRecentsTest, EachSlotsOwnCommandOpensItsSlot) {
  const struct {
    const char* item;
    bool (App::*handler)();
  } commands[] = {
      {"SubMenu0", &App::_SubMenu0_Action},   {"SubMenu1", &App::_SubMenu1_Action},
      {"SubMenu2", &App::_SubMenu2_Action},   {"SubMenu3", &App::_SubMenu3_Action},
      {"SubMenu4", &App::_SubMenu4_Action},   {"SubMenu5", &App::_SubMenu5_Action},
      {"SubMenu6", &App::_SubMenu6_Action},   {"SubMenu7", &App::_SubMenu7_Action},
      {"SubMenu8", &App::_SubMenu8_Action},   {"SubMenu9", &App::_SubMenu9_Action},
      {"SubMenu10", &App::_SubMenu10_Action}, {"SubMenu11", &App::_SubMenu11_Action},
      {"SubMenu12", &App::_SubMenu12_Action}, {"SubMenu13", &App::_SubMenu13_Action},
      {"SubMenu14", &App::_SubMenu14_Action},
  };
  ListFiles(kRecentSlots);
  for (int slot = 0; slot < kRecentSlots; ++slot) {
    SCOPED_TRACE(commands[slot].item);
    UnCheckRecentsMenus();
    EXPECT_TRUE((App().*commands[slot].handler)());
    EXPECT_EQ(CheckedSlots(), std::vector<int>{slot});
    UnCheckRecentsMenus();
    MenuItem* item = MainMenuBar().FindByName(commands[slot].item);
    ASSERT_NE(item, nullptr);
    item->Trigger();
    EXPECT_EQ(CheckedSlots(), std::vector<int>{slot});
  }
  EXPECT_EQ(boxes_.Count(), 0);
}

struct ChoiceCase {
  const char* name;
  const char* listed;   // the third of four entries
  bool inFolder;        // a name in the test's folder, else the path as it stands
  bool made;            // the file exists
  int slot;             // the slot chosen
  const char* message;  // nullptr: none
  int entriesAfter;
};

// An entry whose item is gone is dropped, the file rewritten and the loss told:
// by the application ("File not found.", in the interface language) when the
// path still names an item, else in French. A slot past the last one does nothing.
TEST_F(DoMenuRecentsTest, ChoosingAnEntryThatIsGoneOrASlotPastTheLast) {
  const ChoiceCase cases[] = {
      {"gone from its folder", "Gone", true, false, 1, "File not found. (Gone).", 3},
      {"a folder that is gone", "/no-such-folder/Report", false, false, 1,
       "Le fichier no-such-folder/Report n'existe plus à l'adresse indiquée", 3},
      {"not an absolute path", "Documents/Report", false, false, 1,
       "Le fichier Documents/Report n'existe plus à l'adresse indiquée", 3},
      {"a bare name", "Report", false, false, 1, "Le fichier Report n'existe plus à l'adresse indiquée", 3},
      {"an empty path", "", false, false, 1, "Le fichier  n'existe plus à l'adresse indiquée", 3},
      {"missing, not spelt as its item", "sub/./Gone", true, false, 1,
       "Le fichier ./Gone n'existe plus à l'adresse indiquée", 3},
      {"the slot one past the last", "X", true, true, kRecentSlots, nullptr, 4},
      {"a slot before the first", "X", true, true, -1, nullptr, 4},
  };
  QDir(folder_.path()).mkdir("sub");
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const String listed = c.inFolder ? FilePath(c.listed, c.made) : String(c.listed);
    InitRecents();
    for (const String& path : {FilePath("A"), FilePath("B"), listed, FilePath("C")}) AddRecent(path);
    App().WritePreferences();
    boxes_.Clear();
    if (c.slot >= 0 && c.slot < kRecentSlots) SubMenu(c.slot).Trigger();  // entry 4 - 1 - slot
    else DoMenuRecents(c.slot);
    if (c.message) {
      ASSERT_EQ(boxes_.Count(), 1);
      EXPECT_EQ(boxes_.Last().Text.toUtf8(), QByteArray(c.message));
      EXPECT_EQ(boxes_.Last().Style, MsgBoxStyle());
    } else {
      EXPECT_EQ(boxes_.Count(), 0);
    }
    EXPECT_EQ(NbrRecents, c.entriesAfter);
    EXPECT_EQ(std::count(FilePathName.begin(), FilePathName.end(), listed), c.entriesAfter == 4 ? 1 : 0);
    EXPECT_EQ(StoredPaths(), FilePathName);
    EXPECT_EQ(SubMenu(1).Text(), FileSurName[NbrRecents - 2]);  // slot i shows entry N - 1 - i
    EXPECT_EQ(SubMenu(3).Visible(), c.entriesAfter == 4);
    EXPECT_TRUE(CheckedSlots().empty());
  }
}

// The system would read the path only up to its NUL, and so open the file
// named by the part before it.
TEST_F(DoMenuRecentsTest, APathHoldingANulLeadsNowhere) {
  const String listed = FilePath("A") + QChar(u'\0') + "B";
  AddRecent(listed);
  UnCheckRecentsMenus();
  SubMenu(0).Trigger();
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, "Le fichier " + DisplayName(listed) + " n'existe plus à l'adresse indiquée");
  EXPECT_EQ(NbrRecents, 0);
  EXPECT_TRUE(CheckedSlots().empty());
}

// A path added, new or listed already, moves the check mark to the top slot.
TEST_F(DoMenuRecentsTest, AfterACheckMarkOnAnotherSlotAddingAPathChecksTheTopOnly) {
  const std::vector<String> paths = ListFiles(5);
  for (const String& added : {FilePath("New"), paths[2]}) {
    SCOPED_TRACE(added.toStdString());
    SubMenu(3).Trigger();
    ASSERT_EQ(CheckedSlots(), std::vector<int>{3});
    AddRecent(added);
    EXPECT_EQ(CheckedSlots(), std::vector<int>{0});
  }
}

TEST_F(DoMenuRecentsTest, AfterARepeatedStoredPathNoSlotIsMarked) {
  const std::vector<String> paths = ListFiles(4);
  AddRecent(paths[1].toUpper());
  ASSERT_TRUE(Swapped);
  SubMenu(0).Trigger();
  EXPECT_TRUE(CheckedSlots().empty());
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_EQ(NbrRecents, 4);
}

// Only a slot on show stands for an entry. A hidden slot keeps the tag of the
// entry it showed last, or none: here slot 7 once showed what is now entry 2,
// slot 9 and the never-shown slot 14 point at entry 0, whose file is gone.
// Either would open: a check mark, or the gone file's message and its removal.
TEST_F(DoMenuRecentsTest, AHiddenOrOutOfRangeSlotOpensNothing) {
  ListFiles(10);
  InitRecents();
  const std::vector<String> listed = {FilePath("Gone", false), FilePath("A"), FilePath("B")};
  for (const String& path : listed) AddRecent(path);
  App().WritePreferences();
  const QByteArray stored = PrefsFileContents();
  for (int slot : {3, 7, 9, 14}) {
    SCOPED_TRACE(slot);
    ASSERT_FALSE(SubMenu(slot).Visible());
    UnCheckRecentsMenus();
    SubMenu(slot).Trigger();
    EXPECT_EQ(boxes_.Count(), 0);
    EXPECT_TRUE(CheckedSlots().empty());
    EXPECT_EQ(FilePathName, listed);
  }
  for (int slot : {-1, kRecentSlots, 1000}) {
    SCOPED_TRACE(slot);
    DoMenuRecents(slot);
    EXPECT_EQ(boxes_.Count(), 0);
    EXPECT_TRUE(CheckedSlots().empty());
    EXPECT_EQ(FilePathName, listed);
  }
  EXPECT_EQ(PrefsFileContents(), stored);
}

// Before start-up has read the list, the slots are on show with the tag they
// were made with and the list is as a new process has it, empty: a slot chosen
// then stands for no entry.
TEST(DoMenuRecentsBeforeStartUp, ASlotOpensNothing) {
  MsgBoxRecorder boxes;
  UseBuiltBundle();
  FreshPreferencesFolder();
  FilePathName = {};
  FileSurName = {};
  NbrRecents = 0;
  RunStartupChain();
  for (int slot : {0, 14}) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(SubMenu(slot).Visible());
    SubMenu(slot).Trigger();
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_TRUE(CheckedSlots().empty());
    EXPECT_EQ(NbrRecents, 0);
  }
  StopProgram();
}
}  // namespace
