// The tool palette: made hidden, with its ten buttons, only in a run whose
// preferences file is read, where it bounds the stored left edge of the main
// window; nothing ever shows it.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QWidget>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "calculator/MW.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "support/TestSupport.h"
#include "support/UserActions.h"
#include "texts/Pictures.h"
#include "texts/RiredBasic.h"
#include "windows/SplashScreen.h"
#include "windows/Tools.h"

namespace {
constexpr int kPaletteWidth = 85;

bool PaletteMade() { return WindowRegistry::Find(typeid(class Tools)) != nullptr; }

// A version-3 preferences file with no recent item and the main window's
// stored position.
void WritePreferences(const String& path, const String& top, const String& left) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  const QStringList lines = {"PrefsVersion",
                             "3",
                             "Ref Length",
                             "135.00000",
                             "Units",
                             "0",
                             "Langage",
                             "0",
                             "Orientation",
                             "1",
                             "Old MW position",
                             top,
                             left,
                             "NbrRecents",
                             "0",
                             "-1",
                             "CheckAtStart",
                             "false",
                             "0"};
  file.write((lines.join('\n') + '\n').toUtf8());
}

class ToolsTest : public ::testing::Test {
protected:
  void TearDown() override { StopProgram(); }
  MsgBoxRecorder boxes_;
};

TEST_F(ToolsTest, OnlyAReadFileMakesThePaletteAndItStaysHidden) {
  StartProgram();  // no file yet: it is written, not read
  EXPECT_FALSE(PaletteMade());
  App().ReadPreferences();
  ASSERT_TRUE(PaletteMade());
  EXPECT_FALSE(Tools().Visible());
  SplashScreen().CacheSplashScreen();
  EXPECT_FALSE(Tools().Visible());
  EXPECT_FALSE(MenuTools().Visible());
  EXPECT_EQ(boxes_.Count(), 0);
}

// A second run, on the file of the first: the palette is made while the file
// is read, and the main window still opens centred whatever position is stored.
TEST_F(ToolsTest, AStartUpThatReadsTheFileMakesThePaletteAndStillCentresTheMainWindow) {
  if (const QByteArray bundle = qgetenv("ORVALIS_BUNDLE"); !bundle.isEmpty())
    Application::SetBundleContentsForTesting(String::fromUtf8(bundle) + "/Contents");
  const String configHome = FreshPreferencesFolder();
  ASSERT_TRUE(QDir(configHome).mkdir("Brevanne"));
  WritePreferences(configHome + "/Brevanne/MacPrefsOrvalis.txt", "300", "400");
  RunStartupChain();
  OpenApplication();
  ASSERT_TRUE(PaletteMade());
  EXPECT_FALSE(Tools().Visible());
  EXPECT_EQ(RiredBasic::MWTop, 300);
  EXPECT_EQ(RiredBasic::MWLeft, 400);
  const ScreenInfo screen = Screen(0);
  EXPECT_EQ(MW().Left(), screen.AvailableLeft + (screen.AvailableWidth - MW().Width()) / 2);
  EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(ToolsTest, TheStoredPositionIsBoundByTheTopMarginAndThePalettesWidth) {
  struct Case {
    const char* Top;
    const char* Left;
    int MWTop, MWLeft;
  };
  const Case cases[] = {
      {"265", "0", 265, kPaletteWidth}, {"10", "-5", 100, kPaletteWidth}, {"-40", "85", 100, kPaletteWidth},
      {"100", "300", 100, 300},         {"x", "300.9", 100, 300},
  };
  StartProgram();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Top) + ", " + c.Left);
    WritePreferences(App().PrefFile, c.Top, c.Left);
    App().ReadPreferences();
    EXPECT_EQ(RiredBasic::MWTop, c.MWTop);
    EXPECT_EQ(RiredBasic::MWLeft, c.MWLeft);
  }
  EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(ToolsTest, TenIconButtonsInTwoColumnsOnAGreyFloatingPalette) {
  StartProgram();
  class Tools& palette = Tools();
  EXPECT_EQ(palette.Width(), kPaletteWidth);
  EXPECT_EQ(palette.Height(), 190);
  EXPECT_EQ(palette.Title(), "Tools");
  EXPECT_TRUE(palette.HasBackColor());
  EXPECT_EQ(palette.BackColor(), RGB(0x7F, 0x7F, 0x7F));
  EXPECT_EQ(palette.FrameWidget()->windowType(), Qt::Tool);

  struct Place {
    const char* Name;
    int Left, Top;
  };
  // Creation order, which is also the tab order.
  const Place places[] = {{"BB1", 5, 5},       {"BB2", 5, 42},   {"BB3", 5, 79},  {"BB4", 5, 116}, {"BB5", 5, 153},
                          {"BBQuit", 45, 153}, {"BB9", 45, 116}, {"BB8", 45, 79}, {"BB7", 45, 42}, {"BB6", 45, 5}};
  ASSERT_EQ(palette.Controls().size(), std::size(places));
  for (size_t i = 0; i < std::size(places); ++i) {
    const Place& place = places[i];
    SCOPED_TRACE(place.Name);
    auto& button = palette.Find<BevelButton>(place.Name);
    EXPECT_EQ(palette.Controls()[i].get(), &button);
    EXPECT_EQ(button.Left(), place.Left);
    EXPECT_EQ(button.Top(), place.Top);
    EXPECT_EQ(button.Width(), 35);
    EXPECT_EQ(button.Height(), 32);
    EXPECT_EQ(button.TabIndex(), static_cast<int>(i));
    EXPECT_EQ(button.Caption(), "");
    EXPECT_EQ(button.Widget()->focusPolicy(), Qt::NoFocus);
  }
  ASSERT_NE(FileNew32x32(), nullptr);
  ASSERT_NE(IconeArret32x32(), nullptr);
  EXPECT_EQ(palette.BB1().Icon(), FileNew32x32());
  EXPECT_EQ(palette.BBQuit().Icon(), IconeArret32x32());
  for (BevelButton* plain : {&palette.BB2(), &palette.BB5(), &palette.BB6(), &palette.BB9()})
    EXPECT_EQ(plain->Icon(), nullptr) << plain->Name().toStdString();

  palette.BBQuit().Push();  // does nothing
  EXPECT_FALSE(palette.Visible());
  EXPECT_FALSE(App().HasQuit());
  EXPECT_EQ(boxes_.Count(), 0);
}
}  // namespace
