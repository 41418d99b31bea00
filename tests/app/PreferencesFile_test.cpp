// The preferences file: the first start's file, reading back what was written,
// damaged files, folders and files that cannot be used, and a chosen recent
// item whose file has gone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <climits>
#include <functional>

#include "app/App.h"
#include "app/LanguagePass.h"
#include "app/MainMenuBar.h"
#include "app/PageSetup.h"
#include "app/Startup.h"
#include "calculator/MW.h"
#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/FileName.h"
#include "platform/FolderItem.h"
#include "platform/Screen.h"
#include "recent/OpenRecentModule_200.h"
#include "support/FirstStartValues.h"
#include "support/SaveLeftovers.h"
#include "support/TestSupport.h"
#include "texts/AutoLangModule.h"
#include "texts/RiredBasic.h"
#include "update/SparkleModule.h"
#include "windows/SplashScreen.h"

namespace {

// The system's preferred language as a Linux user sets it.
void SetSystemLocale(const char* lang) {
  // LANGUAGE, LC_ALL and LC_MESSAGES each take precedence over LANG for messages. Unsetting them
  // lets LANG alone decide the language.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
  qputenv("LANG", lang);
}

// Drops the one empty string that split leaves after a final newline, so a 19-line file gives 19
// entries. A file that cannot be opened gives an empty list.
QStringList Lines(const String& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = String::fromUtf8(file.readAll()).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// The "<missing>" marker makes a file that cannot be opened compare unequal to an empty file,
// instead of matching it.
QByteArray Bytes(const String& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteBytes(const String& path, const QByteArray& bytes) {
  QFile file(path);
  // Truncate matters: a shorter write must not keep the tail of an earlier, longer file.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// An empty list gives no bytes, not a lone "\n". Otherwise each line ends with a newline, which
// makes this the inverse of Lines.
QByteArray JoinedLines(const QStringList& lines) {
  return lines.isEmpty() ? QByteArray() : (lines.join('\n') + '\n').toUtf8();
}

void WriteLines(const String& path, const QStringList& lines) { WriteBytes(path, JoinedLines(lines)); }

// A version-3 file with N = 0 whose every value differs from the defaults.
QStringList FullFile() {
  // Has 19 lines. Index 14 is the recent count, 15 the default recent index, 17 the CheckAtStart
  // value and 18 the automatic-language value.
  return {"PrefsVersion",
          "3",
          "Ref Length",
          "150.50000",
          "Units",
          "1",
          "Langage",
          "2",
          "Orientation",
          "2",
          "Old MW position",
          "10",
          "20",
          "NbrRecents",
          "0",
          "7",
          "CheckAtStart",
          "true",
          "0"};
}

class PreferencesFileTest : public ::testing::Test {
protected:
  // Saves LANG and switches to German, so every expected message and the language value 2 come
  // from a German system.
  void SetUp() override {
    savedLang_ = qgetenv("LANG");
    SetSystemLocale("de_DE.UTF-8");
  }
  // Removes the screen override before the program stops, and restores LANG last.
  void TearDown() override {
    SetScreenForTesting(nullptr);
    StopProgram();
    qputenv("LANG", savedLang_);
  }

  // Reads `lines` as the preferences file, from the values of a first start.
  void Read(const QStringList& lines) {
    // The file is written before the first-start values are set, and the recorder is cleared, so
    // only the messages of this one read are counted.
    WriteLines(App().PrefFile, lines);
    SetFirstStartValues();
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
  // The file lives in a "Brevanne" folder under the user's configuration folder.
  EXPECT_TRUE(App().PrefFile.endsWith("/Brevanne/MacPrefsOrvalis.txt"));
  const QStringList expected = {"PrefsVersion",
                                "3",
                                "Ref Length",
                                "135.00000",
                                "Units",
                                "0",
                                "Langage",
                                "1",
                                "Orientation",
                                "1",
                                "Old MW position",
                                "265",
                                "365",
                                "NbrRecents",
                                "0",
                                "-1",
                                "CheckAtStart",
                                "false",
                                "1"};
  EXPECT_EQ(PrefLines(), expected);
  // A French system gives language 1 in the file and loads the French texts.
  EXPECT_EQ(RiredBasic::StrWelcome, "Bienvenue dans");
}

TEST_F(PreferencesFileTest, TheNextStartReadsBackWhatWasWritten) {
  StartProgram();
  App().Longueur = 150.25;
  App().Unit = 1;
  App().Orientation = PageSetup::kLandscape;
  RiredBasic::Langage = 1;
  AutoLangModule::Automatic = false;
  SparkleModule::CheckAtStart = true;
  // AddRecent keeps the order of adding, and the file lists the paths oldest first.
  for (const char* path : {"/home/u/Docs/First", "/home/u/Second", "/Third"}) OpenRecentModule_200::AddRecent(path);
  OpenRecentModule_200::IndexDefaultRecent = 4;
  MW().SetTop(120);
  MW().SetLeft(80);
  ASSERT_TRUE(App().WritePreferences());
  // mid(11, 8) covers the window top and left, the label, the count 3, the three paths and the
  // index 4. With three paths the file has 22 lines.
  EXPECT_EQ(PrefLines().mid(11, 8),
            (QStringList{"120", "80", "NbrRecents", "3", "/home/u/Docs/First", "/home/u/Second", "/Third", "4"}));

  // Resets to first-start values first, so every value checked below must have come from the file.
  SetFirstStartValues();
  App().ReadPreferences();
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_EQ(App().Longueur, 150.25);
  EXPECT_EQ(App().Unit, 1);
  EXPECT_EQ(App().Orientation, PageSetup::kLandscape);
  EXPECT_EQ(RiredBasic::Langage, 1);
  EXPECT_FALSE(AutoLangModule::Automatic);
  EXPECT_TRUE(SparkleModule::CheckAtStart);
  EXPECT_EQ(OpenRecentModule_200::FilePathName,
            (std::vector<String>{"/home/u/Docs/First", "/home/u/Second", "/Third"}));
  // Each short name keeps the last two components, or the whole path when there is only one:
  // "/home/u/Docs/First" becomes "Docs/First".
  EXPECT_EQ(OpenRecentModule_200::FileSurName, (std::vector<String>{"Docs/First", "u/Second", "/Third"}));
  EXPECT_EQ(OpenRecentModule_200::IndexDefaultRecent, 4);
  // Reading the file checks none of the recent slots.
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(SubMenu(slot).Checked());
  // The stored position is not applied.
  EXPECT_EQ(MW().Top(), 120);
}

// The values expected after reading Lines. ReadError says whether one read-error message must
// appear.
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

// Line numbers here are 1-based, so {15, "x"} replaces the count at index 14.
QStringList WithLines(QStringList lines, std::initializer_list<std::pair<int, const char*>> changes) {
  for (const auto& [line, text] : changes) lines[line - 1] = text;
  return lines;
}

// Sets the count at index 14 and inserts the paths from index 15, ahead of the default index. Two
// paths make 21 lines.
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

// Distinct recent paths that fill the file up to shortly before the end of
// the stream's first read block, so that a path line after them straddles it.
QStringList PathsUpToTheEndOfTheReadBlock() {
  // The stream is taken to read 64 KiB at a time. Each path line takes 4001 bytes with its
  // newline.
  constexpr qsizetype kReadBlock = 64 * 1024;
  constexpr qsizetype kPathLength = 4000;
  constexpr qsizetype kShortOfTheEnd = 100;
  QStringList paths;
  // Counting starts from the bytes up to and including the count line, since the paths come right
  // after it.
  qsizetype used = JoinedLines(FullFile().mid(0, 15)).size();
  // Paths are added while one more still ends 100 bytes short of the block's end. A longer line
  // placed next therefore starts inside the first block and runs past it. Each "/pN/" head keeps
  // the paths distinct, so none is dropped as a repeat.
  while (used + kPathLength + 1 < kReadBlock - kShortOfTheEnd) {
    const String head = QString("/p%1/").arg(paths.size());
    paths << head + QString(kPathLength - head.size(), 'f');
    used += kPathLength + 1;
  }
  return paths;
}

// One character longer than LongestPath, which is still read. The limit on a path line therefore
// falls between PATH_MAX and PATH_MAX + 1 characters.
const String kPathTooLong = "/" + QString(PATH_MAX, 'a');

class DamagedFileTest : public PreferencesFileTest, public ::testing::WithParamInterface<Damaged> {};

TEST_P(DamagedFileTest, NeverStopsTheProgram) {
  StartProgram();
  const Damaged& c = GetParam();
  // The program is started first, so the read runs with the program's own state in place.
  Read(c.Lines);
  if (c.ReadError) {
    ASSERT_EQ(boxes_.Count(), 1);
    // The German read-error message names the file and shows the caution icon.
    EXPECT_EQ(boxes_.Last().Text, "MacPrefsOrvalis.txt. Fehler beim Lesen.");
    EXPECT_EQ(boxes_.Last().Title, "Warnung !");
    EXPECT_EQ(boxes_.Last().Style, MsgBoxStyle(MsgBoxIcon::Caution));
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
  // A read error rewrites the file from the values in force, and a file read
  // without one is left as it was; either way the next start reads it without
  // a message.
  if (c.ReadError) {
    // The rewrite has the 19 fixed lines plus one line for each path kept.
    EXPECT_EQ(PrefLines().size(), 19 + static_cast<int>(c.Paths.size()));
  } else {
    // A file read without an error is left byte for byte as it was.
    EXPECT_EQ(Bytes(App().PrefFile), JoinedLines(c.Lines));
  }
  // A second read of whatever the first left must give no message.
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
        Damaged{
            "GarbageNumbers",
            WithLines(FullFile(), {{2, "three"}, {4, "long"}, {6, "u"}, {8, "zz"}, {10, "?"}, {15, "x"}, {16, "-"}}),
            false,
            0.0,
            0,
            0,
            0,
            true,
            true,
            {},
            0},
        Damaged{"CommaAndFraction",
                WithLines(FullFile(), {{4, "150,5"}, {6, "1.9"}}),
                false,
                150.5,
                1,
                2,
                2,
                false,
                true,
                {},
                7},
        Damaged{"TrueInCapitals", WithLines(FullFile(), {{18, "TRUE"}}), false, 150.5, 1, 2, 2, false, true, {}, 7},
        Damaged{"Yes", WithLines(FullFile(), {{18, "yes"}}), false, 150.5, 1, 2, 2, false, false, {}, 7},
        Damaged{"AutomaticOne", WithLines(FullFile(), {{8, "0"}, {19, "1"}}), false, 150.5, 1, 2, 2, true, true, {}, 7},
        Damaged{"AutomaticTrue", WithLines(FullFile(), {{19, "true"}}), false, 150.5, 1, 2, 2, false, true, {}, 7},
        Damaged{
            "AutomaticEmpty", WithLines(FullFile(), {{8, "1"}, {19, ""}}), false, 150.5, 1, 1, 2, false, true, {}, 7},
        Damaged{"LanguageOutOfRange", WithLines(FullFile(), {{8, "7"}}), false, 150.5, 1, 7, 2, false, true, {}, 7},
        Damaged{"Version2",
                WithLines(FullFile(), {{2, "2"}, {8, "1"}}).mid(0, 18),
                false,
                150.5,
                1,
                1,
                2,
                true,
                true,
                {},
                7},
        Damaged{"FifteenPaths", WithPaths(NumberedPaths(15)), false, 150.5, 1, 2, 2, false, true,
                ToVector(NumberedPaths(15)), 7},
        Damaged{"SamePathButForCase",
                WithPaths({"/a/Report", "/A/REPORT"}),
                false,
                150.5,
                1,
                2,
                2,
                false,
                true,
                {"/a/Report"},
                7},
        Damaged{"NegativeCount", WithLines(FullFile(), {{15, "-5"}}), false, 150.5, 1, 2, 2, false, true, {}, 7},
        // Every counted line is a path, whatever it holds; the list keeps the
        // fifteen newest.
        Damaged{"SixteenPaths", WithPaths(NumberedPaths(16)), false, 150.5, 1, 2, 2, false, true,
                ToVector(NumberedPaths(16).mid(1)), 7},
        Damaged{"TwentyPaths", WithPaths(NumberedPaths(20)), false, 150.5, 1, 2, 2, false, true,
                ToVector(NumberedPaths(20).mid(5)), 7},
        Damaged{"BareName",
                WithPaths({"/p/f1", "/p/f2", "/p/f3", "Report", "/p/f5", "/p/f6", "/p/f7"}),
                false,
                150.5,
                1,
                2,
                2,
                false,
                true,
                {"/p/f1", "/p/f2", "/p/f3", "Report", "/p/f5", "/p/f6", "/p/f7"},
                7},
        Damaged{"RelativePath",
                WithPaths({"/p/f1", "Docs/Report"}),
                false,
                150.5,
                1,
                2,
                2,
                false,
                true,
                {"/p/f1", "Docs/Report"},
                7},
        Damaged{"EmptyLine",
                WithPaths({"/p/f1", "", "/p/f3"}),
                false,
                150.5,
                1,
                2,
                2,
                false,
                true,
                {"/p/f1", "", "/p/f3"},
                7},
        Damaged{"NulInPath",
                WithPaths({String("/a/b") + QChar(u'\0') + "c"}),
                false,
                150.5,
                1,
                2,
                2,
                false,
                true,
                {String("/a/b") + QChar(u'\0') + "c"},
                7},
        // A count above the paths takes the lines after them for paths, and the
        // file ends before the values the count pushed down.
        Damaged{"HugeCount",
                WithLines(FullFile(), {{15, "2147483647"}}),
                true,
                150.5,
                1,
                2,
                2,
                true,
                false,
                {"7", "CheckAtStart", "true", "0"},
                -1},
        Damaged{"CountAboveThePaths",
                WithLines(WithPaths({"/p/f1"}), {{15, "3"}}),
                true,
                150.5,
                1,
                2,
                2,
                true,
                false,
                {"/p/f1", "7", "CheckAtStart"},
                0},
        Damaged{"LongestPath",
                WithPaths({"/" + QString(PATH_MAX - 1, 'a')}),
                false,
                150.5,
                1,
                2,
                2,
                false,
                true,
                {"/" + QString(PATH_MAX - 1, 'a')},
                7},
        Damaged{"PathTooLong", WithPaths({kPathTooLong}), true, 150.5, 1, 2, 2, true, false, {}, -1},
        // Read in two blocks, the line is still too long; the fifteen newest
        // paths read before it stay.
        Damaged{"PathTooLongAcrossTheReadBlock", WithPaths(PathsUpToTheEndOfTheReadBlock() << kPathTooLong), true,
                150.5, 1, 2, 2, true, false, ToVector(PathsUpToTheEndOfTheReadBlock().mid(1)), -1},
        Damaged{"InfiniteLength", WithLines(FullFile(), {{4, "1e999"}}), true, 135.0, 0, 0, 1, true, false, {}, -1},
        Damaged{"HugeFiniteLength", WithLines(FullFile(), {{4, "1e300"}}), false, 1e300, 1, 2, 2, false, true, {}, 7}),
    [](const ::testing::TestParamInfo<Damaged>& row) { return row.param.Name; });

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
    // The rewrite after the read error always has all 19 lines, with the automatic value written
    // as "1".
    ASSERT_EQ(rewritten.size(), 19);
    EXPECT_EQ(rewritten[3], kept >= 4 ? "150.50000" : "135.00000");
    EXPECT_EQ(rewritten[18], "1");
  }
}

TEST_F(PreferencesFileTest, AVersion2FileGainsTheAutomaticLineAtTheNextWrite) {
  StartProgram();
  // A version-2 file stops after the CheckAtStart value, so it has 18 lines and no automatic line.
  Read(WithLines(FullFile(), {{2, "2"}}).mid(0, 18));
  ASSERT_TRUE(App().WritePreferences());
  EXPECT_EQ(PrefLines().size(), 19);
  EXPECT_EQ(PrefLines()[1], "3");
  EXPECT_EQ(PrefLines()[18], "1");
}

// The recent-items submenu after a start that read `lines` as the preferences
// file: the texts of the slots on show, top first.
QStringList RecentSlotsAfterStartingWith(const QStringList& lines) {
  // Starts the program from a fresh configuration folder that holds only this file, so nothing
  // from an earlier test reaches the menu.
  UseBuiltBundle();
  const String folder = FreshPreferencesFolder() + "/Brevanne";
  EXPECT_TRUE(QDir().mkdir(folder));
  WriteLines(folder + "/MacPrefsOrvalis.txt", lines);
  RunStartupChain();
  OpenApplication();
  QStringList shown;
  // Only the visible slots are collected, top first.
  for (int slot = 0; slot < kRecentSlots; ++slot)
    if (SubMenu(slot).Visible()) shown << SubMenu(slot).Text();
  return shown;
}

TEST_F(PreferencesFileTest, StartUpShowsTheRecentPathsReadNewestFirst) {
  QStringList lines = WithPaths({"/p/First", "/p/Second", "/p/Third"});
  // CheckAtStart is set to false here.
  lines[lines.indexOf("CheckAtStart") + 1] = "false";  // no update check to report on
  EXPECT_EQ(RecentSlotsAfterStartingWith(lines), (QStringList{"p/Third", "p/Second", "p/First"}));
  // On failure, the last message's text is printed too.
  EXPECT_EQ(boxes_.Count(), 0) << boxes_.Last().Text.toStdString();
}

TEST_F(PreferencesFileTest, StartUpShowsTheRecentPathsReadBeforeDamageInTheList) {
  // The too-long third path ends the list: the two paths before it stay, the fourth is lost, and
  // one read error is shown.
  EXPECT_EQ(RecentSlotsAfterStartingWith(WithPaths({"/p/First", "/p/Second", kPathTooLong, "/p/Fourth"})),
            (QStringList{"p/Second", "p/First"}));
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, "MacPrefsOrvalis.txt. Fehler beim Lesen.");
}

// Where "Brevanne" should be, a file: the folder cannot be made.
TEST_F(PreferencesFileTest, AFolderThatCannotBeMadeIsReportedAndStartUpGoesOn) {
  // The bundle path from the environment is used only when it is set.
  const QByteArray bundle = qgetenv("ORVALIS_BUNDLE");
  if (!bundle.isEmpty()) Application::SetBundleContentsForTesting(String::fromUtf8(bundle) + "/Contents");
  const String configHome = FreshPreferencesFolder();
  // A regular file takes the folder's name, so the folder cannot be made.
  WriteLines(configHome + "/Brevanne", {"keep me"});
  RunStartupChain();
  // Event_Open runs through Dispatch.
  Dispatch([] { App().Event_Open(); });

  ASSERT_EQ(boxes_.Count(), 1);
  // The message gives the full folder path and the system's reason, in German.
  EXPECT_EQ(boxes_.Last().Text, "Der Ordner für die Einstellungen kann nicht angelegt werden:\n" + configHome +
                                    "/Brevanne\nUngültiger Name oder die Datei bereits vorhanden.");
  EXPECT_EQ(boxes_.Last().Title, "Warnung !");
  // Start-up goes on: the splash screen shows, the defaults are in force and the language comes
  // from the system.
  EXPECT_TRUE(SplashScreen().Visible());
  EXPECT_EQ(App().Longueur, 135.0);
  EXPECT_EQ(RiredBasic::Langage, 2);
  // The user's file in the folder's place is left as it was.
  EXPECT_EQ(Lines(configHome + "/Brevanne"), QStringList{"keep me"});

  boxes_.Clear();
  // With no folder, a later save fails and reports it too.
  EXPECT_FALSE(App().WritePreferences());
  EXPECT_EQ(boxes_.Count(), 1);
}

// Where the file should be, a folder: it can be neither read nor replaced.
TEST_F(PreferencesFileTest, AFileThatCannotBeUsedIsReportedWithItsName) {
  StartProgram();
  ASSERT_TRUE(QFile::remove(App().PrefFile));
  // A folder now stands where the file belongs.
  ASSERT_TRUE(QDir().mkdir(App().PrefFile));
  SetFirstStartValues();
  boxes_.Clear();
  App().ReadPreferences();
  ASSERT_EQ(boxes_.Count(), 1);
  // Only the file's name is shown, with the reason.
  EXPECT_EQ(boxes_.Last().Text, "MacPrefsOrvalis.txt\nUngültiger Name oder die Datei bereits vorhanden.");
  EXPECT_EQ(App().Longueur, 135.0);
  // The folder is neither removed nor replaced by a file.
  EXPECT_TRUE(QFileInfo(App().PrefFile).isDir());
}

TEST_F(PreferencesFileTest, AChosenRecentItemWhoseFileHasGoneIsDroppedAndSaved) {
  StartProgram();
  // Gone.txt is never created, so this recent item names a file that does not exist.
  const String gone = QFileInfo(App().PrefFile).absolutePath() + "/Gone.txt";
  OpenRecentModule_200::AddRecent("/x/Kept");
  OpenRecentModule_200::AddRecent(gone);
  QStringList fileWhenShown;
  // Captures the file's lines at the moment the message appears. This shows the dropped item was
  // already saved before the user saw the message.
  boxes_.OnShow = [&](const MsgBoxCall&) { fileWhenShown = PrefLines(); };
  App().ReadThisFile(GetFolderItem(gone));
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, "Datei nicht gefunden. (Gone.txt).");
  EXPECT_EQ(OpenRecentModule_200::FilePathName, std::vector<String>{"/x/Kept"});
  // mid(13, 4) covers the label, the count now 1, the one kept path and the index -1.
  EXPECT_EQ(fileWhenShown.mid(13, 4), (QStringList{"NbrRecents", "1", "/x/Kept", "-1"}));

  boxes_.Clear();
  // The preferences file exists, so opening it as a recent item shows no message and changes no
  // list.
  App().ReadThisFile(GetFolderItem(App().PrefFile));  // an existing item needs nothing
  EXPECT_EQ(boxes_.Count(), 0);
}

// The user's files beside the preferences file, named like the leftovers of a
// save, stay through the rewrite after a read error and through a save; a true
// leftover goes.
TEST_F(PreferencesFileTest, TheUsersFilesBesideThePreferencesFileStay) {
  StartProgram();
  // Built from the encoded path before the read, so what is beside the file is recorded before the
  // rewrite.
  const SaveLeftovers leftovers(FileName::Encode(App().PrefFile));
  // Five lines make a truncated file, so the read reports an error and rewrites the file.
  Read(FullFile().mid(0, 5));
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(PrefLines().size(), 19);
  EXPECT_TRUE(leftovers.TrueLeftoverGone());
  EXPECT_EQ(leftovers.Changed(), QStringList());
  EXPECT_TRUE(App().WritePreferences());
  EXPECT_EQ(leftovers.Changed(), QStringList());
}

// A file the user made read-only is read, and never replaced behind the
// user's back: the save says why it cannot write.
TEST_F(PreferencesFileTest, AReadOnlyFileIsReportedAndLeftAsItIs) {
  // Permission bits do not stop root from writing, so the check below would mean nothing when run
  // as root.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file: run as an ordinary user";
  StartProgram();
  WriteLines(App().PrefFile, FullFile());
  const QByteArray before = Bytes(App().PrefFile);
  // Clears every write bit, the owner's included.
  ASSERT_EQ(::chmod(FileName::Encode(App().PrefFile).constData(), 0444), 0);
  SetFirstStartValues();
  boxes_.Clear();
  App().ReadPreferences();
  // A read-only file is still read without any message.
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_EQ(App().Longueur, 150.5);

  App().Longueur = 99;
  // The failed save reports "Zugriff verweigert.". It changes neither the file's bytes nor its
  // permissions.
  EXPECT_FALSE(App().WritePreferences());
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, "MacPrefsOrvalis.txt\nZugriff verweigert.");
  EXPECT_EQ(Bytes(App().PrefFile), before);
  EXPECT_EQ(QFileInfo(App().PrefFile).permissions() & QFile::WriteOwner, 0);
}

