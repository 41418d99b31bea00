// The updater inside the framework, driven through its own host: the bundle's
// settings file and file: feeds as real files of every kind (a pipe, a link to
// a device, a folder), the addresses it accepts, what its window shows and
// offers, its language, and the user's ways out of a check.
#include "update/framework/FrameworkUpdater.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTextBrowser>
#include <QWindow>
#include <stdexcept>

#include "update/UpdateBundle.h"
#include "update/framework/BundleInfo.h"
#include "update/framework/UpdateTexts.h"
#include "update/framework/UpdateWindow.h"

namespace {
// What the framework asks of the program, recorded.
struct Host {
  // Each event code the framework raises through the first callback, in order; the tests expect it
  // empty after a failed or cancelled check.
  std::vector<int> events;
  // Every address the framework asked the host to open, kept even when opens is false, so a test
  // can read the last one with back().
  std::vector<std::string> opened;
  int quits = 0;
  // The answer of the open callback: true gives 1, false gives 0, which the framework meets as a
  // page the system could not open.
  bool opens = true;
  // When set, the event callback throws instead of recording, and the check turns the exception's
  // text into its failure detail.
  bool raiseThrows = false;
  // Handed back by the fourth callback as an opaque pointer; null when a test shows no program
  // window.
  QWindow* programWindow = nullptr;

  // Builds the callback table with this Host as the context pointer; the lambdas capture nothing,
  // so they convert to plain function pointers and reach the Host only by casting self back. The
  // Host must outlive any updater given the table.
  OrvalisUpdaterHost Table() {
    return {this,
            [](void* self, int event, const OrvalisUpdaterItem*, int) {
              auto* host = static_cast<Host*>(self);
              // Thrown before the event is recorded, so a failed raise leaves events unchanged.
              if (host->raiseThrows) throw std::runtime_error("the host failed");
              host->events.push_back(event);
            },
            [](void* self, const char* url) {
              static_cast<Host*>(self)->opened.emplace_back(url);
              // The address is recorded before the answer is given, so a refused open is still
              // seen in opened.
              return static_cast<Host*>(self)->opens ? 1 : 0;
            },
            [](void* self) { ++static_cast<Host*>(self)->quits; },
            [](void* self) -> void* { return static_cast<Host*>(self)->programWindow; }};
  }
};

template <class W>
W* Child(const char* name) {
  // Null when no updater window is shown, so callers can test visibility without a window.
  return UpdaterWindow() ? UpdaterWindow()->findChild<W*>(name) : nullptr;
}
String Shown(const char* label) {
  auto* found = Child<QLabel>(label);
  // A hidden label counts as empty, and zero-width spaces are removed, so a test compares against
  // the plain words.
  return found && found->isVisible() ? String(found->text()).remove(QChar(0x200B)) : String();
}

class FrameworkUpdaterTest : public ::testing::Test {
protected:
  FrameworkUpdaterTest() : bundle_(false) {}
  // Ends the updater at each test's end; updater_ is also declared after host_ and table_, so it
  // is destroyed before the host it calls.
  void TearDown() override { updater_.reset(); }

  // Made on first use, so a test can write the settings file and set the Host's fields before the
  // updater exists; table_ is rebuilt from host_ just before and kept as a member for as long as
  // the updater lives.
  FrameworkUpdater& Updater() {
    if (!updater_) {
      table_ = host_.Table();
      updater_ = std::make_unique<FrameworkUpdater>(UpdateBundle::Native(bundle_.FrameworkFolder()), table_);
    }
    return *updater_;
  }
  // Checks interactively and waits for the outcome.
  String Check() {
    // true asks for the interactive check, the one that shows a window.
    Updater().Check(true);
    EXPECT_TRUE(WaitForOutcome());
    return Outcome(UpdaterWindow());
  }
  String InfoPath() const { return bundle_.Contents() + "/Info.ini"; }
  // One folder above the contents; tests pass it through QDir::cleanPath to drop the "..".
  String FeedPath() const { return bundle_.Contents() + "/../appcast.xml"; }

