// The menu tree, its fixed texts and shortcuts, and the accessors by name.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "calculator/MW.h"
#include "windows/SplashScreen.h"
#include "platform/Exceptions.h"
#include "support/TestSupport.h"

namespace {
std::vector<String> ChildNames(const MenuItem& item) {
  std::vector<String> names;
  for (int i = 0; i < item.Count(); ++i) names.push_back(item.Item(i)->Name());
  return names;
}

class MainMenuBarTest : public ::testing::Test {
protected:
  void SetUp() override { StartProgram(); }
  void TearDown() override { StopProgram(); }
  MsgBoxRecorder boxes_;
};

TEST_F(MainMenuBarTest, BuildsTheWholeTreeInOrder) {
  EXPECT_EQ(ChildNames(MainMenuBar()), (std::vector<String>{"FichierMenu", "EditMenu", "MenuTools", "AideMenu"}));
  EXPECT_EQ(ChildNames(FichierMenu()), (std::vector<String>{"MenuOpenRecent", "FilePrtOptions", "FileQuit"}));
  std::vector<String> recent;
  for (int slot = 0; slot < kRecentSlots; ++slot) recent.push_back("SubMenu" + QString::number(slot));
  recent.push_back("UntitledSeparator");
  recent.push_back("MenuSuppress");
  EXPECT_EQ(ChildNames(MenuOpenRecent()), recent);
  EXPECT_EQ(ChildNames(EditMenu()), (std::vector<String>{"EditUndo", "UntitledMenu1", "EditCut", "EditCopy",
                                                         "EditPaste", "EditEffacer", "UntitledMenu0", "EditSelectAll"}));
  EXPECT_EQ(ChildNames(MenuTools()), (std::vector<String>{"MenuShowHideTools"}));
  EXPECT_EQ(ChildNames(AideMenu()), (std::vector<String>{"AideHelp", "AidePreferences", "UntitledSeparator0",
                                                         "AideApropos", "MenuCheckUpdate"}));
}

TEST_F(MainMenuBarTest, ShortcutsAndHiddenToolsAfterStartUp) {
  EXPECT_EQ(EditUndo().Shortcut(), "Cmd+Z");
  EXPECT_EQ(EditCut().Shortcut(), "Cmd+X");
  EXPECT_EQ(EditCopy().Shortcut(), "Cmd+C");
  EXPECT_EQ(EditPaste().Shortcut(), "Cmd+V");
  EXPECT_EQ(EditSelectAll().Shortcut(), "Cmd+A");
  EXPECT_EQ(AideHelp().Shortcut(), "F1");
  EXPECT_FALSE(MenuTools().Visible());
  EXPECT_FALSE(MenuShowHideTools().Visible());
  EXPECT_TRUE(FichierMenu().Visible());
  EXPECT_TRUE(EditMenu().Visible());
  EXPECT_TRUE(AideMenu().Visible());
}

TEST_F(MainMenuBarTest, AccessorsSearchTheInstalledBarAtEveryCall) {
  MenuItem* suppress = &MenuSuppress();
  EXPECT_EQ(&MenuSuppress(), suppress);
  EXPECT_NE(dynamic_cast<AppleMenuItem*>(&MenuCheckUpdate()), nullptr);
  EXPECT_NE(dynamic_cast<PrefsMenuItem*>(&AidePreferences()), nullptr);
  App().SetMenuBar(nullptr);
  EXPECT_THROW(MenuSuppress(), NilObjectException);
  App().SetMenuBar(&MainMenuBar());
  EXPECT_EQ(&MenuSuppress(), suppress);
}
}  // namespace

namespace {
// The Edit commands act on the focused text field, as the framework's standard
// handling does.
TEST_F(MainMenuBarTest, EditCommandsActOnTheFocusedField) {
  SplashScreen().CacheSplashScreen();
  TextField& field = MW().CEditNum1().EF();
  QApplication::setActiveWindow(MW().FrameWidget());
  field.SetFocus();
  field.SetText("1234");
  EditSelectAll().Trigger();
  EXPECT_EQ(field.SelText(), "1234");
  EditCut().Trigger();
  EXPECT_EQ(field.Text(), "");
  EditPaste().Trigger();
  EXPECT_EQ(field.Text(), "1234");
  EditUndo().Trigger();
  EXPECT_EQ(field.Text(), "");
  // Clear takes the selection away, and nothing without one.
  field.SetText("1234");
  field.SetSelStart(1);
  EditEffacer().Trigger();
  EXPECT_EQ(field.Text(), "1234");
  field.SetSelLength(2);
  EditEffacer().Trigger();
  EXPECT_EQ(field.Text(), "14");
}
}  // namespace
