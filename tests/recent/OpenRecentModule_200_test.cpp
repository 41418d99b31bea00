// The recent-items list (at most 15 paths, no two equal but for case, display
// names) and the submenu that shows it newest first.
#include <gtest/gtest.h>

#include "app/MainMenuBar.h"
#include "recent/OpenRecentModule_200.h"
#include "support/TestSupport.h"

namespace {
using namespace OpenRecentModule_200;

class RecentTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartProgram();
    InitRecents();
  }
  void TearDown() override { StopProgram(); }

  static void Add(int from, int to) {
    for (int i = from; i <= to; ++i) AddRecent(QString("/d/F%1").arg(i));
  }
  // The visible slots' texts and tags, top first.
  static std::vector<std::pair<String, int>> Shown() {
    std::vector<std::pair<String, int>> shown;
    for (int slot = 0; slot < kRecentSlots; ++slot)
      if (SubMenu(slot).Visible()) shown.emplace_back(SubMenu(slot).Text(), SubMenu(slot).Tag());
    return shown;
  }
  MsgBoxRecorder boxes_;
};

TEST_F(RecentTest, KeepsTheFifteenNewest) {
  Add(1, 16);
  ASSERT_EQ(NbrRecents, 15);
  EXPECT_EQ(FilePathName.front(), "/d/F2");
  EXPECT_EQ(FilePathName.back(), "/d/F16");
  EXPECT_EQ(FileSurName.back(), "d/F16");
  EXPECT_EQ(FileSurName.size(), 15u);
  EXPECT_EQ(Shown().front(), std::make_pair(String("d/F16"), 14));
  EXPECT_EQ(Shown().back(), std::make_pair(String("d/F2"), 0));
}

TEST_F(RecentTest, APathListedButForCaseSwapsWithTheNewest) {
  Add(0, 5);
  AddRecent("/D/f3");
  EXPECT_TRUE(Swapped);
  EXPECT_EQ(FilePathName, (std::vector<String>{"/d/F0", "/d/F1", "/d/F2", "/d/F5", "/d/F4", "/d/F3"}));
  EXPECT_EQ(FileSurName[3], "d/F5");
  EXPECT_EQ(FileSurName[5], "d/F3");
  EXPECT_EQ(Shown().front(), std::make_pair(String("d/F3"), 5));
  AddRecent("/d/F3");  // the newest again: nothing moves
  EXPECT_TRUE(Swapped);
  EXPECT_EQ(FilePathName.back(), "/d/F3");
  AddRecent("/d/New");
  EXPECT_FALSE(Swapped);
  EXPECT_EQ(NbrRecents, 7);
}

TEST_F(RecentTest, DisplayNameIsTheFolderAndTheName) {
  const std::pair<const char*, const char*> cases[] = {{"/Disk/Folder/Report", "Folder/Report"},
                                                       {"Disk/Report", "Disk/Report"},
                                                       {"Report", "Report"},
                                                       {"Disk/Folder/", "Folder/"},
                                                       {"/Report", "/Report"},
                                                       {"", ""}};
  for (const auto& [path, name] : cases) EXPECT_EQ(DisplayName(path), name) << path;
}

TEST_F(RecentTest, TheSubmenuShowsTheListNewestFirst) {
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(MenuOpenRecent().Visible());
  EXPECT_FALSE(UntitledSeparator().Visible());
  EXPECT_FALSE(MenuSuppress().Visible());

  Add(0, 4);
  EXPECT_EQ(Shown(),
            (std::vector<std::pair<String, int>>{{"d/F4", 4}, {"d/F3", 3}, {"d/F2", 2}, {"d/F1", 1}, {"d/F0", 0}}));
  EXPECT_TRUE(MenuOpenRecent().Visible());
  EXPECT_TRUE(UntitledSeparator().Visible());
  EXPECT_TRUE(MenuSuppress().Visible());
  EXPECT_TRUE(SubMenu(0).Checked());
  for (int slot = 1; slot < kRecentSlots; ++slot) EXPECT_FALSE(SubMenu(slot).Checked());

  // Shrinking to 3: the two slots hide and keep their texts and tags.
  DeleteRecent("/D/F0");
  DeleteRecent("/d/f2");
  EXPECT_EQ(Shown(), (std::vector<std::pair<String, int>>{{"d/F4", 2}, {"d/F3", 1}, {"d/F1", 0}}));
  EXPECT_EQ(SubMenu(4).Text(), "d/F0");
  EXPECT_FALSE(SubMenu(0).Checked());

  DeleteRecent("/d/Unknown");
  EXPECT_EQ(NbrRecents, 3);

  InitRecents();
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(MenuOpenRecent().Visible());
  EXPECT_EQ(IndexDefaultRecent, -1);
}
// A name as long as the system allows would stretch the menu past the screen:
// the slot shows its two ends, the entry keeps it whole.
TEST_F(RecentTest, ALongNameIsShortenedInTheMiddleForTheMenuOnly) {
  const String folder(255, 'f');
  // A character of two UTF-16 units just where the tail shown begins.
  const String name = QString(200, 'n') + QString::fromUtf8("\xF0\x9F\x93\x85") + QString(35, 'e') + ".txt";
  AddRecent("/home/" + folder + "/" + name);
  AddRecent("/d/Short");
  ASSERT_EQ(FileSurName[0], folder + "/" + name);
  const String shown = SubMenu(1).Text();
  EXPECT_LE(shown.size(), 80);
  EXPECT_TRUE(shown.startsWith("ffff"));
  EXPECT_TRUE(shown.endsWith("eee.txt"));
  EXPECT_EQ(shown.count(QChar(0x2026)), 1);
  EXPECT_TRUE(shown.isValidUtf16()) << "a character cut in two";
  EXPECT_EQ(SubMenu(0).Text(), "d/Short");
}

// A slot shows at most 80 characters: a longer name loses its middle, and never
// half of a character of two UTF-16 units.
TEST_F(RecentTest, ASlotShowsEightyCharactersAtMost) {
  const String pair = QString::fromUtf8("\xF0\x9F\x93\x85");
  const QChar leftOut(0x2026);
  struct Case {
    const char* Name;
    String Text, Shown;
  };
  const Case cases[] = {
      {"79", QString(79, 'a'), QString(79, 'a')},
      {"80", QString(80, 'a'), QString(80, 'a')},
      {"81", QString(39, 'h') + 'x' + QString(41, 't'), QString(39, 'h') + leftOut + QString(40, 't')},
      {"a pair cut at the head", QString(38, 'h') + pair + QString(41, 't'),
       QString(38, 'h') + leftOut + QString(40, 't')},
      {"a pair cut at the tail", QString(39, 'h') + 'x' + pair + QString(39, 't'),
       QString(39, 'h') + leftOut + QString(39, 't')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    InitRecents();
    AddRecent(c.Text);  // a name without a folder shows as it is
    ASSERT_EQ(FileSurName[0], c.Text);
    EXPECT_EQ(SubMenu(0).Text(), c.Shown);
  }
}
}  // namespace