  UpdateBundle bundle_;
  Host host_;
  OrvalisUpdaterHost table_{};
  std::unique_ptr<FrameworkUpdater> updater_;
};

// How a file is put in place of the settings file or of the feed.
struct FileKind {
  const char* name;
  // Puts the kind of file at the given path; the Missing row puts nothing there.
  void (*make)(const String& path);
  const char* problem;  // what the detail line says after the path
};

// The pipe has no writer and /dev/zero reads without end, so both would stall or grow a read that
// takes them as files.
const FileKind kFileKinds[] = {
    {"Missing", [](const String&) {}, "no such file"},
    {"Pipe", [](const String& path) { ASSERT_EQ(mkfifo(path.toUtf8().constData(), 0644), 0); },
     "a pipe or a device, not a file"},
    {"LinkToADevice", [](const String& path) { ASSERT_EQ(symlink("/dev/zero", path.toUtf8().constData()), 0); },
     "a pipe or a device, not a file"},
    {"Folder", [](const String& path) { ASSERT_TRUE(QDir().mkpath(path)); }, "a folder, not a file"},
};

class SettingsFileKind : public FrameworkUpdaterTest, public ::testing::WithParamInterface<FileKind> {};

// No hang on a pipe, no endless read of a device: a failed check that says
// what stands there.
TEST_P(SettingsFileKind, FailsTheCheckWithWhatStandsThere) {
  // The kind stands where the settings file is read, before any feed is named.
  GetParam().make(InfoPath());
  EXPECT_EQ(Check(), "failed");
  // The detail names the cleaned path, then the kind's own words after a colon.
  EXPECT_EQ(Shown("Detail"), String("The program's settings file (Info.ini) cannot be read.\n") +
                                 QDir::cleanPath(InfoPath()) + ": " + GetParam().problem);
  // A settings file that cannot be read raises no event to the program.
  EXPECT_TRUE(host_.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFileKind, ::testing::ValuesIn(kFileKinds),
                         [](const auto& row) { return std::string(row.param.name); });

class FeedFileKind : public FrameworkUpdaterTest, public ::testing::WithParamInterface<FileKind> {};

TEST_P(FeedFileKind, FailsTheCheckWithWhatStandsThere) {
  const String feed = QDir::cleanPath(FeedPath());
  // The address is written first and the kind is made afterwards at the feed's path, so the
  // settings file itself stays readable.
  bundle_.WriteInfo("1.0.0", QUrl::fromLocalFile(feed).toString());
  GetParam().make(feed);
  EXPECT_EQ(Check(), "failed");
  EXPECT_EQ(Shown("Detail"), "The update file cannot be read.\n" + feed + ": " + GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FeedFileKind, ::testing::ValuesIn(kFileKinds),
                         [](const auto& row) { return std::string(row.param.name); });

// The opens of the files of one folder, as the system reports them.
class OpenWatch {
public:
  // Non-blocking, so Opened's read returns at once when no event is queued instead of waiting for
  // one.
  explicit OpenWatch(const QByteArray& folder) : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(watch_, 0);
    // IN_OPEN on a folder reports the opens of the files inside it, each event carrying the file's
    // name.
    EXPECT_GE(::inotify_add_watch(watch_, folder.constData(), IN_OPEN), 0) << folder.constData();
  }
  ~OpenWatch() { ::close(watch_); }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  // Whether `name` was opened since the last call.
  bool Opened(const std::string& name) const {
    bool opened = false;
    // Aligned so each inotify_event read into the buffer can be reached through a pointer of its
    // own type.
    alignas(inotify_event) char events[4096];
    // Reads until read returns 0 or -1, which with IN_NONBLOCK means the queue is drained; this
    // drain is what makes the answer cover only the time since the previous call.
    for (ssize_t got; (got = ::read(watch_, events, sizeof events)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        // len is 0 for events on the watched folder itself; otherwise name is the NUL-padded file
        // name, compared as a C string.
        opened = opened || (event->len > 0 && name == event->name);
        // Each event is its fixed header followed by len bytes of name, so the next one starts
        // that far on.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return opened;
  }

private:
  int watch_;
};

// A pipe or a device the address names is refused for what stands there,
// never opened: opening a pipe would hand a waiting writer its reader, and
// opening a device can act on it.
TEST_F(FrameworkUpdaterTest, APipeOrADeviceIsRefusedWithoutBeingOpened) {
  const String pipe = QDir::cleanPath(FeedPath());
  // A FIFO with no writer at the feed's place.
  ASSERT_EQ(::mkfifo(UpdateBundle::Native(pipe).constData(), 0644), 0);
  const struct {
    const char* name;
    String path;
  } specials[] = {{"Pipe", pipe}, {"Device", "/dev/full"}};
  for (const auto& special : specials) {
    SCOPED_TRACE(special.name);
    const QFileInfo file(special.path);
    // Made before the check, so any open the check makes is queued for the first Opened call.
    const OpenWatch watch(UpdateBundle::Native(file.path()));
    bundle_.WriteInfo("1.0.0", QUrl::fromLocalFile(special.path).toString());
    EXPECT_EQ(Check(), "failed");
    EXPECT_TRUE(Shown("Detail").endsWith(": a pipe or a device, not a file"));
    EXPECT_FALSE(watch.Opened(file.fileName().toStdString()));
    // The watch sees an open.
    const int opened = ::open(UpdateBundle::Native(special.path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    ::close(opened);
    EXPECT_TRUE(watch.Opened(file.fileName().toStdString()));
  }
}

TEST_F(FrameworkUpdaterTest, ASettingsFileAboveItsSizeIsRefused) {
  // The file is the 14 bytes of the version line plus kMaxSize bytes of '#', so it passes the
  // limit by 14 bytes.
  UpdateBundle::WriteFile(InfoPath(), "Version=1.0.0\n" + QByteArray(BundleInfoFile::kMaxSize, '#'));
  EXPECT_EQ(Check(), "failed");
  EXPECT_TRUE(Shown("Detail").endsWith(": too large"));
}

TEST_F(FrameworkUpdaterTest, AFileAddressNamesAnAbsolutePathOnThisComputer) {
  const String feed = QDir::cleanPath(FeedPath());
  UpdateBundle::WriteFile(feed, Feed(Item("1.1.0")));
  struct Address {
    const char* name;
    String address;
    const char* outcome;
  };
  // An empty host and localhost in any case name this computer; another host or a path without a
  // leading slash fails.
  const Address addresses[] = {
      {"NoHost", "file://" + feed, "newer"},
      {"OneSlash", "file:" + feed, "newer"},
      {"Localhost", "file://localhost" + feed, "newer"},
      {"LocalhostInCapitals", "file://LOCALHOST" + feed, "newer"},
      {"AnotherHost", "file://orvalis.example" + feed, "failed"},
      {"RelativeToTheCurrentFolder", "file:appcast.xml", "failed"},
  };
  // The current folder holds a good feed of that name, which must not be read.
  const String previous = QDir::currentPath();
  // With the current folder holding a good feed called appcast.xml, a relative address resolved
  // against it would give newer; failed shows it is not resolved.
  ASSERT_TRUE(QDir::setCurrent(QFileInfo(feed).path()));
  for (const Address& a : addresses) {
    SCOPED_TRACE(a.name);
    bundle_.WriteInfo("1.0.0", a.address);
    EXPECT_EQ(Check(), a.outcome);
    if (String(a.outcome) == "failed") {
      EXPECT_TRUE(Shown("Detail").startsWith("A file: update address must name an absolute path on this computer"));
    }
  }
  // Puts back the folder the other tests start from.
  QDir::setCurrent(previous);
}

TEST_F(FrameworkUpdaterTest, AnExceptionInsideTheCheckEndsItAsFailed) {
  // WriteFeed's result serves as the address written into the settings file.
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  // The first event raised for the newer release throws inside the check.
  host_.raiseThrows = true;
  EXPECT_EQ(Check(), "failed");
  EXPECT_EQ(Shown("Detail"), "The update feed could not be fetched.\nthe host failed");
  host_.raiseThrows = false;
  // Clearing the flag shows the failure left the updater able to check again.
  EXPECT_EQ(Check(), "newer") << "the next check runs";
}

// A feed's item read end to end: its https: download page, else its https:
// archive to download in the browser.
TEST_F(FrameworkUpdaterTest, OffersTheDownloadPageElseTheArchive) {
  struct Page {
    const char* name;
    QByteArray link;  // empty: no <link>
    const char* opened;
  };
  // Only an https link with a host is opened; a link with no host, an empty host or plain http
  // falls back to the enclosure's archive address, so "https:/etc/passwd" opens the archive.
  const Page pages[] = {
      {"Https", "https://orvalis.example/download", "https://orvalis.example/download"},
      {"HttpsHostOnly", "https://orvalis.example", "https://orvalis.example"},
      {"NoHost", "https:/etc/passwd", "https://orvalis.example/Orvalis.zip"},
      {"EmptyHost", "https:///etc/passwd", "https://orvalis.example/Orvalis.zip"},
      {"Http", "http://orvalis.example/download", "https://orvalis.example/Orvalis.zip"},
      {"NoLink", "", "https://orvalis.example/Orvalis.zip"},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.name);
    // An empty link leaves the element out entirely, not an empty link element.
    const QByteArray link = page.link.isEmpty() ? QByteArray() : "<link>" + page.link + "</link>";
    bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed("<item><title>X</title>" + link +
                                                      "<enclosure url=\"https://orvalis.example/Orvalis.zip\" "
                                                      "sparkle:version=\"2.0.0\"/></item>")));
    ASSERT_EQ(Check(), "newer");
    auto* open = Child<QPushButton>("OpenPage");
    ASSERT_TRUE(open->isVisible());
    // The click calls the host's open callback, whose argument is then the last entry of opened.
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(host_.opened.back(), page.opened);
  }
}

TEST_F(FrameworkUpdaterTest, APageTheSystemCannotOpenIsReportedWithItsAddress) {
  // The open callback answers 0, so the click shows the CannotOpenPage box.
  host_.opens = false;
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  ASSERT_EQ(Check(), "newer");
  QTest::mouseClick(Child<QPushButton>("OpenPage"), Qt::LeftButton);
  auto* box = Child<QMessageBox>("CannotOpenPage");
  ASSERT_TRUE(box && box->isVisible());
  EXPECT_EQ(box->text(), "The system could not open this address:\nhttps://orvalis.example/download");
}

// One release's notes of a single word of 900 KB: a part of it is shown, wrapped.
TEST_F(FrameworkUpdaterTest, HugeNotesAreCutAndWrapAnywhere) {
  // 900 × 1024 = 921600 characters of 'x' with no space to break at.
  const QByteArray word(900 * 1024, 'x');
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed("<item><title>X</title><description>" + word +
                                                    "</description><enclosure url=\"https://o.example/x.zip\" "
                                                    "sparkle:version=\"2.0.0\"/></item>")));
  ASSERT_EQ(Check(), "newer");
  auto* notes = Child<QTextBrowser>("Notes");
  const String shown = notes->toPlainText();
  // The shown text is exactly kMaxNotesShown characters of the word, then a notice after a blank
  // line.
  EXPECT_TRUE(shown.startsWith(String(UpdateWindow::kMaxNotesShown, u'x') + "\n\n[The notes are cut after"));
  // At most 200 characters are allowed for the notice beyond the kept part.
  EXPECT_LT(shown.size(), UpdateWindow::kMaxNotesShown + 200);
  // This mode breaks inside a word when no word boundary fits the width.
  EXPECT_EQ(notes->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

struct Language {
  const char* code;
  const char* title;
  const char* headline;
  const char* close;
};

// A language with no texts of its own falls back to English, as the last row expects.
const Language kLanguages[] = {
    {"en", "Software Update", "You have the newest version", "Close"},
    {"fr", "Mise à jour du logiciel", "Vous avez la version la plus récente", "Fermer"},
    {"de", "Softwareaktualisierung", "Sie haben die neueste Version", "Schließen"},
    {"it", "Software Update", "You have the newest version", "Close"},  // unknown: English
};

TEST_F(FrameworkUpdaterTest, TheWindowSpeaksTheLanguageHandedOverAlsoWhileShown) {
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.0.0"))));
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.code);
    // The language is set before each check, so each row's window opens in its own language.
    Updater().SetLanguage(language.code);
    ASSERT_EQ(Check(), "newest");
    EXPECT_EQ(String(UpdaterWindow()->windowTitle()), language.title);
    EXPECT_EQ(Shown("Headline"), language.headline);
    EXPECT_EQ(String(Child<QPushButton>("Close")->text()), language.close);
  }
  // The shown outcome follows a change of language at once.
  Updater().SetLanguage("fr");
  EXPECT_EQ(Shown("Headline"), "Vous avez la version la plus récente");
  EXPECT_EQ(Shown("Detail"), "La version 1.0.0 est la plus récente disponible.");
}

TEST_F(FrameworkUpdaterTest, ABuildWithoutAnAddressSaysHowItGetsOne) {
  // An empty address gives the noaddress outcome rather than failed.
  bundle_.WriteInfo("1.0.0", "");
  EXPECT_EQ(Check(), "noaddress");
  EXPECT_EQ(Shown("Headline"), "This copy cannot check for updates");
  EXPECT_TRUE(Shown("Detail").contains("FeedURL="));
  // The detail ends with the cleaned path of the settings file to edit.
  EXPECT_TRUE(Shown("Detail").endsWith(QDir::cleanPath(InfoPath())));
}

TEST_F(FrameworkUpdaterTest, TheRunningCheckShowsItsProgressAndCanBeCancelled) {
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  // Not waited on: the window shows the checking state as soon as Check returns.
  Updater().Check(true);
  EXPECT_EQ(Outcome(UpdaterWindow()), "checking");
  EXPECT_TRUE(Child<QWidget>("Progress")->isVisible());
  auto* cancel = Child<QPushButton>("Cancel");
  ASSERT_TRUE(cancel->isVisible());
  QTest::mouseClick(cancel, Qt::LeftButton);
  // The click closes the window at once, without waiting for the feed.
  EXPECT_EQ(UpdaterWindow(), nullptr);
  // Ten passes of the event loop give a result still under way the chance to reopen the window.
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
  EXPECT_EQ(UpdaterWindow(), nullptr) << "a cancelled check shows nothing";
  EXPECT_TRUE(host_.events.empty());
  EXPECT_EQ(Check(), "newer") << "the next check runs";
  // The second check's outcome hides the progress bar the first check showed.
  EXPECT_FALSE(Child<QWidget>("Progress")->isVisible());
}

TEST_F(FrameworkUpdaterTest, EscapeClosesTheWindow) {
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  // Escape is tried both in the checking state and after the outcome.
  for (bool running : {true, false}) {
    SCOPED_TRACE(running ? "while checking" : "with the outcome");
    Updater().Check(true);
    if (!running) {
      ASSERT_TRUE(WaitForOutcome());
    }
    QTest::keyClick(UpdaterWindow(), Qt::Key_Escape);
    EXPECT_EQ(UpdaterWindow(), nullptr);
  }
}

TEST_F(FrameworkUpdaterTest, QuitReachesTheProgramFromTheWindow) {
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  ASSERT_EQ(Check(), "newer");
  // The key goes to the window's handle, so the window must be active before it is sent.
  ASSERT_TRUE(QTest::qWaitForWindowActive(UpdaterWindow()));
  QTest::keyClick(UpdaterWindow()->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(host_.quits, 1);
}

// The feed's server takes the connection and never answers: the check runs
// until it is cancelled.
TEST_F(FrameworkUpdaterTest, ASecondCheckBringsTheRunningChecksWindowForward) {
  // A bundle of its own, separate from the fixture's, naming a local server that accepts and never
  // replies.
  UpdateBundle withNetwork;
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  withNetwork.WriteInfo("1.0.0", "https://127.0.0.1:" + String::number(silent.serverPort()) + "/appcast.xml");
  // The local updater is handed the fixture's table, so its events still reach host_.
  table_ = host_.Table();
  FrameworkUpdater updater(UpdateBundle::Native(withNetwork.FrameworkFolder()), table_);
  updater.Check(false);  // a background check shows nothing
  // Waits until the background check has connected, so the check is surely under way.
  ASSERT_TRUE(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }));
  EXPECT_EQ(UpdaterWindow(), nullptr);
  // An interactive check made while the background one is still running shows the window in the
  // checking state.
  updater.Check(true);
  EXPECT_EQ(Outcome(UpdaterWindow()), "checking");
  QWidget other;
  other.resize(200, 100);
  other.show();
  // Another window takes the focus, so the next call has to bring the updater's window forward.
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  // A third call while the check runs raises the window; its outcome stays checking.
  updater.Check(true);
  EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == UpdaterWindow(); }));
  EXPECT_EQ(Outcome(UpdaterWindow()), "checking");
  EXPECT_TRUE(Shown("Detail").startsWith("Reading https://127.0.0.1:"));
  // Escape closes the window and ends the check, and no event reaches the host.
  QTest::keyClick(UpdaterWindow(), Qt::Key_Escape);
  EXPECT_EQ(UpdaterWindow(), nullptr);
  EXPECT_TRUE(host_.events.empty());
}

