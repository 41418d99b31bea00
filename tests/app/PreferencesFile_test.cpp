// The preferences file: the first start's file, reading back what was written,
// damaged files, folders and files that cannot be used, and a chosen recent
// item whose file has gone.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/AutoLangModule.h"
#include "app/MainMenuBar.h"
#include "app/RiredBasic.h"
#include "app/Startup.h"
#include "calculator/MW.h"
#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/Screen.h"
#include "recent/OpenRecentModule_200.h"
#include "support/TestSupport.h"
#include "update/SparkleModule.h"
#include "windows/SplashScreen.h"

namespace {
constexpr int kCaution = 48;

// The system's preferred language as a Linux user sets it.
void SetSystemLocale(const char* lang) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
  qputenv("LANG", lang);
}

QStringList Lines(const String& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = String::fromUtf8(file.readAll()).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

void WriteLines(const String& path, const QStringList& lines) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(lines.isEmpty() ? QByteArray() : (lines.join('\n') + '\n').toUtf8());
}

// A version-3 file with N = 0 whose every value differs from the defaults.
QStringList FullFile() {
  return {"PrefsVersion", "3",          "Ref Length", "150.50000", "Units",      "1",    "Langage",
          "2",            "Orientation", "2",         "Old MW position", "10",   "20",   "NbrRecents",
          "0",            "7",          "CheckAtStart", "true",  "0"};
}

class PreferencesFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    savedLang_ = qgetenv("LANG");
    SetSystemLocale("de_DE.UTF-8");
  }
  void TearDown() override {
    SetScreenForTesting(nullptr);
    StopProgram();
    qputenv("LANG", savedLang_);
  }

  // The values in force before a file is read: those of a first start.
  static void SetStartValues() {
    App().Longueur = 135.0;
    App().Unit = 0;
    App().Orientation = 1;
    RiredBasic::Langage = 0;
    AutoLangModule::Automatic = true;
    SparkleModule::CheckAtStart = false;
    OpenRecentModule_200::InitRecents();
  }

  // Reads `lines` as the preferences file, from the values of a first start.
  void Read(const QStringList& lines) {
    WriteLines(App().PrefFile, lines);
    SetStartValues();
    boxes_.Clear();
    App().ReadPreferences();
  }

  QStringList PrefLines() const { return Lines(App().PrefFile); }

  MsgBoxRecorder boxes_;
  QByteArray savedLang_;
};

TEST_F(PreferencesFileTest, FirstStartWritesTheNineteenLines) {
  SetSystemLocale("fr_FR.UTF-8");
  const ScreenInfo screen{0, 0, 1281, 801, 0, 22, 1281, 779, 32};
  SetScreenForTesting(&screen);
  StartProgram();
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_TRUE(App().PrefFile.endsWith("/Brevanne/MacPrefsOrvalis.txt"));
  const QStringList expected = {"PrefsVersion", "3",       "Ref Length", "135.00000", "Units",
                                "0",            "Langage", "1",          "Orientation", "1",
                                "Old MW position", "265",  "365",        "NbrRecents", "0",
                                "-1",           "CheckAtStart", "false", "1"};
  EXPECT_EQ(PrefLines(), expected);
  EXPECT_EQ(RiredBasic::StrWelcome, "Bienvenue dans");
}

