// The menu tree, its fixed texts and shortcuts, the accessors by name, and the
// recent-items submenu as the user sees and uses it.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "app/App.h"
#include "app/LanguagePass.h"
#include "app/MainMenuBar.h"
#include "calculator/MW.h"
#include "platform/Exceptions.h"
#include "recent/OpenRecentModule_200.h"
#include "support/TestSupport.h"
#include "texts/RiredBasic.h"
#include "windows/SplashScreen.h"

namespace {
std::vector<String> ChildNames(const MenuItem& item) {
  std::vector<String> names;
  for (int i = 0; i < item.Count(); ++i) names.push_back(item.Item(i)->Name());
  return names;
}

// What a menu draws for an item: the label, where "&&" draws "&" and a single
// "&" only underlines the letter after it, and the shortcut column after the
// first tab.
struct Drawn {
  String Label, ShortcutColumn;
};

Drawn DrawnText(const MenuItem& item) {
  const String text = item.Action()->text();
  const qsizetype tab = text.indexOf(u'\t');
  const String label = tab < 0 ? text : text.left(tab);
  String shown;
  for (qsizetype i = 0; i < label.size(); ++i) {
    if (label[i] == u'&' && i + 1 < label.size()) ++i;
    shown += label[i];
  }
  return {shown, tab < 0 ? String() : text.mid(tab + 1)};
}

QStringList PreferencesLines() {
  QFile file(App().PrefFile);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return String::fromUtf8(file.readAll()).split('\n');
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
  EXPECT_EQ(ChildNames(EditMenu()),
            (std::vector<String>{"EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste", "EditEffacer",
                                 "UntitledMenu0", "EditSelectAll"}));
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
  StopProgram();
  EXPECT_THROW(MenuSuppress(), NilObjectException);
  EXPECT_THROW(MainMenuBar(), NilObjectException);
  StartProgram();
  EXPECT_EQ(MenuSuppress().Name(), "MenuSuppress");
}
}  // namespace

namespace {
// Start-up binds every command to an item of the program's menu bar (building
// it fails otherwise); a name that matches no item is refused at once.
TEST(MainMenuBarHandlers, EveryCommandStartUpBindsNamesAnItem) {
  MsgBoxRecorder boxes;
  FreshPreferencesFolder();
  ASSERT_NO_THROW(RunStartupChain());
  EXPECT_THROW(App().AddMenuHandler("AidePreference", [] { return true; }), NilObjectException);
  EXPECT_EQ(boxes.Count(), 0);
  StopProgram();
}

// Before any language has reached the menu bar (an unknown system language at
// the first pass), the items show their design texts.
TEST(MainMenuBarHandlers, AnUnknownLanguageLeavesTheDesignTexts) {
  MsgBoxRecorder boxes;
  FreshPreferencesFolder();
  RunStartupChain();
  RiredBasic::Langage = 7;
  RiredBasic::SetLangage();
  EXPECT_EQ(MenuCheckUpdate().Text(), "Check Update");
  EXPECT_EQ(FilePrtOptions().Text(), "Page Setup...");
  EXPECT_EQ(AideApropos().Text(), "About...");
  RiredBasic::Langage = 0;
  StopProgram();
}

// A slot shows the folder and the file name as stored; the menu bar's own
// texts keep their mnemonic markers.
TEST_F(MainMenuBarTest, RecentSlotsShowTheNamesAsTheyAre) {
  OpenRecentModule_200::AddRecent("/home/u/Tom & Jerry/Notes & Co.txt");
  OpenRecentModule_200::AddRecent("/home/u/Draft\tA/&x");
  EXPECT_EQ(SubMenu(0).Text(), "Draft\tA/&x");
  EXPECT_EQ(DrawnText(SubMenu(0)).Label, "Draft\u2409A/&x");
  EXPECT_EQ(DrawnText(SubMenu(0)).ShortcutColumn, "");
  EXPECT_EQ(DrawnText(SubMenu(1)).Label, "Tom & Jerry/Notes & Co.txt");
  EXPECT_EQ(DrawnText(SubMenu(1)).ShortcutColumn, "");

  RiredBasic::Langage = 1;
  RiredBasic::SetLangage();
  EXPECT_EQ(FichierMenu().Action()->text(), "&Fichier");
  EXPECT_EQ(DrawnText(FichierMenu()).Label, "Fichier");
}

// The clear command chosen in the submenu: no entry left, the file rewritten
// with a count of 0 and the default index -1, the submenu gone.
TEST_F(MainMenuBarTest, TheClearCommandEmptiesTheListAndTheFile) {
  OpenRecentModule_200::AddRecent("/home/u/a.txt");
  OpenRecentModule_200::AddRecent("/home/u/b.txt");
  OpenRecentModule_200::IndexDefaultRecent = 4;
  ASSERT_TRUE(App().WritePreferences());
  ASSERT_EQ(PreferencesLines().mid(13, 3), (QStringList{"NbrRecents", "2", "/home/u/a.txt"}));
  ASSERT_TRUE(MenuOpenRecent().Action()->isVisible());

  MenuSuppress().Action()->trigger();
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
  EXPECT_TRUE(OpenRecentModule_200::FilePathName.empty());
  EXPECT_EQ(PreferencesLines().mid(13, 4), (QStringList{"NbrRecents", "0", "-1", "CheckAtStart"}));
  EXPECT_FALSE(MenuOpenRecent().Action()->isVisible());
  EXPECT_FALSE(MenuSuppress().Visible());
  for (int slot = 0; slot < kRecentSlots; ++slot) EXPECT_FALSE(SubMenu(slot).Visible()) << slot;
  EXPECT_EQ(boxes_.Count(), 0);
}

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

// The menu bar from the keyboard in each language, its texts as the design
// writes them (a mnemonic in French only): F10 highlights the first menu, Left
// and Right move, Down or Return opens the highlighted menu, Escape or F10
// again leaves and the field gets the keyboard back. (Alt alone, which does
// the same, is pressed on a real X server in the keyboard-return test.)
class MenuBarKeyboardTest : public MainMenuBarTest, public ::testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    MainMenuBarTest::SetUp();
    RiredBasic::Langage = GetParam();
    RiredBasic::SetLangage();
    SplashScreen().CacheSplashScreen();
    QApplication::setActiveWindow(MW().FrameWidget());
    MW().CEditNum1().EF().SetFocus();
  }
  void TearDown() override {
    RiredBasic::Langage = 0;
    MainMenuBarTest::TearDown();
  }
  // A key pressed and released on the main window, delivered as the system's
  // keys are: to the focused widget, or to the menu open.
  static void Press(Qt::Key key) { QTest::keyClick(MW().FrameWidget()->windowHandle(), key); }
  static QMenuBar& Bar() { return *MW().FrameWidget()->findChild<QMenuBar*>(); }
  static QWidget* OpenMenu() { return QApplication::activePopupWidget(); }
  static void ExpectHighlighted(const MenuItem& menu) {
    EXPECT_EQ(Bar().activeAction(), menu.Action());
    EXPECT_TRUE(Bar().hasFocus());
    EXPECT_EQ(OpenMenu(), nullptr);
  }
  static void ExpectLeft() {
    EXPECT_EQ(Bar().activeAction(), nullptr);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), MW().CEditNum1().EF().Widget());
  }
};