TEST_F(FrameworkUpdaterTest, TheWindowOpensCentredOverTheProgramsWindow) {
  QWidget program;
  program.setGeometry(100, 80, 600, 400);
  program.show();
  host_.programWindow = program.windowHandle();
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  Updater().Check(true);
  for (bool outcome : {false, true}) {
    SCOPED_TRACE(outcome ? "grown to its outcome" : "checking");
    if (outcome) {
      ASSERT_TRUE(WaitForOutcome());
    }
    const QRect placed = UpdaterWindow()->frameGeometry();
    const QPoint centre = program.frameGeometry().center();
    // Within one pixel, as halving odd sizes can leave the centres apart by one.
    EXPECT_LE(std::abs(placed.center().x() - centre.x()), 1);
    EXPECT_LE(std::abs(placed.center().y() - centre.y()), 1);
  }
}

// The window belongs to the program's front window from its first showing.
TEST_F(FrameworkUpdaterTest, TheWindowBelongsToTheProgramsFrontWindow) {
  QWidget program;
  program.show();
  host_.programWindow = program.windowHandle();
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  // Not waited on, so the parent is checked on the window's first showing, before any outcome.
  Updater().Check(true);
  ASSERT_NE(UpdaterWindow(), nullptr);
  EXPECT_EQ(UpdaterWindow()->windowHandle()->transientParent(), program.windowHandle());
}