TEST_F(PreferencesFileTest, TheNextStartReadsBackWhatWasWritten) {
  StartProgram();
  App().Longueur = 150.25;
  App().Unit = 1;
  App().Orientation = 2;
  RiredBasic::Langage = 1;
  AutoLangModule::Automatic = false;
  SparkleModule::CheckAtStart = true;
  for (const char* path : {"/home/u/Docs/First", "/home/u/Second", "Third"}) OpenRecentModule_200::AddRecent(path);
  OpenRecentModule_200::IndexDefaultRecent = 4;
  MW().SetTop(120);
  MW().SetLeft(80);
  ASSERT_TRUE(App().WritePreferences());
  EXPECT_EQ(PrefLines().mid(11, 8),
            (QStringList{"120", "80", "NbrRecents", "3", "/home/u/Docs/First", "/home/u/Second", "Third", "4"}));

  SetStartValues();
  App().ReadPreferences();
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_EQ(App().Longueur, 150.25);
  EXPECT_EQ(App().Unit, 1);
  EXPECT_EQ(App().Orientation, 2);
  EXPECT_EQ(RiredBasic::Langage, 1);
  EXPECT_FALSE(AutoLangModule::Automatic);
  EXPECT_TRUE(SparkleModule::CheckAtStart);
  EXPECT_EQ(OpenRecentModule_200::FilePathName,
            (std::vector<String>{"/home/u/Docs/First", "/home/u/Second", "Third"}));
  EXPECT_EQ(OpenRecentModule_200::FileSurName, (std::vector<String>{"Docs/First", "u/Second", "Third"}));
  EXPECT_EQ(OpenRecentModule_200::IndexDefaultRecent, 4);
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(SubMenu(slot).Checked());
  // The stored position is not applied.
  EXPECT_EQ(MW().Top(), 120);
}

struct Damaged {
  const char* Name;
  QStringList Lines;
  bool ReadError;
  double Longueur;
  int Unit, Langage, Orientation;
  bool Automatic, CheckAtStart;
  std::vector<String> Paths;
  int IndexDefaultRecent;
};

void PrintTo(const Damaged& file, std::ostream* out) { *out << file.Name; }

QStringList WithLines(QStringList lines, std::initializer_list<std::pair<int, const char*>> changes) {
  for (const auto& [line, text] : changes) lines[line - 1] = text;
  return lines;
}

QStringList WithPaths(const QStringList& paths) {
  QStringList lines = FullFile();
  lines[14] = QString::number(paths.size());
  for (int i = 0; i < paths.size(); ++i) lines.insert(15 + i, paths[i]);
  return lines;
}

QStringList NumberedPaths(int count) {
  QStringList paths;
  for (int i = 1; i <= count; ++i) paths << QString("/p/f%1").arg(i);
  return paths;
}

std::vector<String> ToVector(const QStringList& list) { return {list.begin(), list.end()}; }

class DamagedFileTest : public PreferencesFileTest, public ::testing::WithParamInterface<Damaged> {};

TEST_P(DamagedFileTest, NeverStopsTheProgram) {
  StartProgram();
  const Damaged& c = GetParam();
  Read(c.Lines);
  if (c.ReadError) {
    ASSERT_EQ(boxes_.Count(), 1);
    EXPECT_EQ(boxes_.Last().Text, "MacPrefsOrvalis.txt. Fehler beim Lesen.");
    EXPECT_EQ(boxes_.Last().Title, "Warnung !");
    EXPECT_EQ(boxes_.Last().Style, kCaution);
  } else {
    EXPECT_EQ(boxes_.Count(), 0);
  }
  EXPECT_EQ(App().Longueur, c.Longueur);
  EXPECT_EQ(App().Unit, c.Unit);
  EXPECT_EQ(RiredBasic::Langage, c.Langage);
  EXPECT_EQ(App().Orientation, c.Orientation);
  EXPECT_EQ(AutoLangModule::Automatic, c.Automatic);
  EXPECT_EQ(SparkleModule::CheckAtStart, c.CheckAtStart);
  EXPECT_EQ(OpenRecentModule_200::FilePathName, c.Paths);
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, static_cast<int>(c.Paths.size()));
  EXPECT_EQ(OpenRecentModule_200::IndexDefaultRecent, c.IndexDefaultRecent);
  // A read error rewrites the file from the values in force; either way the
  // next start reads it without a message.
  if (c.ReadError) {
    EXPECT_EQ(PrefLines().size(), 19 + static_cast<int>(c.Paths.size()));
  }
  boxes_.Clear();
  App().ReadPreferences();
  EXPECT_EQ(boxes_.Count(), 0);
}