TEST_P(MenuBarKeyboardTest, F10ThenDownOrReturnOpensTheFirstMenu) {
  for (const Qt::Key opening : {Qt::Key_Down, Qt::Key_Return}) {
    SCOPED_TRACE(QKeySequence(opening).toString().toStdString());
    Press(Qt::Key_F10);
    ExpectHighlighted(FichierMenu());
    Press(opening);
    EXPECT_EQ(OpenMenu(), FichierMenu().Action()->menu());
    Press(Qt::Key_Escape);
    EXPECT_EQ(OpenMenu(), nullptr);
    if (Bar().activeAction()) Press(Qt::Key_Escape);
    ExpectLeft();
  }
}

// The Tools menu, hidden after start-up, is passed over.
TEST_P(MenuBarKeyboardTest, TheArrowsReachTheHelpMenu) {
  Press(Qt::Key_F10);
  ExpectHighlighted(FichierMenu());
  Press(Qt::Key_Right);
  ExpectHighlighted(EditMenu());
  Press(Qt::Key_Right);
  ExpectHighlighted(AideMenu());
  Press(Qt::Key_Down);
  EXPECT_EQ(OpenMenu(), AideMenu().Action()->menu());
  Press(Qt::Key_Escape);
  Press(Qt::Key_Left);
  ExpectHighlighted(EditMenu());
  Press(Qt::Key_Escape);
  ExpectLeft();
}

// The pixels of a title drawn in the highlight's colour, as the bar draws
// itself now.
int HighlightedPixels(QMenuBar& bar, const MenuItem& menu) {
  const QImage title = bar.grab(bar.actionGeometry(menu.Action())).toImage();
  const QColor highlight = bar.palette().color(QPalette::Highlight);
  int count = 0;
  for (int y = 0; y < title.height(); ++y)
    for (int x = 0; x < title.width(); ++x) count += title.pixelColor(x, y) == highlight;
  return count;
}

// F10 and Alt alone, each: while the bar holds the keyboard its current title
// shows highlighted, and none once Escape gave the keys back.
TEST_P(MenuBarKeyboardTest, TheTitleTheKeysReachShowsHighlighted) {
  for (const Qt::Key entering : {Qt::Key_F10, Qt::Key_Alt}) {
    SCOPED_TRACE(QKeySequence(entering).toString().toStdString());
    EXPECT_EQ(HighlightedPixels(Bar(), FichierMenu()), 0);
    Press(entering);
    ExpectHighlighted(FichierMenu());
    EXPECT_GT(HighlightedPixels(Bar(), FichierMenu()), 0);
    Press(Qt::Key_Right);
    ExpectHighlighted(EditMenu());
    EXPECT_GT(HighlightedPixels(Bar(), EditMenu()), 0);
    EXPECT_EQ(HighlightedPixels(Bar(), FichierMenu()), 0);
    Press(Qt::Key_Escape);
    ExpectLeft();
    EXPECT_EQ(HighlightedPixels(Bar(), EditMenu()), 0);
  }
}

TEST_P(MenuBarKeyboardTest, F10AgainLeaves) {
  Press(Qt::Key_F10);
  ExpectHighlighted(FichierMenu());
  Press(Qt::Key_F10);
  ExpectLeft();
}

std::string LanguageName(const ::testing::TestParamInfo<int>& row) {
  static const char* const kNames[] = {"English", "French", "German"};
  return kNames[row.param];
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuBarKeyboardTest, ::testing::Values(0, 1, 2), LanguageName);
}  // namespace