// Shown or not, a failed check leaves its reason on standard error.
TEST_F(FrameworkUpdaterTest, EveryFailedCheckWritesItsReasonToStandardError) {
  // An item never closed makes the feed unreadable.
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed("<rss><channel><item></channel>"));
  for (bool interactive : {false, true}) {
    SCOPED_TRACE(interactive ? "shown" : "in the background");
    ::testing::internal::CaptureStderr();
    Updater().Check(interactive);
    // Ten passes of the event loop let the check end; the feed is a local file here.
    for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("Update check failed: The update feed is not readable."), std::string::npos) << written;
    // The background check shows no window, so the test expects an empty outcome there.
    EXPECT_EQ(Outcome(UpdaterWindow()), interactive ? "failed" : "");
  }
}

// A refusal that quotes a megabyte of the feed: the window and standard error
// get a bounded part of it, cut where it shows.
TEST_F(FrameworkUpdaterTest, AFailuresDetailIsBoundedWhereItShows) {
  // An encoding name of a million 'A's, which the refusal quotes.
  const QByteArray encoding(1000 * 1000, 'A');
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed("<?xml version=\"1.0\" encoding=\"" + encoding + "\"?><rss/>"));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Check(), "failed");
  const std::string written = ::testing::internal::GetCapturedStderr();
  const String reason = "The update feed is not readable.\n";
  const String detail = Shown("Detail");
  EXPECT_TRUE(detail.startsWith(reason + "the feed's encoding AAA")) << detail.left(200).toStdString();
  // The kept part is kMaxDetailShown characters, and the one extra character is the ellipsis
  // marking the cut.
  EXPECT_EQ(detail.size(), reason.size() + FrameworkUpdater::kMaxDetailShown + 1);
  // Ten 'A's then U+2026 at the end show the cut falls inside the quoted name.
  EXPECT_TRUE(detail.endsWith(String(10, u'A') + QChar(0x2026)));
  EXPECT_NE(written.find("Update check failed: The update feed is not readable. the feed's encoding AAA"),
            std::string::npos);
  // Standard error gets a bounded part too, under twice the shown limit.
  EXPECT_LT(written.size(), 2u * FrameworkUpdater::kMaxDetailShown);
  // The label's text is bounded, so the window does not grow past 1000 pixels tall.
  EXPECT_LT(UpdaterWindow()->height(), 1000);
}
}  // namespace

