// The update check as the program runs it: set-up at start with the framework
// present or missing, the check-for-update command with and without a network
// connection (the message boxes in order), the updater's events in the event
// log, and the update texts of each language.
#include "update/SparkleModule.h"

#include <QMessageBox>
#include <QPushButton>
#include "app/App.h"
#include "app/LanguagePass.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "platform/MenuItem.h"
#include "platform/NetworkInterface.h"
#include "support/TestSupport.h"
#include "texts/RiredBasic.h"
#include "update/TSUUpdater.h"
#include "update/UpdateBundle.h"
#include "update/UpdateGlobals.h"
#include "update/WEventLog.h"
#include "windows/PrefsDlg.h"

namespace {
// Keeps only each recorded box's text, in call order, so one vector equality checks both which
// boxes appeared and their order; an empty vector means no box was shown.
std::vector<String> Texts(const MsgBoxRecorder& boxes) {
  std::vector<String> texts;
  for (const MsgBoxCall& call : boxes.Calls()) texts.push_back(call.Text);
  return texts;
}

// Each test starts the whole program through Start. The module's connection query reads connected_
// whenever it is asked, so a test can change the answer between two commands without reinstalling
// anything.
class SparkleModuleTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The lambda captures this and reads connected_ at every call, not once here, which is what
    // lets tests flip the flag after Start.
    SetNetworkConnectedForTesting([this] { return connected_; });
  }
  void TearDown() override {
    // Both hooks are reset before the program stops, so the next test begins with none of this
    // fixture's handlers in place.
    Seams::SetTraceHandler({});
    SetNetworkConnectedForTesting({});
    StopProgram();
  }
  // Starts the program with the given bundle, CheckAtStart as the preferences
  // file would have set it.
  void Start(const UpdateBundle& bundle, bool checkAtStart = false) {
    // CheckAtStart is written when App.Open reports its update-check step, so the value is in
    // place at that step whatever earlier start-up steps left in it.
    Seams::SetTraceHandler([checkAtStart](const String& step) {
      if (step == "App.Open: update check") SparkleModule::CheckAtStart = checkAtStart;
    });
    // A new preferences folder for each start keeps settings saved by an earlier test, or by an
    // earlier pass of a loop, out of this one.
    FreshPreferencesFolder();
    // The program takes its bundle contents from the test bundle: the framework copies, the
    // Info.ini version and the feed address all come from UpdateBundle.
    Application::SetBundleContentsForTesting(bundle.Contents());
    RunStartupChain();
    OpenApplication();
  }
  void ChooseCheckForUpdate() { App().DoMenuCommand(MenuCheckUpdate()); }

  // Starts as connected; a test sets it false before Start or before a command to take the
  // not-connected path.
  bool connected_ = true;
  MsgBoxRecorder boxes_;
};

// With CheckAtStart false the framework still loads and the menu item shows. The lack of boxes and
// of event-log lines, even after the event loop has run, shows that no check ran.
TEST_F(SparkleModuleTest, LoadsTheFrameworkAtStartAndChecksOnlyWhenAsked) {
  UpdateBundle bundle;
  bundle.WriteInfo("1.0.0", bundle.WriteFeed(Feed(Item("1.1.0"))));
  Start(bundle);
  EXPECT_TRUE(SparkleModule::gSparkleOn);
  ASSERT_TRUE(SparkleModule::Sparkle);
  EXPECT_TRUE(MenuCheckUpdate().Visible());
  EXPECT_EQ(Texts(boxes_), std::vector<String>{});
  // Ten passes let events queued during start run, so a check started by mistake would have time
  // to log.
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
  EXPECT_EQ(WEventLog().List().ListCount(), 0);
  EXPECT_FALSE(WEventLog().Visible());
}

TEST_F(SparkleModuleTest, ChecksAtStartWithItsNoticeWhenTheUserAskedForIt) {
  // The feed is a file: address, so the check needs no network. The notice is shown and 1.1.0 is
  // found newer than 1.0.0 even though the connection is reported absent.
  connected_ = false;  // no network test at start
  UpdateBundle bundle;
  bundle.WriteInfo("1.0.0", bundle.WriteFeed(Feed(Item("1.1.0"))));
  Start(bundle, true);
  EXPECT_EQ(Texts(boxes_), std::vector<String>{SparkleModule::StrWarningForUpdate});
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "newer");
  // The found-update event is expected in the log's second row, after one earlier entry.
  EXPECT_EQ(WEventLog().List().Cell(1, 0), "didFindValidUpdate");
}

