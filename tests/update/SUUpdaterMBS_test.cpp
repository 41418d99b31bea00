// The updater framework as the program loads and drives it: the loader's
// refusals on real files, and checks of feeds given as file: addresses in a
// bundle of the test's own or served over https: on the loopback address, seen
// through the updater's logged events and the framework's window.
#include <dlfcn.h>
#include <unistd.h>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "platform/FolderItem.h"
#include "platform/TrustedLibrary.h"
#include "platform/Window.h"
#include "platform/network/NetworkFetch.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "update/NSExceptionMBS.h"
#include "update/TSUUpdater.h"
#include "update/UpdateBundle.h"
#include "update/WEventLog.h"

namespace {
std::vector<String> Rows() {
  std::vector<String> rows;
  for (int i = 0; i < WEventLog().List().ListCount(); ++i) rows.push_back(WEventLog().List().Cell(i, 0));
  return rows;
}

bool Load(const String& folder) { return SUUpdaterMBS::LoadFramework(std::make_shared<FolderItem>(folder)); }

void Remove(const String& path) { ASSERT_EQ(unlink(path.toUtf8().constData()), 0) << path.toStdString(); }

// How each refusal is set up in a bundle that holds a good framework copy.
struct Refusal {
  const char* name;
  void (*spoil)(const UpdateBundle& bundle);
};

const Refusal kRefusals[] = {
    {"FolderMissing", [](const UpdateBundle& b) { QDir(b.FrameworkFolder()).removeRecursively(); }},
    {"LibraryMissing", [](const UpdateBundle& b) { Remove(b.Library()); }},
    {"FolderIsAFile",
     [](const UpdateBundle& b) {
       QDir(b.FrameworkFolder()).removeRecursively();
       UpdateBundle::WriteFile(b.FrameworkFolder(), "not a folder");
     }},
    {"LibraryIsAFolder",
     [](const UpdateBundle& b) {
       Remove(b.Library());
       QDir().mkpath(b.Library());
     }},
    {"LibraryIsALink",
     [](const UpdateBundle& b) {
       const String real = b.FrameworkFolder() + "/real.so";
       QFile::rename(b.Library(), real);
       ASSERT_EQ(symlink(real.toUtf8().constData(), b.Library().toUtf8().constData()), 0);
     }},
    {"LibraryWritableByGroup", [](const UpdateBundle& b) { chmod(b.Library().toUtf8().constData(), 0775); }},
    {"FolderWritableByOthers", [](const UpdateBundle& b) { chmod(b.FrameworkFolder().toUtf8().constData(), 0757); }},
    {"LibraryOfAnotherUser",
     [](const UpdateBundle& b) {
       if (getuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
       ASSERT_EQ(chown(b.Library().toUtf8().constData(), 65534, 65534), 0);
     }},
    {"NotALibrary",
     [](const UpdateBundle& b) {
       Remove(b.Library());
       UpdateBundle::WriteFile(b.Library(), "#!/bin/sh\necho hello\n");
     }},
    {"LibraryWithoutTheEntry",
     [](const UpdateBundle& b) {
       Remove(b.Library());
       QFile::copy(b.NetworkLibrary(), b.Library());
     }},
    {"OtherInterfaceVersion",
     [](const UpdateBundle& b) {
       Remove(b.Library());
       QFile::copy(OTHER_INTERFACE_FRAMEWORK, b.Library());
       chmod(b.Library().toUtf8().constData(), 0755);
     }},
};

class LoadFrameworkRefusal : public ::testing::TestWithParam<Refusal> {};

// Each case spoils a good copy in its own bundle; a framework loaded before
// (from another bundle) is forgotten by the refusal.
TEST_P(LoadFrameworkRefusal, LoadsNothingAndMakesNoUpdater) {
  UpdateBundle good, bundle;
  ASSERT_TRUE(Load(good.FrameworkFolder()));
  GetParam().spoil(bundle);
  if (IsSkipped()) return;
  EXPECT_FALSE(Load(bundle.FrameworkFolder()));
  EXPECT_THROW(TSUUpdater(), NSExceptionMBS);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadFrameworkRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LoadFramework, RefusesANilFolderItem) {
  EXPECT_FALSE(SUUpdaterMBS::LoadFramework(nullptr));
  EXPECT_THROW(TSUUpdater(), NSExceptionMBS);
}

// One check of a feed: the program's version, the feed (or an address), the
// lines logged and what the window shows.
struct FeedCase {
  const char* name;
  const char* ownVersion;
  QByteArray feed;      // written to a file when `address` is empty
  const char* address;  // used as it stands when given
  std::vector<String> rows;
  const char* outcome;
};

const std::vector<String> kNoUpdate = {"didFinishLoadingAppcast", "updaterDidNotFindUpdate"};

const FeedCase kFeeds[] = {
    {"NewerVersion",
     "1.0.0",
     Feed(Item("1.1.0", "Orvalis 1.1") +
          Item("1.2.0", "Orvalis 1.2", "sparkle:shortVersionString=\"1.2\" sparkle:dsaSignature=\"MC0CFQ==\"")),
     nullptr,
     {"didFinishLoadingAppcast", "didFindValidUpdate", "Title: Orvalis 1.2", "Version: 1.2", "DSA Signature: MC0CFQ=="},
     "newer"},
    {"SameVersion", "1.2.0", Feed(Item("1.2.0")), nullptr, kNoUpdate, "newest"},
    {"OlderVersion", "2.0.0", Feed(Item("1.2.0") + Item("1.9.9")), nullptr, kNoUpdate, "newest"},
    {"TwoDigitFieldIsHigher",
     "1.9.0",
     Feed(Item("1.10.0", "")),
     nullptr,
     {"didFinishLoadingAppcast", "didFindValidUpdate", "Title: ", "Version: 1.10.0", "DSA Signature: "},
     "newer"},
    {"TwoDigitFieldOfTheProgram", "1.10.0", Feed(Item("1.9.0")), nullptr, kNoUpdate, "newest"},
    {"MissingFieldCountsZero", "1.2", Feed(Item("1.2.0")), nullptr, kNoUpdate, "newest"},
    {"UndeclaredPrefix",
     "1.0.0",
     "<rss version=\"2.0\"><channel><item><title>T</title><enclosure url=\"https://o.example/x.zip\" "
     "foo:version=\"1.0.1\" foo:dsaSignature=\"S\"/></item></channel></rss>",
     nullptr,
     {"didFinishLoadingAppcast", "didFindValidUpdate", "Title: T", "Version: 1.0.1", "DSA Signature: S"},
     "newer"},
    {"EmptyFeed", "1.0.0", Feed(""), nullptr, kNoUpdate, "newest"},
    {"MalformedFeed", "1.0.0", "<rss version=\"2.0\"><channel><item><title>Orvalis", nullptr, {}, "failed"},
    {"NotAFeed", "1.0.0", "<html><body>Not here</body></html>", nullptr, {}, "failed"},
    // Just under the largest feed a fetch takes.
    {"UnclosedNestedChannels", "1.0.0", "<rss>" + QByteArray("<channel>").repeated(116000), nullptr, {}, "failed"},
    {"NoReadableVersion", "1.0.0", Feed(Item("one")), nullptr, {}, "failed"},
    {"UnreadableOwnVersion", "beta", Feed(Item("1.2.0")), nullptr, {}, "failed"},
    {"MissingFeed", "1.0.0", "", "file:///nonexistent/orvalis/appcast.xml", {}, "failed"},
    {"OtherScheme", "1.0.0", "", "http://orvalis.example/appcast.xml", {}, "failed"},
    {"NoAddress", "1.0.0", "", "", {}, "noaddress"},
};

class FeedCheck : public ::testing::TestWithParam<FeedCase> {
protected:
  void SetUp() override {
    ASSERT_TRUE(Load(bundle_.FrameworkFolder()));
    const FeedCase& c = GetParam();
    bundle_.WriteInfo(c.ownVersion, c.address ? String(c.address) : bundle_.WriteFeed(c.feed));
    updater_ = std::make_unique<TSUUpdater>();
  }
  void TearDown() override {
    updater_.reset();
    WindowRegistry::DestroyAll();
  }
  UpdateBundle bundle_;
  std::unique_ptr<TSUUpdater> updater_;
};

TEST_P(FeedCheck, LogsTheEventsAndShowsTheOutcome) {
  updater_->checkForUpdates();
  EXPECT_TRUE(Rows().empty()) << "the outcome comes from the event loop";
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), GetParam().outcome);
  EXPECT_EQ(Rows(), GetParam().rows);
}