namespace {
// The feed's share that has come, once its size is known.
TEST(UpdateWindowProgress, ShowsTheShareOfTheFeedReceived) {
  // Built without an updater, so its progress methods are called directly.
  UpdateWindow window(UpdateLanguage::For({"en"}), {});
  window.ShowChecking();
  auto* progress = window.findChild<QProgressBar*>("Progress");
  // A QProgressBar with a maximum of 0 shows a busy indicator rather than a share.
  EXPECT_EQ(progress->maximum(), 0) << "under way, size unknown";
  // A total of -1 is an unknown size, so the bar stays busy.
  window.ShowProgress(50, -1);
  EXPECT_EQ(progress->maximum(), 0);
  window.ShowProgress(50, 200);
  // 50 of 200 is a quarter, so the value times 4 equals the maximum, whatever scale the bar uses.
  EXPECT_EQ(progress->value() * 4, progress->maximum());
  window.ShowChecking();
  EXPECT_EQ(progress->maximum(), 0) << "the next check starts afresh";
}
// The settings file as any editor writes it: lines end with LF, CRLF or a
// lone CR.
TEST_F(FrameworkUpdaterTest, SettingsLinesEndAsEditorsEndThem) {
  const QByteArray feed = bundle_.WriteFeed(Feed(Item("1.1.0"))).toUtf8();
  // The trace shows each ending as hex: 0a, 0d0a and 0d.
  for (const QByteArray end : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(end.toHex().constData());
    // Each ending follows both lines, including the last.
    UpdateBundle::WriteFile(InfoPath(), "Version=1.0.0" + end + "FeedURL=" + feed + end);
    EXPECT_EQ(Check(), "newer") << Shown("Detail").toStdString();
  }
}

// A character no window shows is shown by its picture.
TEST_F(FrameworkUpdaterTest, AnUnreadableVersionShowsItsControlCharacters) {
  // The length 36 keeps the embedded NUL: 9 bytes of "Version=v", NUL and 0x01, a newline, then 23
  // bytes of the address line and its newline.
  UpdateBundle::WriteFile(InfoPath(), QByteArray("Version=v\0\x01\nFeedURL=file:///nowhere\n", 36));
  EXPECT_EQ(Check(), "failed");
  // U+2400 and U+2401 are the Unicode pictures of NUL and of 0x01.
  EXPECT_EQ(Shown("Detail"),
            String("The program's settings file gives no readable version.\nv") + QChar(0x2400) + QChar(0x2401));
}

// The system would read the path only up to an encoded NUL: another file.
// The refusal says so in each language.
TEST_F(FrameworkUpdaterTest, AFileAddressWithAnEncodedNulIsRefused) {
  const String feed = QDir::cleanPath(FeedPath());
  UpdateBundle::WriteFile(feed, Feed(Item("1.1.0")));
  // The %00 decodes to a NUL byte inside the path, before ".txt".
  const String address = QUrl::fromLocalFile(feed).toString() + "%00.txt";
  bundle_.WriteInfo("1.0.0", address);
  const struct {
    const char* language;
    const char* reason;
  } languages[] = {
      {"en", "The file: update address holds a NUL character (%00), which no path on this computer holds."},
      {"fr",
       "L'adresse de mise à jour file: contient un caractère NUL (%00), qu'aucun chemin de cet ordinateur ne "
       "contient."},
      {"de", "Die file:-Update-Adresse enthält ein NUL-Zeichen (%00), das kein Pfad auf diesem Computer enthält."},
  };
  for (const auto& language : languages) {
    SCOPED_TRACE(language.language);
    Updater().SetLanguage(language.language);
    EXPECT_EQ(Check(), "failed");
    // The detail gives the reason in the set language, then the address as it was written.
    EXPECT_EQ(Shown("Detail"), String::fromUtf8(language.reason) + "\n" + address);
  }
}

// Where the feed is refused is said in the window's language.
TEST_F(FrameworkUpdaterTest, AFailedFeedsPlaceIsInTheWindowsLanguage) {
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed("<rss>\n<channel>\n<item>\n<title>Orvalis</title>\n"
                                               "<description>Faster and safer now.</item></channel></rss>"));
  const struct {
    const char* language;
    const char* detail;
  } languages[] = {
      {"en", "The update feed is not readable.\nline 5, column 41: "},
      {"fr", "Le fichier des mises à jour est illisible.\nligne 5, colonne 41 : "},
      {"de", "Die Update-Liste ist nicht lesbar.\nZeile 5, Spalte 41: "},
  };
  for (const auto& language : languages) {
    SCOPED_TRACE(language.language);
    Updater().SetLanguage(language.language);
    EXPECT_EQ(Check(), "failed");
    EXPECT_TRUE(Shown("Detail").startsWith(String::fromUtf8(language.detail))) << Shown("Detail").toStdString();
  }
}

