// The network library's one policy, through its C interface as the page
// fetcher and the updater load it, against servers on the loopback address: a
// verified certificate, https: addresses only, at most five redirections and
// each to https:, the size limit and the time limit (reached through the
// library's seam, never waited for).
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTest>
#include <optional>

#include "platform/TrustedLibrary.h"
#include "platform/network/NetworkFetch.h"
#include "support/LoopbackServer.h"

namespace {
constexpr int kWaitMs = 5000;
constexpr int kTimeLimitMs = 30000;
constexpr long long kMaxBytes = 8;

const OrvalisNetworkInterface* Network() {
  static const auto loaded = TrustedLibrary::LoadInterface<OrvalisNetworkInterface>(
      qgetenv("ORVALIS_BUNDLE").toStdString() + "/Contents/MacOS", ORVALIS_NETWORK_LIBRARY, ORVALIS_NETWORK_ENTRY,
      ORVALIS_NETWORK_INTERFACE_VERSION);
  EXPECT_NE(loaded.functions, nullptr) << loaded.reason;
  return loaded.functions;
}

struct Outcome {
  int failure = -1;
  std::string reason;
  QByteArray body;
  QByteArray contentType;
};

// One fetch; its outcome once the library has given it.
class Fetch {
public:
  explicit Fetch(const String& url, long long maxBytes = kMaxBytes) {
    fetch_ = Network()->start(url.toUtf8().constData(), kTimeLimitMs, maxBytes, &kHost_);
  }
  ~Fetch() {
    if (fetch_ && !outcome_) Network()->cancel(fetch_);
  }
  bool Started() const { return fetch_ != nullptr; }
  std::optional<Outcome> Result() const { return outcome_; }
  // (received, total) at each report of progress.
  const std::vector<std::pair<long long, long long>>& Progress() const { return progress_; }
  Outcome Wait() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return outcome_.has_value(); }, kWaitMs));
    return outcome_.value_or(Outcome{});
  }

private:
  static void Progressed(void* context, long long received, long long total) {
    static_cast<Fetch*>(context)->progress_.emplace_back(received, total);
  }
  static void Finished(void* context, int failure, const char* reason, const char* data, long long size,
                       const char* contentType) {
    static_cast<Fetch*>(context)->outcome_ = Outcome{failure, reason, QByteArray(data, size), contentType};
  }
  const OrvalisFetchHost kHost_ = {this, &Progressed, &Finished};
  OrvalisFetch* fetch_ = nullptr;
  std::optional<Outcome> outcome_;
  std::vector<std::pair<long long, long long>> progress_;
};

// A server's answers, by the path asked for: "/hop/N" redirects to
// "/hop/N-1" (absolute and relative locations in turn), "/hop/0" is the page.
QByteArray Hops(const QByteArray& path, const LoopbackServer& server) {
  const int hop = path.mid(QByteArray("/hop/").size()).toInt();
  if (hop == 0) return HttpAnswer("200 OK", "the feed", "application/rss+xml");
  const QByteArray next = "/hop/" + QByteArray::number(hop - 1);
  return RedirectTo(hop % 2 ? server.Url(next).toUtf8() : next);
}

struct PolicyCase {
  const char* name;
  QByteArray (*answer)(const QByteArray& path, const LoopbackServer& server);
  const char* path;  // asked of the server; a whole address when it has a scheme
  int failure;
  const char* reason;  // the start of the reason given
  QByteArray body;
  std::vector<QByteArray> requests;  // what the server was asked, in order
  LoopbackServer::Certificate certificate = LoopbackServer::Certificate::Trusted;
};

QByteArray Page(const QByteArray&, const LoopbackServer&) { return HttpAnswer("200 OK", "8 bytes!"); }

const PolicyCase kCases[] = {
    {"APageAtTheSizeLimit", &Page, "/page", kFetchOk, "", "8 bytes!", {"/page"}},
    {"AnAnnouncedBodyOverTheLimit",
     [](const QByteArray&, const LoopbackServer&) { return HttpAnswer("200 OK", "9 bytes!!"); },
     "/page",
     kFetchTooLarge,
     "the answer is larger than 8 bytes",
     "",
     {"/page"}},
    {"AnUnannouncedBodyOverTheLimit",
     [](const QByteArray&, const LoopbackServer&) { return HttpAnswer("200 OK", QByteArray(4096, 'x'), "", false); },
     "/page",
     kFetchTooLarge,
     "the answer is larger than 8 bytes",
     "",
     {"/page"}},
    {"ARedirectToHttp",
     [](const QByteArray&, const LoopbackServer&) { return RedirectTo("http://127.0.0.1:1/feed"); },
     "/page",
     kFetchRedirectRefused,
     "redirected to \"http://127.0.0.1:1/feed\", which is not an https: address",
     "",
     {"/page"}},
    {"ARedirectToAnHttpsAddressWithoutHost",
     [](const QByteArray&, const LoopbackServer&) { return RedirectTo("https:///feed"); },
     "/page",
     kFetchRedirectRefused,
     "redirected to \"https:///feed\", which is not a complete https: address (it names no host)",
     "",
     {"/page"}},
    {"FiveRedirectsAreFollowed",
     &Hops,
     "/hop/5",
     kFetchOk,
     "",
     "the feed",
     {"/hop/5", "/hop/4", "/hop/3", "/hop/2", "/hop/1", "/hop/0"}},
    {"ASixthRedirectIsRefused",
     &Hops,
     "/hop/6",
     kFetchTooManyRedirects,
     "too many redirects (more than 5)",
     "",
     {"/hop/6", "/hop/5", "/hop/4", "/hop/3", "/hop/2", "/hop/1"}},
    {"AnErrorPage",
     [](const QByteArray&, const LoopbackServer&) { return HttpAnswer("404 Not Found", "gone"); },
     "/page",
     kFetchFailed,
     "Error transferring",
     "",
     {"/page"}},
    {"AnUntrustedCertificate", &Page, "/page", kFetchFailed, "", "", {}, LoopbackServer::Certificate::Untrusted},
    {"AnHttpsAddressWithoutHost",
     &Page,
     "https://",
     kFetchAddressRefused,
     "\"https://\" is not a complete https: address (it names no host)",
     "",
     {}},
    {"AnHttpAddress",
     &Page,
     "http://127.0.0.1:1/feed",
     kFetchAddressRefused,
     "\"http://127.0.0.1:1/feed\" is not an https: address",
     "",
     {}},
    {"AnAddressThatIsNotValid",
     &Page,
     "https://exa mple.com/feed",
     kFetchAddressRefused,
     "\"https://exa mple.com/feed\" is not a valid address",
     "",
     {}},
};