TEST_P(FeedCheck, TheBackgroundCheckLogsTheSameAndShowsNothing) {
  updater_->checkForUpdateInformation();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Rows().size() >= GetParam().rows.size(); }));
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
  EXPECT_EQ(Rows(), GetParam().rows);
  EXPECT_EQ(UpdaterWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Feeds, FeedCheck, ::testing::ValuesIn(kFeeds),
                         [](const auto& row) { return std::string(row.param.name); });

class UpdaterTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(Load(bundle_.FrameworkFolder())); }
  void TearDown() override { WindowRegistry::DestroyAll(); }
  UpdateBundle bundle_;
};

TEST_F(UpdaterTest, ASecondCheckWhileOneRunsStartsNoOther) {
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.0.0"))));
  TSUUpdater updater;
  updater.checkForUpdates();
  updater.checkForUpdateInformation();
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
  EXPECT_EQ(Rows(), kNoUpdate);
  // Once it has ended, the next check runs; its lines follow the first ones.
  updater.checkForUpdateInformation();
  ASSERT_TRUE(QTest::qWaitFor([] { return Rows().size() == 4; }));
}

// A title holds what a feed writes, controls too (XML lets C1 controls and
// a carriage return through): the debug log writes them as escapes, which the
// terminal shows instead of acting on them; the event log's list keeps them.
TEST_F(UpdaterTest, TheDebugLogWritesAFeedsControlCharactersAsEscapes) {
  const QByteArray title =
      "\xC2\x9B"
      "31mOr&#13;valis";
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0", title))));
  TSUUpdater updater;
  ::testing::internal::CaptureStderr();
  updater.checkForUpdateInformation();
  const bool logged = QTest::qWaitFor([] { return Rows().size() >= 3; });
  const std::string written = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(logged);
  EXPECT_EQ(Rows()[2], QStringView(u"Title: \u009B31mOr\rvalis"));
  EXPECT_NE(written.find("Title: \\x9b31mOr\\x0dvalis\n"), std::string::npos) << written;
  EXPECT_EQ(written.find("\xC2\x9B"), std::string::npos) << written;
}