// Where the file should be, something that is not a regular file: start-up
// neither waits on it nor replaces it, says so, and goes on with the defaults.
struct SpecialPlace {
  const char* Name;
  // Make creates the special entry at the encoded path `place`.
  void (*Make)(const QByteArray& place);
};

void PrintTo(const SpecialPlace& place, std::ostream* out) { *out << place.Name; }

class SpecialPlaceTest : public PreferencesFileTest, public ::testing::WithParamInterface<SpecialPlace> {};

TEST_P(SpecialPlaceTest, IsReportedAndLeftAsItIs) {
  const QByteArray bundle = qgetenv("ORVALIS_BUNDLE");
  if (!bundle.isEmpty()) Application::SetBundleContentsForTesting(String::fromUtf8(bundle) + "/Contents");
  const String folder = FreshPreferencesFolder() + "/Brevanne";
  ASSERT_TRUE(QDir().mkdir(folder));
  // Encoded to the bytes the system calls expect.
  const QByteArray place = FileName::Encode(folder + "/MacPrefsOrvalis.txt");
  GetParam().Make(place);
  // lstat looks at a link itself, not its target, so a link that is replaced shows as a change of
  // type.
  struct stat before {};
  ASSERT_EQ(::lstat(place.constData(), &before), 0);
  RunStartupChain();
  Dispatch([] { App().Event_Open(); });

  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, "MacPrefsOrvalis.txt\nUngültiger Name oder die Datei bereits vorhanden.");
  EXPECT_EQ(boxes_.Last().Title, "Warnung !");
  EXPECT_TRUE(SplashScreen().Visible());
  EXPECT_EQ(App().Longueur, 135.0);
  EXPECT_EQ(RiredBasic::Langage, 2);
  struct stat after {};
  ASSERT_EQ(::lstat(place.constData(), &after), 0);
  // The entry must still be of the same file type after start-up.
  EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);

  boxes_.Clear();
  // The later save fails and reports it, rather than replacing the entry.
  EXPECT_FALSE(App().WritePreferences());
  EXPECT_EQ(boxes_.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SpecialPlaceTest,
    ::testing::Values(
        SpecialPlace{"Fifo", [](const QByteArray& place) { ASSERT_EQ(::mkfifo(place.constData(), 0600), 0); }},
        SpecialPlace{"LinkToFifo",
                     [](const QByteArray& place) {
                       // The fifo sits beside the file's place, and the file's place is a link to
                       // it.
                       ASSERT_EQ(::mkfifo((place + ".pipe").constData(), 0600), 0);
                       ASSERT_EQ(::symlink((place + ".pipe").constData(), place.constData()), 0);
                     }},
        SpecialPlace{"LinkLoop",
                     [](const QByteArray& place) { ASSERT_EQ(::symlink(place.constData(), place.constData()), 0); }}),
    [](const ::testing::TestParamInfo<SpecialPlace>& row) { return row.param.Name; });