// An item's notes given once per language show in the window's language,
// else in the first given.
TEST_F(FrameworkUpdaterTest, TheNotesInTheWindowsLanguage) {
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed("<item><description xml:lang=\"en\">What is new.</description>"
                                                    "<description xml:lang=\"fr\">Quoi de neuf.</description>"
                                                    "<enclosure url=\"https://o.example/x.zip\" "
                                                    "sparkle:version=\"2.0.0\"/></item>")));
  // French has notes of its own; German has none, so the first given, the English ones, are shown.
  for (const auto& [language, notes] : {std::pair{"fr", "Quoi de neuf."}, {"de", "What is new."}}) {
    SCOPED_TRACE(language);
    Updater().SetLanguage(language);
    ASSERT_EQ(Check(), "newer");
    EXPECT_EQ(String(Child<QTextBrowser>("Notes")->toPlainText()), notes);
  }
}

// What a feed names (here its encoding) reaches standard error with its
// control characters written as escapes, which the terminal shows instead of
// acting on them.
TEST_F(FrameworkUpdaterTest, ControlCharactersReachStandardErrorAsEscapes) {
  // The encoding name holds ESC, BEL and DEL bytes, which the refusal quotes.
  bundle_.WriteInfo("1.0.0",
                    bundle_.WriteFeed("<?xml version=\"1.0\" encoding=\"\x1b]0;owned\x07\x1b[31m\x7f\"?><rss/>"));
  ::testing::internal::CaptureStderr();
  // A background check, so the reason is written only to standard error.
  Updater().Check(false);
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(written.find("Update check failed: The update feed is not readable. the feed's encoding "
                         "\\x1b]0;owned\\x07\\x1b[31m\\x7f is not supported"),
            std::string::npos)
      << written;
  // None of those raw bytes reach standard error, only their escapes.
  EXPECT_EQ(written.find_first_of("\x1b\x07\x7f"), std::string::npos) << written;
}

}  // namespace