class NetworkPolicy : public ::testing::TestWithParam<PolicyCase> {
protected:
  NetworkPolicy() { TrustLoopbackCertificate(); }
};

TEST_P(NetworkPolicy, GivesTheBodyOrSaysWhatHappened) {
  const PolicyCase& c = GetParam();
  ASSERT_NE(Network(), nullptr);
  LoopbackServer server([&](const QByteArray& path) { return c.answer(path, server); }, c.certificate);
  const String address = QByteArray(c.path).contains(':') ? String(c.path) : server.Url(c.path);
  Fetch fetch(address);
  ASSERT_TRUE(fetch.Started());
  EXPECT_FALSE(fetch.Result()) << "the outcome comes from the event loop";
  const Outcome outcome = fetch.Wait();
  EXPECT_EQ(outcome.failure, c.failure) << outcome.reason;
  EXPECT_EQ(outcome.reason.substr(0, std::strlen(c.reason)), c.reason);
  EXPECT_EQ(outcome.reason.empty(), c.failure == kFetchOk);
  EXPECT_EQ(outcome.body, c.body);
  EXPECT_EQ(server.Requests(), c.requests);
  for (const auto& [received, total] : fetch.Progress()) EXPECT_LE(received, kMaxBytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkPolicy, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(NetworkPolicy, GivesTheContentTypeAndTheProgress) {
  LoopbackServer server(
      [](const QByteArray&) { return HttpAnswer("200 OK", "<p>hi</p>", "text/html; charset=utf-8"); });
  Fetch fetch(server.Url("/"), kMaxBytes * 2);
  const Outcome outcome = fetch.Wait();
  EXPECT_EQ(outcome.contentType, "text/html; charset=utf-8");
  EXPECT_EQ(outcome.body, "<p>hi</p>");
  ASSERT_FALSE(fetch.Progress().empty());
  EXPECT_EQ(fetch.Progress().back(), (std::pair<long long, long long>(9, 9)));
}

// The server takes the request and never answers: the fetch ends when its
// time limit is reached, here through the library's seam, at once.
TEST_F(NetworkPolicy, ASilentServerEndsAtTheTimeLimit) {
  LoopbackServer server([](const QByteArray&) { return QByteArray(); });
  QElapsedTimer clock;
  clock.start();
  Fetch fetch(server.Url("/feed"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.Requests().empty(); }, kWaitMs));
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
  EXPECT_FALSE(fetch.Result()) << "nothing ends a silent fetch but its time limit";
  Network()->expireTimeLimitsForTesting();
  const Outcome outcome = fetch.Wait();
  EXPECT_EQ(outcome.failure, kFetchTimeout);
  EXPECT_EQ(outcome.reason, "no answer within 30 seconds");
  EXPECT_LT(clock.elapsed(), kTimeLimitMs / 10) << "the time limit was waited for";
}

TEST_F(NetworkPolicy, ACancelledFetchNeverAnswersAndLimitsMustBePositive) {
  LoopbackServer server([](const QByteArray&) { return QByteArray(); });
  bool called = false;
  const OrvalisFetchHost host = {&called, nullptr,
                                 [](void* context, int, const char*, const char*, long long, const char*) {
                                   *static_cast<bool*>(context) = true;
                                 }};
  OrvalisFetch* fetch = Network()->start(server.Url("/").toUtf8().constData(), kTimeLimitMs, kMaxBytes, &host);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.Requests().empty(); }, kWaitMs));
  Network()->cancel(fetch);
  Network()->expireTimeLimitsForTesting();
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
  EXPECT_FALSE(called);
  EXPECT_EQ(Network()->start("https://127.0.0.1:1/", 0, kMaxBytes, &host), nullptr);
  EXPECT_EQ(Network()->start("https://127.0.0.1:1/", kTimeLimitMs, 0, &host), nullptr);
  EXPECT_EQ(Network()->start("https://127.0.0.1:1/", kTimeLimitMs, kMaxBytes, nullptr), nullptr);
}
}  // namespace