TEST_F(SparkleModuleTest, TheCommandChecksThroughTheLoadedFramework) {
  UpdateBundle bundle;
  // The feed offers 1.0.0, equal to the installed version, so the outcome is "newest" rather than
  // "newer".
  bundle.WriteInfo("1.0.0", bundle.WriteFeed(Feed(Item("1.0.0"))));
  Start(bundle);
  ChooseCheckForUpdate();
  EXPECT_EQ(Texts(boxes_), std::vector<String>{SparkleModule::StrWarningForUpdate});
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "newest");
  EXPECT_EQ(WEventLog().List().Cell(1, 0), "updaterDidNotFindUpdate");
}

TEST_F(SparkleModuleTest, WithoutAConnectionTheCommandOnlySaysSo) {
  UpdateBundle bundle;
  bundle.WriteInfo("1.0.0", bundle.WriteFeed(Feed(Item("1.1.0"))));
  Start(bundle);
  connected_ = false;
  ChooseCheckForUpdate();
  // Only the not-connected box appears. Below, no updater window opens and nothing is logged, so
  // the command stops before reaching the framework.
  EXPECT_EQ(Texts(boxes_), std::vector<String>{SparkleModule::StrNotWebConnected});
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
  EXPECT_EQ(UpdaterWindow(), nullptr);
  EXPECT_EQ(WEventLog().List().ListCount(), 0);
}

// Both start modes run in one test. Each pass builds a bundle without the framework, then checks
// the start report and then the command with and without a connection.
TEST_F(SparkleModuleTest, AMissingFrameworkIsReportedAtStartAndAtEachCommand) {
  for (bool checkAtStart : {false, true}) {
    SCOPED_TRACE(checkAtStart ? "check at start" : "no check at start");
    UpdateBundle bundle(false);
    Start(bundle, checkAtStart);
    EXPECT_EQ(Texts(boxes_), std::vector<String>{SparkleModule::StrSparkleInitError});
    EXPECT_FALSE(SparkleModule::gSparkleOn);
    EXPECT_FALSE(SparkleModule::Sparkle);
    // The menu item stays visible without the framework, so the command can still run and report
    // the failure.
    EXPECT_TRUE(MenuCheckUpdate().Visible());

    boxes_.Clear();
    connected_ = true;
    ChooseCheckForUpdate();
    EXPECT_EQ(Texts(boxes_),
              (std::vector<String>{SparkleModule::StrWarningForUpdate, SparkleModule::StrSparkleInitError}));
    boxes_.Clear();
    connected_ = false;
    ChooseCheckForUpdate();
    EXPECT_EQ(Texts(boxes_), std::vector<String>{SparkleModule::StrNotWebConnected});
    boxes_.Clear();
    // Stopping at the end of each pass lets the next pass's Start begin from a stopped program.
    StopProgram();
  }
}

// An updater whose making failed leaves the flag without an updater: the
// command treats it as not loaded instead of calling into nothing.
TEST_F(SparkleModuleTest, TheFlagWithoutAnUpdaterCountsAsNotLoaded) {
  UpdateBundle bundle;
  // An empty feed address is enough here, because the test only needs the framework loaded.
  bundle.WriteInfo("1.0.0", "");
  Start(bundle);
  // Dropping the updater after a good load sets up the state described above: gSparkleOn set with
  // no Sparkle object.
  SparkleModule::Sparkle.reset();
  ChooseCheckForUpdate();
  EXPECT_EQ(Texts(boxes_),
            (std::vector<String>{SparkleModule::StrWarningForUpdate, SparkleModule::StrSparkleInitError}));
}