TEST_F(UpdaterTest, ReadsTheBundleSettingsAtEachCheck) {
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  TSUUpdater updater;
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "newer");
  bundle_.WriteInfo("1.1.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "newest");
}

TEST_F(UpdaterTest, OpensOnlyAnHttpsDownloadPage) {
  URLRecorder urls;
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  TSUUpdater updater;
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  auto* open = UpdaterWindow()->findChild<QPushButton*>("OpenPage");
  ASSERT_TRUE(open && open->isVisible());
  QTest::mouseClick(open, Qt::LeftButton);
  EXPECT_EQ(urls.URLs(), std::vector<String>{"https://orvalis.example/download"});

  // A release whose pages are not https: offers no button at all.
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(
                                 "<item><title>X</title><link>http://orvalis.example/download</link>"
                                 "<enclosure url=\"ftp://orvalis.example/x.zip\" sparkle:version=\"2.0.0\"/></item>")));
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "newer");
  EXPECT_FALSE(open->isVisible());
  EXPECT_EQ(urls.URLs().size(), 1u);
}

// The framework's window belongs to the program's window the user is in.
TEST_F(UpdaterTest, TheWindowBelongsToTheProgramsFrontWindow) {
  WEventLog().Show();
  ASSERT_NE(WEventLog().FrameHandle(), nullptr);
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  TSUUpdater updater;
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(UpdaterWindow()->windowHandle()->transientParent(), WEventLog().FrameHandle());
}