// The system's language is German (2); defaults 135, 0, 0, 1, automatic.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        Damaged{"Empty", {}, true, 135.0, 0, 0, 1, true, false, {}, -1},
        Damaged{"Complete", FullFile(), false, 150.5, 1, 2, 2, false, true, {}, 7},
        Damaged{"GarbageNumbers",
                WithLines(FullFile(), {{2, "three"}, {4, "long"}, {6, "u"}, {8, "zz"}, {10, "?"}, {15, "x"},
                                       {16, "-"}}),
                false, 0.0, 0, 0, 0, true, true, {}, 0},
        Damaged{"CommaAndFraction", WithLines(FullFile(), {{4, "150,5"}, {6, "1.9"}}), false, 150.5, 1, 2, 2, false,
                true, {}, 7},
        Damaged{"TrueInCapitals", WithLines(FullFile(), {{18, "TRUE"}}), false, 150.5, 1, 2, 2, false, true, {}, 7},
        Damaged{"Yes", WithLines(FullFile(), {{18, "yes"}}), false, 150.5, 1, 2, 2, false, false, {}, 7},
        Damaged{"AutomaticOne", WithLines(FullFile(), {{8, "0"}, {19, "1"}}), false, 150.5, 1, 2, 2, true, true, {},
                7},
        Damaged{"AutomaticTrue", WithLines(FullFile(), {{19, "true"}}), false, 150.5, 1, 2, 2, false, true, {}, 7},
        Damaged{"AutomaticEmpty", WithLines(FullFile(), {{8, "1"}, {19, ""}}), false, 150.5, 1, 1, 2, false, true,
                {}, 7},
        Damaged{"LanguageOutOfRange", WithLines(FullFile(), {{8, "7"}}), false, 150.5, 1, 7, 2, false, true, {}, 7},
        Damaged{"Version2", WithLines(FullFile(), {{2, "2"}, {8, "1"}}).mid(0, 18), false, 150.5, 1, 1, 2, true,
                true, {}, 7},
        Damaged{"TwentyPaths", WithPaths(NumberedPaths(20)), false, 150.5, 1, 2, 2, false, true,
                ToVector(NumberedPaths(20).mid(5)), 7},
        Damaged{"SamePathButForCase", WithPaths({"/a/Report", "/A/REPORT"}), false, 150.5, 1, 2, 2, false, true,
                {"/a/Report"}, 7},
        Damaged{"NegativeCount", WithLines(FullFile(), {{15, "-5"}}), false, 150.5, 1, 2, 2, false, true, {}, 7},
        Damaged{"HugeCount", WithLines(FullFile(), {{15, "2147483647"}}), true, 150.5, 1, 2, 2, true, false,
                {"7", "CheckAtStart", "true", "0"}, -1}),
    [](const ::testing::TestParamInfo<Damaged>& info) { return info.param.Name; });

TEST_F(PreferencesFileTest, ATruncatedFileKeepsWhatWasReadAndIsRewritten) {
  StartProgram();
  const QStringList full = FullFile();
  for (int kept = 1; kept < full.size(); ++kept) {
    SCOPED_TRACE(kept);
    Read(full.mid(0, kept));
    EXPECT_EQ(boxes_.Count(), 1);
    EXPECT_EQ(App().Longueur, kept >= 4 ? 150.5 : 135.0);
    EXPECT_EQ(App().Unit, kept >= 6 ? 1 : 0);
    EXPECT_EQ(RiredBasic::Langage, kept >= 8 ? 2 : 0);
    EXPECT_EQ(App().Orientation, kept >= 10 ? 2 : 1);
    EXPECT_EQ(OpenRecentModule_200::IndexDefaultRecent, kept >= 16 ? 7 : -1);
    EXPECT_EQ(SparkleModule::CheckAtStart, kept >= 18);
    EXPECT_TRUE(AutoLangModule::Automatic);
    const QStringList rewritten = PrefLines();
    ASSERT_EQ(rewritten.size(), 19);
    EXPECT_EQ(rewritten[3], kept >= 4 ? "150.50000" : "135.00000");
    EXPECT_EQ(rewritten[18], "1");
  }
}