// A disk that fills up while the file is saved: a limit on the size of the
// files this process writes, or a small disk of its own (where the system lets
// the tests make one). Either lets the save write its first 4096 bytes.
enum class Disk { FileSizeLimit, Full };
// Both kinds of disk let the save write this many bytes before a write fails.
constexpr qint64 kRoomLeft = 4096;

class FailingDiskTest : public PreferencesFileTest, public ::testing::WithParamInterface<Disk> {
protected:
  void SetUp() override {
    PreferencesFileTest::SetUp();
    // The program starts before the mount, so the file's path can then be moved onto the small
    // disk.
    StartProgram();
    if (GetParam() == Disk::Full) {
      // Mounting a 64 KiB tmpfs needs privileges. Without them, GTEST_SKIP in SetUp skips the test
      // body.
      if (::mount("orvalis-test", disk_.path().toUtf8().constData(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no disk of its own: " << std::strerror(errno);
      }
      mounted_ = true;
      // From here on, reads and saves use a file on the small disk.
      App().PrefFile = disk_.path() + "/MacPrefsOrvalis.txt";
    }
  }
  void TearDown() override {
    // MNT_DETACH unmounts even when something still has the disk open.
    if (mounted_) ::umount2(disk_.path().toUtf8().constData(), MNT_DETACH);
    PreferencesFileTest::TearDown();
  }

  // Runs `save` while the disk can take only kRoomLeft more bytes.
  void WhileFull(const std::function<void()>& save) {
    if (GetParam() == Disk::Full) {
      struct statvfs disk {};
      ASSERT_EQ(::statvfs(disk_.path().toUtf8().constData(), &disk), 0);
      // Fills all but kRoomLeft of the free space: f_bavail * f_bsize - 4096 bytes.
      WriteBytes(disk_.path() + "/filler", QByteArray(qint64(disk.f_bavail * disk.f_bsize) - kRoomLeft, 'f'));
      save();
      // Removing the filler gives the room back for TearDown and the checks after the save.
      QFile::remove(disk_.path() + "/filler");
      return;
    }
    // No signal handling here: the program itself must survive the limit
    // (SIGXFSZ would end this test's process) and see the write fail.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    // Only the soft limit is lowered, so the saved limit can be set again afterwards. Writes past
    // 4096 bytes fail with EFBIG.
    limited.rlim_cur = kRoomLeft;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
  }

  String FailureText() const {
    // The French text matches language 1. The number is the negative error code: -ENOSPC on the
    // full disk, -EFBIG under the file-size limit.
    return "Erreur Lecture/Ecriture. Fichier: MacPrefsOrvalis.txt\nErreur inconnue E/S  (" +
           QString::number(GetParam() == Disk::Full ? -ENOSPC : -EFBIG) + ").";
  }

  QStringList FolderEntries() const {
    // Hidden files are listed too, so a leftover temporary file of the save would show as a new
    // entry.
    return QDir(QFileInfo(App().PrefFile).absolutePath()).entryList(QDir::Files | QDir::Hidden);
  }

  // Fifteen recent items, long enough for the file to outgrow the room left.
  static QStringList LongPaths() {
    QStringList paths;
    // Fifteen paths of 302 or 303 characters come to more than 4096 bytes, so the save cannot fit
    // in the room left.
    for (int i = 0; i < kRecentSlots; ++i) paths << "/" + QString(300, 'p') + QString::number(i);
    return paths;
  }

  // The temporary folder, and on Disk::Full the mount point of the small disk.
  QTemporaryDir disk_;
  bool mounted_ = false;
};

TEST_P(FailingDiskTest, ASaveThatFailsPartwayKeepsThePreviousFileAndSaysSo) {
  // Language 1 makes the save's message French, to match FailureText.
  RiredBasic::Langage = 1;
  RiredBasic::SetLangage();
  WriteLines(App().PrefFile, FullFile());
  const QByteArray previous = Bytes(App().PrefFile);
  const QStringList entries = FolderEntries();
  // These paths are added before the disk fills, so the next save outgrows the room left.
  for (const String& path : LongPaths()) OpenRecentModule_200::AddRecent(path);
  boxes_.Clear();

  WhileFull([] { EXPECT_FALSE(App().WritePreferences()); });
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, FailureText());
  EXPECT_EQ(boxes_.Last().Title, "Attention !");
  // The previous file is intact, and no new entry is left in its folder.
  EXPECT_EQ(Bytes(App().PrefFile), previous);
  EXPECT_EQ(FolderEntries(), entries);
}

// A damaged file is rewritten after the read error; when that rewrite fails
// too, the damaged file stays as it was.
TEST_P(FailingDiskTest, AFailedRewriteAfterAReadErrorKeepsTheDamagedFile) {
  // Keeps the lines up to and including the fifteen long paths and drops everything after them.
  // The list is complete, but the file ends before the default index, which is a read error. The
  // file is written before the disk fills.
  WriteLines(App().PrefFile, WithPaths(LongPaths()).mid(0, 15 + kRecentSlots));
  const QByteArray damaged = Bytes(App().PrefFile);
  SetFirstStartValues();
  boxes_.Clear();

  WhileFull([] { App().ReadPreferences(); });
  // Two messages: the read error, then the failed rewrite, both in German from the system's
  // language.
  ASSERT_EQ(boxes_.Count(), 2);
  EXPECT_EQ(boxes_.Calls()[0].Text, "MacPrefsOrvalis.txt. Fehler beim Lesen.");
  EXPECT_EQ(boxes_.Calls()[1].Text, "Fehler Lesen/Schreiben. Datei: MacPrefsOrvalis.txt\nUnbekannter Fehler I / O (" +
                                        QString::number(GetParam() == Disk::Full ? -ENOSPC : -EFBIG) + ").");
  // The damaged file keeps its bytes, and all fifteen paths read before the damage stay in the
  // list.
  EXPECT_EQ(Bytes(App().PrefFile), damaged);
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, kRecentSlots);
}