TEST_F(UpdaterTest, LoadsTheNetworkLibraryOnlyForAnHttpsFeed) {
  const QByteArray network = bundle_.NetworkLibrary().toUtf8();
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  TSUUpdater updater;
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(dlopen(network.constData(), RTLD_NOW | RTLD_NOLOAD), nullptr);

  // Nothing listens on this loopback port: the check fails, it is no "newest".
  bundle_.WriteInfo("1.0.0", "https://127.0.0.1:1/appcast.xml");
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "failed");
  EXPECT_EQ(Rows().size(), 5u);
  EXPECT_NE(dlopen(network.constData(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(UpdaterTest, ALargeFeedIsRefused) {
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0") + QByteArray(1024 * 1024, ' '))));
  TSUUpdater updater;
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "failed");
  EXPECT_TRUE(Rows().empty());
}
// The feed at "/hop/0" of a loopback server; "/hop/N" redirects to "/hop/N-1".
QByteArray FeedBehindRedirects(const QByteArray& path) {
  const int hop = path.mid(QByteArray("/hop/").size()).toInt();
  if (hop > 0) return RedirectTo("/hop/" + QByteArray::number(hop - 1));
  return AnswerBytes("200 OK", Feed(Item("1.1.0")), "application/rss+xml");
}

// What the window says of a failed check: the reason, then what happened.
String FailureShown() {
  const auto* detail = UpdaterWindow() ? UpdaterWindow()->findChild<QLabel*>("Detail") : nullptr;
  return detail ? detail->text() : String();
}

class HttpsFeedTest : public UpdaterTest {
protected:
  HttpsFeedTest() { TrustLoopbackCertificate(); }
};

TEST_F(HttpsFeedTest, AFeedBehindFiveRedirectsIsReadAndASixthIsRefused) {
  LoopbackServer server(&FeedBehindRedirects);
  TSUUpdater updater;
  bundle_.WriteInfo("1.0.0", server.Url("/hop/5"));
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "newer") << FailureShown().toStdString();
  EXPECT_EQ(server.Requests().size(), 6u);

  bundle_.WriteInfo("1.0.0", server.Url("/hop/6"));
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "failed");
  EXPECT_EQ(FailureShown(), "The update server redirected too many times.\ntoo many redirects (more than 5)");
}

// An address as a person writes it, with a space in the path, is read as the
// page view reads one.
TEST_F(HttpsFeedTest, AFeedAddressWithASpaceIsAskedForEncoded) {
  LoopbackServer server(
      [](const QByteArray&) { return AnswerBytes("200 OK", Feed(Item("1.1.0")), "application/rss+xml"); });
  TSUUpdater updater;
  bundle_.WriteInfo("1.0.0", server.Url("/my feed.xml"));
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "newer") << FailureShown().toStdString();
  EXPECT_EQ(server.Requests(), std::vector<QByteArray>{"/my%20feed.xml"});
}

// A redirection's own body, however large, is no part of the feed.
TEST_F(HttpsFeedTest, ARedirectWithALargeBodyIsFollowed) {
  LoopbackServer server([](const QByteArray& path) {
    return path == "/old.xml" ? RedirectTo("/appcast.xml", "301 Moved Permanently", QByteArray(2 * 1024 * 1024, 'x'))
                              : AnswerBytes("200 OK", Feed(Item("1.1.0")), "application/rss+xml");
  });
  TSUUpdater updater;
  bundle_.WriteInfo("1.0.0", server.Url("/old.xml"));
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "newer") << FailureShown().toStdString();
}

// One failed https: check: the server's answer (empty: silent), the address
// asked for, and what the window says.
struct HttpsFailure {
  const char* name;
  QByteArray answer;
  const char* path;  // a whole address when it has a scheme
  const char* shown;
};

const HttpsFailure kHttpsFailures[] = {
    {"ASilentServer", "", "/appcast.xml", "The update server did not answer in time.\nno answer within 30 seconds"},
    {"AFeedOverTheSizeLimit", AnswerBytes("200 OK", Feed(Item("1.1.0") + QByteArray(1024 * 1024, ' '))), "/appcast.xml",
     "The update feed is too large.\nthe answer is larger than 1048576 bytes"},
    {"ARedirectToHttp", RedirectTo("http://127.0.0.1:1/appcast.xml"), "/appcast.xml",
     "The update server redirected to an address that is not a complete https: address.\n"
     "redirected to \"http://127.0.0.1:1/appcast.xml\", which is not an https: address"},
    {"ARedirectNamingNoHost", RedirectTo("https:///appcast.xml"), "/appcast.xml",
     "The update server redirected to an address that is not a complete https: address.\n"
     "redirected to \"https:///appcast.xml\", which is not a complete https: address (it names no host)"},
    {"ARedirectToABrokenAddress", RedirectTo("https://[::1/x"), "/appcast.xml",
     "The update server redirected to an address that is not a complete https: address.\n"
     "redirected to \"https://[::1/x\", which is not a valid address"},
    {"AnHttpsAddressWithoutHost", "", "https://",
     "The update address is not a complete https: address.\n"
     "\"https://\" is not a complete https: address (it names no host)"},
};