TEST_F(PreferencesFileTest, AVersion2FileGainsTheAutomaticLineAtTheNextWrite) {
  StartProgram();
  Read(WithLines(FullFile(), {{2, "2"}}).mid(0, 18));
  ASSERT_TRUE(App().WritePreferences());
  EXPECT_EQ(PrefLines().size(), 19);
  EXPECT_EQ(PrefLines()[1], "3");
  EXPECT_EQ(PrefLines()[18], "1");
}

// Where "Brevanne" should be, a file: the folder cannot be made.
TEST_F(PreferencesFileTest, AFolderThatCannotBeMadeIsReportedAndStartUpGoesOn) {
  const QByteArray bundle = qgetenv("ORVALIS_BUNDLE");
  if (!bundle.isEmpty()) Application::SetBundleContentsForTesting(String::fromUtf8(bundle) + "/Contents");
  const String configHome = FreshPreferencesFolder();
  WriteLines(configHome + "/Brevanne", {"keep me"});
  Startup();
  Dispatch([] { App().Event_Open(); });

  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, "MacPrefsOrvalis.txt\nDas Ziel ist nicht vorhanden.");
  EXPECT_EQ(boxes_.Last().Title, "Warnung !");
  EXPECT_TRUE(SplashScreen().Visible());
  EXPECT_EQ(App().Longueur, 135.0);
  EXPECT_EQ(RiredBasic::Langage, 2);
  EXPECT_EQ(Lines(configHome + "/Brevanne"), QStringList{"keep me"});

  boxes_.Clear();
  EXPECT_FALSE(App().WritePreferences());
  EXPECT_EQ(boxes_.Count(), 1);
}

// Where the file should be, a folder: it can be neither read nor replaced.
TEST_F(PreferencesFileTest, AFileThatCannotBeUsedIsReportedWithItsName) {
  StartProgram();
  ASSERT_TRUE(QFile::remove(App().PrefFile));
  ASSERT_TRUE(QDir().mkdir(App().PrefFile));
  SetStartValues();
  boxes_.Clear();
  App().ReadPreferences();
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, "MacPrefsOrvalis.txt\nUngültiger Name oder die Datei bereits vorhanden.");
  EXPECT_EQ(App().Longueur, 135.0);
  EXPECT_TRUE(QFileInfo(App().PrefFile).isDir());
}

TEST_F(PreferencesFileTest, AChosenRecentItemWhoseFileHasGoneIsDroppedAndSaved) {
  StartProgram();
  const String gone = QFileInfo(App().PrefFile).absolutePath() + "/Gone.txt";
  OpenRecentModule_200::AddRecent("/x/Kept");
  OpenRecentModule_200::AddRecent(gone);
  QStringList fileWhenShown;
  boxes_.OnShow = [&](const MsgBoxCall&) { fileWhenShown = PrefLines(); };
  App().ReadThisFile(GetFolderItem(gone));
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, "Datei nicht gefunden. (Gone.txt).");
  EXPECT_EQ(OpenRecentModule_200::FilePathName, std::vector<String>{"/x/Kept"});
  EXPECT_EQ(fileWhenShown.mid(13, 4), (QStringList{"NbrRecents", "1", "/x/Kept", "-1"}));

  boxes_.Clear();
  App().ReadThisFile(GetFolderItem(App().PrefFile));  // an existing item needs nothing
  EXPECT_EQ(boxes_.Count(), 0);
}
}  // namespace