TEST_F(SparkleModuleTest, AFoundUpdateWithoutItsEntryStopsAfterItsFirstLine) {
  UpdateBundle bundle;
  bundle.WriteInfo("1.0.0", "");
  Start(bundle);
  // Raises the found-update event directly with a null item. The log gets its one line, and then
  // the program shows the very-bad-error box.
  SparkleModule::Sparkle->Raise(kUpdaterDidFindValidUpdate, nullptr, 1);
  ASSERT_EQ(WEventLog().List().ListCount(), 1);
  EXPECT_EQ(WEventLog().List().Cell(0, 0), "didFindValidUpdate");
  EXPECT_EQ(Texts(boxes_), std::vector<String>{RiredBasic::StrVeryBadError});
}

// The framework's window speaks the interface language the program hands it
// at each change, also while shown; a language the program
// assigns no text in leaves it as it was.
TEST_F(SparkleModuleTest, TheUpdaterWindowFollowsTheInterfaceLanguage) {
  UpdateBundle bundle;
  bundle.WriteInfo("1.0.0", bundle.WriteFeed(Feed(Item("1.0.0"))));
  Start(bundle);
  // The language is set before the command, so the window opens with that language's title.
  RiredBasic::Langage = 1;
  RiredBasic::SetLangage();
  ChooseCheckForUpdate();
  ASSERT_TRUE(WaitForOutcome());
  QWidget* window = UpdaterWindow();
  EXPECT_EQ(String(window->windowTitle()), "Mise à jour du logiciel");
  const struct {
    int Langage;
    const char* title;
  } changes[] = {
      {2, "Softwareaktualisierung"}, {0, "Software Update"}, {3, "Software Update"}, {1, "Mise à jour du logiciel"}};
  for (const auto& change : changes) {
    SCOPED_TRACE(change.Langage);
    RiredBasic::Langage = change.Langage;
    RiredBasic::SetLangage();
    EXPECT_EQ(String(window->windowTitle()), change.title);
  }
}

TEST_F(SparkleModuleTest, TheUpdaterIsMadeInTheInterfaceLanguage) {
  UpdateBundle bundle;
  bundle.WriteInfo("1.0.0", bundle.WriteFeed(Feed(Item("1.0.0"))));
  Start(bundle);
  // This handler replaces the one Start installed. The language becomes 2 only at the update-check
  // step of the second open, so the window title shows which language was current when the updater
  // was made.
  Seams::SetTraceHandler([](const String& step) {
    if (step == "App.Open: update check") RiredBasic::Langage = 2;
  });
  StopProgram();
  RunStartupChain();
  OpenApplication();
  ChooseCheckForUpdate();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(String(UpdaterWindow()->windowTitle()), "Softwareaktualisierung");
}