class HttpsFeedFailure : public ::testing::TestWithParam<HttpsFailure> {
protected:
  void SetUp() override {
    TrustLoopbackCertificate();
    ASSERT_TRUE(Load(bundle_.FrameworkFolder()));
  }
  void TearDown() override { WindowRegistry::DestroyAll(); }
  UpdateBundle bundle_;
};

// A silent server's check ends when the network library's time limit is
// reached, here through its seam, at once.
TEST_P(HttpsFeedFailure, IsAFailedCheckThatSaysWhatHappened) {
  const HttpsFailure& c = GetParam();
  LoopbackServer server([&](const QByteArray&) { return c.answer; });
  bundle_.WriteInfo("1.0.0", QByteArray(c.path).contains(':') ? String(c.path) : server.Url(c.path));
  TSUUpdater updater;
  updater.checkForUpdates();
  if (c.answer.isEmpty() && !QByteArray(c.path).contains(':')) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.Requests().empty(); }));
    const auto network = TrustedLibrary::LoadInterface<OrvalisNetworkInterface>(
        bundle_.ExecutableFolder().toStdString(), ORVALIS_NETWORK_LIBRARY, ORVALIS_NETWORK_ENTRY,
        ORVALIS_NETWORK_INTERFACE_VERSION);
    ASSERT_NE(network.functions, nullptr) << network.reason;
    network.functions->expireTimeLimitsForTesting();
  }
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "failed");
  EXPECT_EQ(FailureShown(), c.shown);
  EXPECT_TRUE(Rows().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpsFeedFailure, ::testing::ValuesIn(kHttpsFailures),
                         [](const auto& row) { return std::string(row.param.name); });

// A bundle installed in a folder whose name holds bytes that are not UTF-8:
// the updater reads its settings file, a file: feed in that folder and loads
// the network library beside the framework, all by the folder's own bytes.
class BundleInAFolderNotUtf8 : public ::testing::Test {
protected:
  BundleInAFolderNotUtf8() : bundle_(true, "Orvalis \xff\x80 apps") { TrustLoopbackCertificate(); }
  void SetUp() override {
    ASSERT_TRUE(Load(bundle_.FrameworkFolder()));
    updater_ = std::make_unique<TSUUpdater>();
  }
  void TearDown() override {
    updater_.reset();
    WindowRegistry::DestroyAll();
  }
  // Checks interactively and returns what the window shows.
  String Check() {
    updater_->checkForUpdates();
    EXPECT_TRUE(WaitForOutcome());
    return Outcome(UpdaterWindow());
  }
  UpdateBundle bundle_;
  std::unique_ptr<TSUUpdater> updater_;
};

TEST_F(BundleInAFolderNotUtf8, ReadsItsSettingsAndAFeedInThatFolder) {
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed(Feed(Item("1.1.0"))));
  EXPECT_EQ(Check(), "newer") << FailureShown().toStdString();
  bundle_.WriteInfo("1.0.0", "");
  EXPECT_EQ(Check(), "noaddress") << FailureShown().toStdString();
}

TEST_F(BundleInAFolderNotUtf8, LoadsTheNetworkLibraryForAnHttpsFeed) {
  LoopbackServer server(
      [](const QByteArray&) { return AnswerBytes("200 OK", Feed(Item("1.1.0")), "application/rss+xml"); });
  bundle_.WriteInfo("1.0.0", server.Url("/appcast.xml"));
  EXPECT_EQ(Check(), "newer") << FailureShown().toStdString();
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(UpdaterTest, ARefusedFeedSaysWhy) {
  bundle_.WriteInfo("1.0.0", bundle_.WriteFeed("<rss version=\"2.0\"><channel>\n<item>"));
  TSUUpdater updater;
  updater.checkForUpdates();
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(Outcome(UpdaterWindow()), "failed");
  EXPECT_TRUE(FailureShown().contains("line 2, column 6: Premature end of document")) << FailureShown().toStdString();
}
}  // namespace
