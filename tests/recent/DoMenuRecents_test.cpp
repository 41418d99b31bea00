// Choosing an entry of the recent-items submenu from the File menu: an item
// that is there, one that has gone from its folder, and a path that leads
// nowhere any more; the check marks; the preferences file rewritten.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/RiredBasic.h"
#include "recent/OpenRecentModule_200.h"
#include "support/TestSupport.h"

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

// The application finds the item missing: it removes the entry, rewrites the
// file and says so in the interface language; no slot is marked.
TEST_F(DoMenuRecentsTest, AnItemGoneFromItsFolderIsRemovedByTheApplication) {
  const std::vector<String> paths = ListFiles(12, {3});
  SubMenu(8).Trigger();  // entry 12 - 1 - 8 = 3
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, "File not found. (F3).");
  EXPECT_EQ(NbrRecents, 11);
  EXPECT_EQ(std::count(FilePathName.begin(), FilePathName.end(), paths[3]), 0);
  EXPECT_EQ(StoredPaths(), FilePathName);
  EXPECT_EQ(SubMenu(8).Text(), String(folder_.path()).section('/', -1) + "/F2");
  EXPECT_TRUE(CheckedSlots().empty());
}

TEST_F(DoMenuRecentsTest, APathThatLeadsNowhereIsDroppedWithTheFrenchMessage) {
  const std::pair<String, String> lost[] = {
      {"/no-such-folder/Report", "no-such-folder/Report"},
      {"Documents/Report", "Documents/Report"},  // not an absolute path
      {FilePath("sub/./Gone", false), "./Gone"},  // missing, and not spelt as its item would be
  };
  QDir(folder_.path()).mkdir("sub");
  for (const auto& [path, name] : lost) {
    InitRecents();
    for (const String& listed : {FilePath("A"), FilePath("B"), path, FilePath("C")}) AddRecent(listed);
    boxes_.Clear();
    SubMenu(1).Trigger();  // entry 4 - 1 - 1 = 2
    ASSERT_EQ(boxes_.Count(), 1) << path.toStdString();
    EXPECT_EQ(boxes_.Last().Text.toUtf8(), ("Le fichier " + name + " n'existe plus à l'adresse indiquée").toUtf8());
    EXPECT_EQ(boxes_.Last().Style, 0);
    EXPECT_EQ(NbrRecents, 3);
    EXPECT_EQ(std::count(FilePathName.begin(), FilePathName.end(), path), 0);
    EXPECT_EQ(StoredPaths(), FilePathName);
    EXPECT_EQ(SubMenu(1).Text(), FileSurName[1]);
    EXPECT_FALSE(SubMenu(3).Visible());
    EXPECT_TRUE(CheckedSlots().empty());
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
}  // namespace