TEST_F(SparkleModuleTest, QuitWorksWhileTheUpdaterWindowHasTheFocus) {
  UpdateBundle bundle;
  bundle.WriteInfo("1.0.0", bundle.WriteFeed(Feed(Item("1.0.0"))));
  Start(bundle);
  ChooseCheckForUpdate();
  ASSERT_TRUE(WaitForOutcome());
  // Waits until the window is active, so the key press goes to the updater window and not to
  // another one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(UpdaterWindow()));
  QTest::keyClick(UpdaterWindow()->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(App().HasQuit());
}

TEST_F(SparkleModuleTest, ADownloadPageTheSystemCannotOpenIsReported) {
  // The recorder is built with false, and the test expects the cannot-open box. The click still
  // asks the system for the item's link exactly once, and the box ends with that link on a line of
  // its own.
  URLRecorder urls(false);
  UpdateBundle bundle;
  bundle.WriteInfo("1.0.0", bundle.WriteFeed(Feed(Item("1.1.0"))));
  Start(bundle);
  ChooseCheckForUpdate();
  ASSERT_TRUE(WaitForOutcome());
  QTest::mouseClick(UpdaterWindow()->findChild<QPushButton*>("OpenPage"), Qt::LeftButton);
  EXPECT_EQ(urls.URLs(), std::vector<String>{"https://orvalis.example/download"});
  auto* box = UpdaterWindow()->findChild<QMessageBox*>("CannotOpenPage");
  ASSERT_TRUE(box && box->isVisible());
  EXPECT_TRUE(String(box->text()).endsWith("\nhttps://orvalis.example/download"));
}

// The texts expected after SetLangageSparkle for one language number.
struct Language {
  int Langage;
  const char *SparkleInitError, *WarningDowload, *Of, *EventLog, *TheSearch;
};

const Language kLanguages[] = {
    {0, "Failed to initialize Sparkle", "OrvalisGo download.\nBefore execute  exit Orvalis. ", ") of ", "Events Log",
     "Research at:"},
    {1, "Echec à l'initialisation de Sparkle", "OrvalisVa télécharger .\nAvant d'éxécuter  quittez Orvalis.", ") de ",
     "Registre des événements", "La recherche à l'adresse:"},
    {2, "Fehler bei der Initialisierung von Sparkle",
     "Go Orvaliszum Download .\nVor der Durchführung von  verlassen Orvalis.", ") von", "Bericht der Ereignisse",
     "Die Forschung an:"},
};

// Each parameter runs in a freshly started program, so texts from one language row cannot carry
// over to the next.
class SparkleTexts : public ::testing::TestWithParam<Language> {
protected:
  void SetUp() override { StartProgram(); }
  void TearDown() override { StopProgram(); }
  MsgBoxRecorder boxes_;
};

TEST_P(SparkleTexts, FollowTheLanguageAndStayForAnUnknownOne) {
  const Language& l = GetParam();
  RiredBasic::Langage = l.Langage;
  SparkleModule::SetLangageSparkle();
  EXPECT_EQ(SparkleModule::StrSparkleInitError, l.SparkleInitError);
  EXPECT_EQ(SparkleModule::StrWarningDowload, l.WarningDowload);
  EXPECT_EQ(SparkleModule::StrOf, l.Of);
  EXPECT_EQ(SparkleModule::StrTheSearch, l.TheSearch);
  EXPECT_EQ(WEventLog().Title(), l.EventLog);
  // Retitling the event log must leave it hidden.
  EXPECT_FALSE(WEventLog().Visible());
  // Numbers 3 and -1 leave the texts of the language set just before, checked here through the
  // init error and the log title.
  for (int unknown : {3, -1}) {
    RiredBasic::Langage = unknown;
    SparkleModule::SetLangageSparkle();
    EXPECT_EQ(SparkleModule::StrSparkleInitError, l.SparkleInitError);
    EXPECT_EQ(WEventLog().Title(), l.EventLog);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, SparkleTexts, ::testing::ValuesIn(kLanguages));

struct VersionCase {
  const char* name;
  const char* text;
  int32_t number;
  bool noted;
};

// From the rows: "1.2.3" gives 123 and "2.0.0" gives 200, while "2.10.0" and "3.0.0" both give
// 300. So the three fields weigh 100, 10 and 1 with no cap per field (2·100 + 10·10 + 0). Three
// fields without digits give 0 with no note; two or four fields, or an empty string, give 0 and a
// note.
const VersionCase kVersions[] = {
    {"Current", "2.0.0", 200, false},        {"Ordinary", "1.2.3", 123, false},
    {"TwoDigitField", "2.10.0", 300, false}, {"SameAsTwoDigit", "3.0.0", 300, false},
    {"NoDigits", "x.y.z", 0, false},         {"TwoFields", "2.0", 0, true},
    {"FourFields", "2.0.0.1", 0, true},      {"Empty", "", 0, true},
};

class GetUpdateVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(GetUpdateVersion, ReadsThreeFields) {
  MsgBoxRecorder boxes;
  EXPECT_EQ(UpdateGlobals::GetUpdateVersion(GetParam().text), GetParam().number);
  // ASSERT ends the case when the box count is wrong, so Last is never read from an empty
  // recorder.
  ASSERT_EQ(boxes.Count(), GetParam().noted ? 1 : 0);
  if (GetParam().noted) {
    EXPECT_EQ(boxes.Last().Text, "This version string: " + String(GetParam().text) + " is not correctly formated");
    EXPECT_EQ(boxes.Last().Style, MsgBoxStyle(MsgBoxIcon::Note));
  }
}

// Each case is named by its row's name field, so a failure reports, for example, TwoDigitField.
INSTANTIATE_TEST_SUITE_P(Versions, GetUpdateVersion, ::testing::ValuesIn(kVersions),
                         [](const auto& row) { return std::string(row.param.name); });
}  // namespace