INSTANTIATE_TEST_SUITE_P(Disks, FailingDiskTest, ::testing::Values(Disk::FileSizeLimit, Disk::Full),
                         [](const ::testing::TestParamInfo<Disk>& row) {
                           // Names each instance after its kind of disk.
                           return row.param == Disk::Full ? "FullDisk" : "FileSizeLimit";
                         });

// A recent path names its file by its bytes, also when they are not UTF-8 or
// the name begins with a byte-order mark: it is read, found and written back
// exactly as it was stored.
TEST_F(PreferencesFileTest, ARecentPathKeepsItsBytes) {
  StartProgram();
  for (const QByteArray& name : {QByteArray("Caf\xE9 \xFF\xC3.txt"), QByteArray("\xEF\xBB\xBFReport.txt")}) {
    // Each name is printed in hex, since its bytes are not text that can be shown.
    SCOPED_TRACE(name.toHex().constData());
    const QByteArray path = FileName::Encode(QFileInfo(App().PrefFile).absolutePath()) + "/" + name;
    // The file is created with open on the raw bytes, so no conversion through text can alter its
    // name.
    const int made = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(made, 0);
    ::close(made);
    // The file is built as text around a placeholder, and the path's bytes go in afterwards, so
    // they never pass through UTF-8 conversion.
    QByteArray file = (WithPaths({"PATH"}).join('\n') + '\n').toUtf8();
    file.replace("PATH", path);
    WriteBytes(App().PrefFile, file);
    SetFirstStartValues();
    boxes_.Clear();
    App().ReadPreferences();
    EXPECT_EQ(boxes_.Count(), 0);
    ASSERT_EQ(OpenRecentModule_200::NbrRecents, 1);
    // The path read back names the file that was created on disk.
    EXPECT_TRUE(GetFolderItem(OpenRecentModule_200::FilePathName[0])->Exists());

    EXPECT_TRUE(App().WritePreferences());
    // Index 15 is the one path, and it must be written back byte for byte as it was stored.
    EXPECT_EQ(Bytes(App().PrefFile).split('\n')[15], path);
    ::unlink(path.constData());  // a name Qt's own removal of the folder cannot spell
  }
}
}  // namespace
