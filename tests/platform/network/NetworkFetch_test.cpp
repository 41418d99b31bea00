// The network library's one policy, through its C interface as the page
// fetcher and the updater load it, against servers on the loopback address: a
// verified certificate, https: addresses only, at most five redirections and
// each to https:, a bound on the headers, the size limit and the time limit
// (reached through the library's seam, and once for real with a short limit);
// the proxy the user's settings name, and compressed answers.
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTest>
#include <optional>
#include <utility>

#include "platform/TrustedLibrary.h"
#include "platform/network/NetworkFetch.h"
#include "support/Compression.h"
#include "support/ConnectProxy.h"
#include "support/LoopbackServer.h"

namespace {
// How long each wait runs the event loop before its expectation fails.
constexpr int kWaitMs = 5000;
// 30 seconds, as the timeout reason reads: "no answer within 30 seconds".
constexpr int kTimeLimitMs = 30000;
// "8 bytes!" is exactly 8 bytes and so just fits; "9 bytes!!" is one over.
constexpr long long kMaxBytes = 8;

// The function-local static loads the library once per process, from the bundle directory named by
// the environment, asking for the interface version this code was built against. The EXPECT runs
// at every call, so a failed load is reported in every test that uses it.
const OrvalisNetworkInterface* Network() {
  static const auto loaded = TrustedLibrary::LoadInterface<OrvalisNetworkInterface>(
      qgetenv("ORVALIS_BUNDLE").toStdString() + "/Contents/MacOS", ORVALIS_NETWORK_LIBRARY, ORVALIS_NETWORK_ENTRY,
      ORVALIS_NETWORK_INTERFACE_VERSION);
  EXPECT_NE(loaded.functions, nullptr) << loaded.reason;
  return loaded.functions;
}

struct Outcome {
  // -1 stays only in the default Outcome that Wait returns when no outcome came in time.
  int failure = -1;
  std::string reason;
  QByteArray body;
  QByteArray contentType;
};

// One fetch; its outcome once the library has given it.
class Fetch {
public:
  // The host struct gives the library this object and its two callbacks. start gives null when it
  // refuses the request itself, as with a zero limit or a null host in the cancellation test.
  explicit Fetch(const String& url, long long maxBytes = kMaxBytes, int timeLimitMs = kTimeLimitMs) {
    fetch_ = Network()->start(url.toUtf8().constData(), timeLimitMs, maxBytes, &kHost_);
  }
  ~Fetch() {
    // Cancels only a fetch that has not yet answered, so nothing is asked of the library about a
    // fetch that already ended. A fetch left running when the test ends is stopped here.
    if (fetch_ && !outcome_) Network()->cancel(fetch_);
  }
  bool Started() const { return fetch_ != nullptr; }
  // A copy; empty until Finished has run.
  std::optional<Outcome> Result() const { return outcome_; }
  // (received, total) at each report of progress.
  const std::vector<std::pair<long long, long long>>& Progress() const { return progress_; }
  // Outcomes arrive through the event loop, so Wait runs it. If nothing arrives in time, the
  // expectation fails and a default Outcome comes back.
  Outcome Wait() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return outcome_.has_value(); }, kWaitMs));
    return outcome_.value_or(Outcome{});
  }

private:
  // The library hands back the context it was given, which is this object, so a Fetch stays where
  // it was built while its fetch runs.
  static void Progressed(void* context, long long received, long long total) {
    static_cast<Fetch*>(context)->progress_.emplace_back(received, total);
  }
  static void Finished(void* context, int failure, const char* reason, const char* data, long long size,
                       const char* contentType) {
    // The data, size, reason and type are copied into values this object owns.
    static_cast<Fetch*>(context)->outcome_ = Outcome{failure, reason, QByteArray(data, size), contentType};
  }
  // Built with `this` before the constructor's body passes its address to start.
  const OrvalisFetchHost kHost_ = {this, &Progressed, &Finished};
  OrvalisFetch* fetch_ = nullptr;
  std::optional<Outcome> outcome_;
  std::vector<std::pair<long long, long long>> progress_;
};

// A server's answers, by the path asked for: "/hop/N" redirects to
// "/hop/N-1" (absolute and relative locations in turn), "/hop/0" is the page.
QByteArray Hops(const QByteArray& path, const LoopbackServer& server) {
  // The number after "/hop/"; anything that is not a number reads as 0 and gives the page.
  const int hop = path.mid(QByteArray("/hop/").size()).toInt();
  if (hop == 0) return AnswerBytes("200 OK", "the feed", "application/rss+xml");
  const QByteArray next = "/hop/" + QByteArray::number(hop - 1);
  // Odd hops give an absolute address and even ones a relative path: "/hop/5" points to the full
  // address of "/hop/4", and "/hop/4" to the bare "/hop/3".
  return RedirectTo(hop % 2 ? server.Url(next).toUtf8() : next);
}

struct PolicyCase {
  const char* name;
  QByteArray (*answer)(const QByteArray& path, const LoopbackServer& server);
  const char* path;  // asked of the server; a whole address when it has a scheme
  int failure;
  // Compared as a prefix, so "" matches any reason. Rows whose wording the library does not shape
  // here, such as a refused certificate or a NUL in the head, use that and are checked by code
  // alone.
  const char* reason;  // the start of the reason given
  QByteArray body;
  // Empty when the fetch is refused or fails before any request is made.
  std::vector<QByteArray> requests;  // what the server was asked, in order
  LoopbackServer::Certificate certificate = LoopbackServer::Certificate::Trusted;
};

// A body of exactly kMaxBytes.
QByteArray Page(const QByteArray&, const LoopbackServer&) { return AnswerBytes("200 OK", "8 bytes!"); }

// "/from" answers with the status named by the case, pointing at "/to".
template <const char* status>
QByteArray Moved(const QByteArray& path, const LoopbackServer&) {
  // Only "/from" redirects; the path "/to" and any other gives the 8-byte page.
  return path == "/from" ? RedirectTo("/to", status) : AnswerBytes("200 OK", "8 bytes!");
}
// Status lines for Moved. A template argument of pointer type needs an object with linkage, hence
// these named arrays.
constexpr char k301[] = "301 Moved Permanently", k302[] = "302 Found", k303[] = "303 See Other",
               k307[] = "307 Temporary Redirect", k308[] = "308 Permanent Redirect", k300[] = "300 Multiple Choices";

// Answers written byte for byte, as servers send them.
template <const char* answer>
QByteArray Raw(const QByteArray&, const LoopbackServer&) {
  // The conversion to QByteArray stops at the first NUL, which is why the NUL cases below are
  // built apart.
  return answer;
}
// Size lines with and without an extension, the last chunk without one.
constexpr char kChunked[] =
    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\n8 b\r\n5;name=value\r\nytes!\r\n0\r\n\r\n";
// 5 + 4 = 9 bytes in two chunks: the second chunk carries the body one byte past the limit.
constexpr char kChunkedOverTheLimit[] =
    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n8 byt\r\n4\r\nes!!\r\n0\r\n\r\n";
// The 100 Continue comes first and is passed over; the 200 that follows gives the body.
constexpr char kInterimFirst[] = "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n8 bytes!";
constexpr char kBareLineFeeds[] = "HTTP/1.1 200 OK\nContent-Length: 8\n\n8 bytes!";
// The head announces 8 bytes but only 3 follow before the server closes the connection.
constexpr char kCutShort[] = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n8 b";
// The expected reason here comes from the transfer's own reading, not from the head reader's
// wording.
constexpr char kLengthNotANumber[] = "HTTP/1.1 200 OK\r\nContent-Length: eight\r\n\r\n8 bytes!";
constexpr char kNotHttp[] = "8 bytes!\r\n\r\n";
// A status line and head with no body; the policy turns it into a failure that quotes the status.
constexpr char kSwitchingProtocols[] = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: h2c\r\n\r\n";
// What the transfer would read more loosely than the standard allows.
constexpr char kFourDigitStatus[] = "HTTP/1.1 2000 OK\r\nContent-Length: 8\r\n\r\n8 bytes!";
// Two different Content-Length lines, which the head reader refuses.
constexpr char kTwoLengths[] = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\nContent-Length: 9\r\n\r\n8 bytes!";
constexpr char kFoldedLine[] = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\nX-Long: a\r\n b\r\n\r\n8 bytes!";
// A list of transfer codings: the fetch is expected to refuse by naming "identity", the first
// coding in the list.
constexpr char kCodingList[] =
    "HTTP/1.1 200 OK\r\nTransfer-Encoding: identity, chunked\r\n\r\n8\r\n8 bytes!\r\n0\r\n\r\n";
// A transfer coding in an HTTP/1.0 answer.
constexpr char kHttp10Chunked[] = "HTTP/1.0 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n8\r\n8 bytes!\r\n0\r\n\r\n";
constexpr char kBareCrInAValue[] = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\nX-Value: a\rb\r\n\r\n8 bytes!";
constexpr char kDelInAName[] = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\nX-D\x7fl: 1\r\n\r\n8 bytes!";
// The 204's length and its 5 bytes are set aside: the fetch succeeds with an empty body.
constexpr char kNoContentWithALength[] = "HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\nhello";
// A NUL within the head, which a literal cannot hold.
QByteArray NulInAValue(const QByteArray&, const LoopbackServer&) {
  // The NUL is appended as a char so that it survives into the answer.
  return QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 8\r\nX-Value: a") + '\0' + "b\r\n\r\n8 bytes!";
}
QByteArray NulInAName(const QByteArray&, const LoopbackServer&) {
  return QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 8\r\nX-N") + '\0' + "l: 1\r\n\r\n8 bytes!";
}

// Every row runs against a fresh server with the 8-byte limit. Progress is checked in each too, so
// no report may exceed 8 bytes received.
const PolicyCase kCases[] = {
    {"APageAtTheSizeLimit", &Page, "/page", kFetchOk, "", "8 bytes!", {"/page"}},
    {"AnAnnouncedBodyOverTheLimit",
     [](const QByteArray&, const LoopbackServer&) { return AnswerBytes("200 OK", "9 bytes!!"); },
     "/page",
     kFetchTooLarge,
     "the answer is larger than 8 bytes",
     "",
     {"/page"}},
    {"AnUnannouncedBodyOverTheLimit",
     [](const QByteArray&, const LoopbackServer&) { return AnswerBytes("200 OK", QByteArray(4096, 'x'), "", false); },
     "/page",
     kFetchTooLarge,
     "the answer is larger than 8 bytes",
     "",
     {"/page"}},
    {"AChunkedBody", &Raw<kChunked>, "/page", kFetchOk, "", "8 bytes!", {"/page"}},
    {"AChunkedBodyOverTheLimit",
     &Raw<kChunkedOverTheLimit>,
     "/page",
     kFetchTooLarge,
     "the answer is larger than 8 bytes",
     "",
     {"/page"}},
    {"AnInterimAnswerFirst", &Raw<kInterimFirst>, "/page", kFetchOk, "", "8 bytes!", {"/page"}},
    {"BareLineFeeds", &Raw<kBareLineFeeds>, "/page", kFetchOk, "", "8 bytes!", {"/page"}},
    {"AnAnswerCutShort",
     &Raw<kCutShort>,
     "/page",
     kFetchFailed,
     "the server closed the connection before the whole answer was sent",
     "",
     {"/page"}},
    {"ALengthThatIsNotANumber",
     &Raw<kLengthNotANumber>,
     "/page",
     kFetchFailed,
     "Invalid Content-Length: value",
     "",
     {"/page"}},
    {"AnAnswerThatIsNotHttp", &Raw<kNotHttp>, "/page", kFetchFailed, "the server's answer is not HTTP", "", {"/page"}},
    {"A101FailsWithItsStatus",
     &Raw<kSwitchingProtocols>,
     "/page",
     kFetchFailed,
     "the server answered 101 Switching Protocols",
     "",
     {"/page"}},
    {"AFourDigitStatus",
     &Raw<kFourDigitStatus>,
     "/page",
     kFetchFailed,
     "the server's answer is not HTTP",
     "",
     {"/page"}},
    {"TwoDifferentLengths",
     &Raw<kTwoLengths>,
     "/page",
     kFetchFailed,
     "the server announced two different lengths",
     "",
     {"/page"}},
    {"AFoldedLine",
     &Raw<kFoldedLine>,
     "/page",
     kFetchFailed,
     "the server's headers hold a line folded onto the one before",
     "",
     {"/page"}},
    {"ATransferCodingList",
     &Raw<kCodingList>,
     "/page",
     kFetchFailed,
     "the server's transfer coding \"identity\" is not supported",
     "",
     {"/page"}},
    {"Http10Chunked",
     &Raw<kHttp10Chunked>,
     "/page",
     kFetchFailed,
     "the server's HTTP/1.0 answer announces a transfer coding",
     "",
     {"/page"}},
    {"ABareCrInAValue",
     &Raw<kBareCrInAValue>,
     "/page",
     kFetchFailed,
     "the server's header \"X-Value\" holds a control character",
     "",
     {"/page"}},
    {"ANulInAValue", &NulInAValue, "/page", kFetchFailed, "", "", {"/page"}},
    {"ANulInAName", &NulInAName, "/page", kFetchFailed, "", "", {"/page"}},
    {"ADelInAName",
     &Raw<kDelInAName>,
     "/page",
     kFetchFailed,
     "the server's headers hold a line that is not a header",
     "",
     {"/page"}},
    {"A204HasNoBody", &Raw<kNoContentWithALength>, "/page", kFetchOk, "", "", {"/page"}},
    {"A301IsFollowed", &Moved<k301>, "/from", kFetchOk, "", "8 bytes!", {"/from", "/to"}},
    {"A302IsFollowed", &Moved<k302>, "/from", kFetchOk, "", "8 bytes!", {"/from", "/to"}},
    {"A303IsFollowed", &Moved<k303>, "/from", kFetchOk, "", "8 bytes!", {"/from", "/to"}},
    {"A307IsFollowed", &Moved<k307>, "/from", kFetchOk, "", "8 bytes!", {"/from", "/to"}},
    {"A308IsFollowed", &Moved<k308>, "/from", kFetchOk, "", "8 bytes!", {"/from", "/to"}},
    {"A300FailsWithItsStatus",
     &Moved<k300>,
     "/from",
     kFetchFailed,
     "the server answered 300 Multiple Choices",
     "",
     {"/from"}},
    {"ARedirectsOwnBodyIsNotCounted",
     [](const QByteArray& path, const LoopbackServer&) {
       // The redirection carries 4096 bytes of its own, far past the limit, yet the fetch
       // succeeds: only the final answer's body is counted.
       return path == "/from" ? RedirectTo("/to", "302 Found", QByteArray(4096, 'x'))
                              : AnswerBytes("200 OK", "8 bytes!");
     },
     "/from",
     kFetchOk,
     "",
     "8 bytes!",
     {"/from", "/to"}},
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
    {"ARedirectToABrokenAddress",
     [](const QByteArray&, const LoopbackServer&) { return RedirectTo("https://[::1/x"); },
     "/page",
     kFetchRedirectRefused,
     "redirected to \"https://[::1/x\", which is not a valid address",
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
     [](const QByteArray&, const LoopbackServer&) { return AnswerBytes("404 Not Found", "gone"); },
     "/page",
     kFetchFailed,
     "the server answered 404 Not Found",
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
    // The connection fails while it is opened: still an outcome from the
    // event loop.
    {"AnUnreachableAddress", &Page, "https://255.255.255.255/feed", kFetchFailed, "", "", {}},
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
  // Runs before each case and each TEST_F of this fixture.
  NetworkPolicy() { TrustLoopbackCertificate(); }
};

TEST_P(NetworkPolicy, GivesTheBodyOrSaysWhatHappened) {
  const PolicyCase& c = GetParam();
  ASSERT_NE(Network(), nullptr);
  // The answer function is given the server itself, so redirects can name its full address.
  LoopbackServer server([&](const QByteArray& path) { return c.answer(path, server); }, c.certificate);
  // A path holding ':' is a whole address and is fetched as it stands; any other is turned into an
  // address on this server.
  const String address = QByteArray(c.path).contains(':') ? String(c.path) : server.Url(c.path);
  Fetch fetch(address);
  ASSERT_TRUE(fetch.Started());
  // Even a refused address gives its outcome later, through the event loop, and never from inside
  // start.
  EXPECT_FALSE(fetch.Result()) << "the outcome comes from the event loop";
  const Outcome outcome = fetch.Wait();
  EXPECT_EQ(outcome.failure, c.failure) << outcome.reason;
  // substr cut to the length of the expected start; a reason shorter than that stays whole and
  // does not match.
  EXPECT_EQ(outcome.reason.substr(0, std::strlen(c.reason)), c.reason);
  // A reason is given exactly when the fetch fails.
  EXPECT_EQ(outcome.reason.empty(), c.failure == kFetchOk);
  EXPECT_EQ(outcome.body, c.body);
  // Shows how far a redirect chain went: "/hop/6" stops after the request for "/hop/1", whose
  // answer would be the sixth redirect.
  EXPECT_EQ(server.Requests(), c.requests);
  for (const auto& [received, total] : fetch.Progress()) EXPECT_LE(received, kMaxBytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkPolicy, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(NetworkPolicy, GivesTheContentTypeAndTheProgress) {
  LoopbackServer server(
      [](const QByteArray&) { return AnswerBytes("200 OK", "<p>hi</p>", "text/html; charset=utf-8"); });
  // A limit of 16 leaves room for the 9-byte body.
  Fetch fetch(server.Url("/"), kMaxBytes * 2);
  const Outcome outcome = fetch.Wait();
  EXPECT_EQ(outcome.contentType, "text/html; charset=utf-8");
  EXPECT_EQ(outcome.body, "<p>hi</p>");
  ASSERT_FALSE(fetch.Progress().empty());
  // The last report gives 9 bytes received out of 9 announced.
  EXPECT_EQ(fetch.Progress().back(), (std::pair<long long, long long>(9, 9)));
}

// The server takes the request and never answers: the fetch ends when its
// time limit is reached, here through the library's seam, at once.
TEST_F(NetworkPolicy, ASilentServerEndsAtTheTimeLimit) {
  // An empty answer: the server takes the request and sends nothing.
  LoopbackServer server([](const QByteArray&) { return QByteArray(); });
  Fetch fetch(server.Url("/feed"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.Requests().empty(); }, kWaitMs));
  // Ten turns of the event loop give anything already pending a chance to end the fetch before
  // checking that nothing did.
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
  EXPECT_FALSE(fetch.Result()) << "nothing ends a silent fetch but its time limit";
  // Ends every running time limit at once, without waiting 30 seconds.
  Network()->expireTimeLimitsForTesting();
  const Outcome outcome = fetch.Wait();
  EXPECT_EQ(outcome.failure, kFetchTimeout);
  EXPECT_EQ(outcome.reason, "no answer within 30 seconds");
}

// The same without the seam: a short limit, waited for.
TEST_F(NetworkPolicy, ASilentServerEndsAtTheRealTimeLimit) {
  // 300 ms, which the reason gives as 0.3 seconds.
  constexpr int kShortLimitMs = 300;
  LoopbackServer server([](const QByteArray&) { return QByteArray(); });
  QElapsedTimer clock;
  clock.start();
  Fetch fetch(server.Url("/feed"), kMaxBytes, kShortLimitMs);
  const Outcome outcome = fetch.Wait();
  EXPECT_EQ(outcome.failure, kFetchTimeout);
  EXPECT_EQ(outcome.reason, "no answer within 0.3 seconds");
  // The fetch did not end before its limit had passed.
  EXPECT_GE(clock.elapsed(), kShortLimitMs);
}

// Servers whose answer never ends: the fetch stops at its bound, without
// waiting for an end or for the time limit.
TEST_F(NetworkPolicy, EndlessHeadersFailAtTheirBound) {
  LoopbackServer server([](const QByteArray&) { return QByteArray("HTTP/1.1 200 OK\r\n"); });
  // Each line is 9 + 100 + 2 = 111 bytes, so the 17-byte status line and about 590 of these reach
  // 65536.
  server.KeepSending("X-Again: " + QByteArray(100, 'a') + "\r\n");
  Fetch fetch(server.Url("/feed"));
  const Outcome outcome = fetch.Wait();
  EXPECT_EQ(outcome.failure, kFetchFailed);
  EXPECT_EQ(outcome.reason, "the server's headers are larger than 65536 bytes");
}

TEST_F(NetworkPolicy, AnEndlessHeaderLineFailsAtTheBound) {
  // A single header line that never ends: the bound applies to a line still being received,
  // crossed after about 65 pieces of 1000 bytes.
  LoopbackServer server([](const QByteArray&) { return QByteArray("HTTP/1.1 200 OK\r\nX-Long: "); });
  server.KeepSending(QByteArray(1000, 'a'));
  Fetch fetch(server.Url("/feed"));
  EXPECT_EQ(fetch.Wait().reason, "the server's headers are larger than 65536 bytes");
}

TEST_F(NetworkPolicy, AnEndlessUnannouncedBodyIsCutAtTheSizeLimit) {
  // A 200 with no body of its own, then endless bytes: the fetch fails at the size limit and does
  // not wait for an end.
  LoopbackServer server([](const QByteArray&) { return AnswerBytes("200 OK", "", "text/plain", false); });
  server.KeepSending(QByteArray(1000, 'x'));
  Fetch fetch(server.Url("/feed"));
  const Outcome outcome = fetch.Wait();
  EXPECT_EQ(outcome.failure, kFetchTooLarge);
  EXPECT_EQ(outcome.reason, "the answer is larger than 8 bytes");
}

// A redirection's own body is neither counted nor reported.
TEST_F(NetworkPolicy, ARedirectReportsNoProgress) {
  LoopbackServer server([](const QByteArray& path) {
    return path == "/from" ? RedirectTo("/to", "307 Temporary Redirect", "moved") : AnswerBytes("200 OK", "8 bytes!");
  });
  Fetch fetch(server.Url("/from"));
  EXPECT_EQ(fetch.Wait().body, "8 bytes!");
  ASSERT_FALSE(fetch.Progress().empty());
  // The 5 bytes of "moved" never show up: every report gives the final answer's total of 8.
  for (const auto& [received, total] : fetch.Progress()) EXPECT_EQ(total, 8);
}

// The server keeps every connection open: the fetch closes the earlier hop's
// when it moves on, and its own when it is cancelled.
TEST_F(NetworkPolicy, NoConnectionOfAnEarlierHopIsLeft) {
  LoopbackServer server([](const QByteArray& path) {
    return path == "/from" ? RedirectTo("/to", "307 Temporary Redirect", "moved") : QByteArray();
  });
  // Sends nothing more, but keeps the connections open, so only the fetch can close them.
  server.KeepSending({});
  std::optional<Fetch> fetch(std::in_place, server.Url("/from"));
  // Two requests means the fetch has moved on to "/to" over its own connection.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests().size() == 2; }, kWaitMs));
  // One open connection left: the one for "/from" was closed by the fetch, not the server.
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.OpenConnections() == 1; }, kWaitMs))
      << server.OpenConnections() << " connections open";
  // Destroying the Fetch cancels it, as no outcome came, and that closes the last connection.
  fetch.reset();
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.OpenConnections() == 0; }, kWaitMs))
      << server.OpenConnections() << " connections open";
}

// A time limit reached while the answer is being given, as the host hears it,
// gives no second answer.
TEST_F(NetworkPolicy, TheHostHearsOfAFetchOnce) {
  LoopbackServer server([](const QByteArray&) { return AnswerBytes("200 OK", "8 bytes!"); });
  int answers = 0;
  // A null progress callback is allowed. The finish callback runs the seam from inside itself,
  // while the answer is being given.
  const OrvalisFetchHost host = {&answers, nullptr,
                                 [](void* context, int, const char*, const char*, long long, const char*) {
                                   ++*static_cast<int*>(context);
                                   Network()->expireTimeLimitsForTesting();
                                 }};
  ASSERT_NE(Network()->start(server.Url("/").toUtf8().constData(), kTimeLimitMs, kMaxBytes, &host), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, kWaitMs));
  // The seam again after the answer: the finished fetch gives no second outcome.
  Network()->expireTimeLimitsForTesting();
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
  EXPECT_EQ(answers, 1);
}

// The smallest limit the header allows is a limit like any other.
TEST_F(NetworkPolicy, AOneByteLimitHolds) {
  LoopbackServer server([](const QByteArray& path) { return AnswerBytes("200 OK", path == "/one" ? "1" : "12"); });
  // Two fetches at once, each with a limit of 1 byte.
  Fetch one(server.Url("/one"), 1), two(server.Url("/two"), 1);
  ASSERT_TRUE(one.Started());
  ASSERT_TRUE(two.Started());
  EXPECT_EQ(one.Wait().body, "1");
  // "1" fits the limit; "12" does not, and the reason keeps its wording: "1 bytes".
  EXPECT_EQ(two.Wait().reason, "the answer is larger than 1 bytes");
}

// The developer's log line of a failure shows a server's reason phrase with
// its control characters as escapes, never acted on by a terminal.
TEST_F(NetworkPolicy, TheDebugLineEscapesControlCharacters) {
  // A static list, since a handler without captures can reach nothing else.
  static QStringList logged;
  logged.clear();
  // Turns on the debug messages of the library's category so the failure line is logged.
  QLoggingCategory::setFilterRules("orvalis.network.debug=true");
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& message) { logged.append(message); });
  LoopbackServer server([](const QByteArray&) { return AnswerBytes("404 Not\x1b]0;owned\x07 Found", "gone"); });
  const Outcome outcome = Fetch(server.Url("/feed")).Wait();
  // Handler and filter rules are restored before any expectation, so a failure here does not leave
  // them set for later tests.
  qInstallMessageHandler(previous);
  QLoggingCategory::setFilterRules({});
  // The reason given to the host keeps the server's bytes unchanged; only the log line escapes
  // them.
  EXPECT_EQ(outcome.reason, "the server answered 404 Not\x1b]0;owned\x07 Found");
  ASSERT_EQ(logged.size(), 1) << logged.join('\n').toStdString();
  // A raw string: the backslashes are literal text, so each control byte shows in the log as an
  // escape sequence.
  EXPECT_EQ(logged.first(), R"(Fetch failed (7): the server answered 404 Not\x1b]0;owned\x07 Found)");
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
  // The seam after cancelling: a cancelled fetch gets no outcome, not even a timeout.
  Network()->expireTimeLimitsForTesting();
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
  EXPECT_FALSE(called);
  // A zero time limit, a zero size limit and a null host are each refused at once with null, and
  // no fetch starts.
  EXPECT_EQ(Network()->start("https://127.0.0.1:1/", 0, kMaxBytes, &host), nullptr);
  EXPECT_EQ(Network()->start("https://127.0.0.1:1/", kTimeLimitMs, 0, &host), nullptr);
  EXPECT_EQ(Network()->start("https://127.0.0.1:1/", kTimeLimitMs, kMaxBytes, nullptr), nullptr);
}
// The user's proxy settings, as the shell gives them, for the life of the
// object; no proxy variable of the test's own environment stays in the way.
// libcurl reads them anew for each transfer.
class ProxySettings {
public:
  // All eight proxy variables, in either case, are saved if set and then removed, so only the
  // given ones apply.
  explicit ProxySettings(std::vector<std::pair<const char*, QByteArray>> variables) {
    for (const char* name :
         {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
      if (qEnvironmentVariableIsSet(name)) saved_.emplace_back(name, qgetenv(name));
      qunsetenv(name);
    }
    for (const auto& [name, value] : variables) qputenv(name, value);
    // Moved only after the loop above has finished reading `variables`.
    set_ = std::move(variables);
  }
  ~ProxySettings() {
    // Given ones are removed first, then the saved ones restored, so a name in both lists ends
    // with its saved value.
    for (const auto& [name, value] : set_) qunsetenv(name);
    for (const auto& [name, value] : saved_) qputenv(name, value);
  }
  // Copying is refused, since two copies would each restore the environment when destroyed.
  ProxySettings(const ProxySettings&) = delete;
  ProxySettings& operator=(const ProxySettings&) = delete;

private:
  std::vector<std::pair<const char*, QByteArray>> set_, saved_;
};

QByteArray Target(const LoopbackServer& server) { return "127.0.0.1:" + QByteArray::number(server.serverPort()); }

// Through the tunnel the certificate is still the server's own, verified for
// its host: an untrusted one is refused as it is without the proxy.
TEST_F(NetworkPolicy, GoesThroughTheProxyTheSettingsName) {
  for (const char* variable : {"https_proxy", "HTTPS_PROXY"}) {
    // Both names of the variable, each with a trusted and an untrusted certificate.
    for (const auto certificate : {LoopbackServer::Certificate::Trusted, LoopbackServer::Certificate::Untrusted}) {
      SCOPED_TRACE(variable);
      LoopbackServer server([](const QByteArray&) { return AnswerBytes("200 OK", "8 bytes!"); }, certificate);
      ConnectProxy proxy;
      const ProxySettings settings({{variable, proxy.Url()}});
      const Outcome outcome = Fetch(server.Url("/feed")).Wait();
      // The proxy is asked for the tunnel even when the certificate is later refused.
      EXPECT_EQ(proxy.Targets(), std::vector<QByteArray>{Target(server)});
      if (certificate == LoopbackServer::Certificate::Trusted) {
        EXPECT_EQ(outcome.failure, kFetchOk) << outcome.reason;
        EXPECT_EQ(outcome.body, "8 bytes!");
        EXPECT_EQ(server.Requests(), std::vector<QByteArray>{"/feed"});
      } else {
        EXPECT_EQ(outcome.failure, kFetchFailed);
        EXPECT_FALSE(outcome.reason.starts_with("the proxy")) << "the server failed, not the proxy";
        // The refusal happens inside the tunnel, before any request reaches the server.
        EXPECT_TRUE(server.Requests().empty()) << "nothing is asked of a server whose certificate is refused";
      }
    }
  }
}

TEST_F(NetworkPolicy, AHostTheSettingsExceptIsReachedDirectly) {
  LoopbackServer server([](const QByteArray&) { return AnswerBytes("200 OK", "8 bytes!"); });
  ConnectProxy proxy;
  const ProxySettings settings({{"https_proxy", proxy.Url()}, {"no_proxy", "localhost,127.0.0.1"}});
  EXPECT_EQ(Fetch(server.Url("/feed")).Wait().body, "8 bytes!");
  EXPECT_TRUE(proxy.Targets().empty());
}

// A proxy that refuses the tunnel or drops the connection ends the fetch
// with a reason that names the proxy.
TEST_F(NetworkPolicy, AProxyThatRefusesSaysSo) {
  // The proxy refuses the tunnel, or closes the connection, before the server is reached.
  for (const auto answer : {ConnectProxy::Answer::Forbidden, ConnectProxy::Answer::Close}) {
    LoopbackServer server([](const QByteArray&) { return AnswerBytes("200 OK", "8 bytes!"); });
    ConnectProxy proxy(answer);
    const ProxySettings settings({{"https_proxy", proxy.Url()}});
    const Outcome outcome = Fetch(server.Url("/feed")).Wait();
    EXPECT_EQ(outcome.failure, kFetchFailed);
    const std::string named =
        "the proxy 127.0.0.1:" + std::to_string(proxy.serverPort()) + " did not open the connection: ";
    EXPECT_EQ(outcome.reason.substr(0, named.size()), named) << outcome.reason;
    // The reason goes on past the proxy's name with the cause, which is not checked word for word.
    EXPECT_GT(outcome.reason.size(), named.size()) << outcome.reason;
    EXPECT_TRUE(server.Requests().empty());
  }
}

// Compressed answers, asked for, come decoded, the decoded size held to the
// size limit; a coding the fetch did not ask for fails with its name.
TEST_F(NetworkPolicy, DecodesCompressedAnswers) {
  // A limit of 1 MiB, which the 16011-byte feed fits and the 64 MiB of zeros do not.
  constexpr long long kFeedLimit = 1024 * 1024;
  const QByteArray feed = "<rss>" + QByteArray("<item>1.0</item>").repeated(1000) + "</rss>";
  const QByteArray bomb = Compressed(QByteArray(64 * 1024 * 1024, '\0'), Wrapping::Gzip);
  const struct {
    const char* coding;
    QByteArray body;
    int failure;
    std::string reason;
  } cases[] = {
      {"gzip", Compressed(feed, Wrapping::Gzip), kFetchOk, ""},
      {"deflate", Compressed(feed, Wrapping::Zlib), kFetchOk, ""},
      {"gzip", bomb, kFetchTooLarge, "the answer is larger than 1048576 bytes once decompressed"},
      {"gzip", Compressed(feed, Wrapping::Gzip).left(20) + "not gzip", kFetchFailed,
       "the server's \"gzip\"-compressed answer is corrupt"},
      {"compress", "xx", kFetchFailed, "the server's answer is encoded as \"compress\", which cannot be read"},
      // A body that cannot be decoded whole never arrives cut.
      {"gzip", Compressed(feed.left(100), Wrapping::Gzip) + Compressed(feed.mid(100), Wrapping::Gzip), kFetchFailed,
       "the server's \"gzip\"-compressed answer is corrupt"},
      {"gzip", Compressed(feed, Wrapping::Gzip) + "trailing garbage", kFetchFailed,
       "the server's \"gzip\"-compressed answer is corrupt"},
      {"gzip", Compressed(feed, Wrapping::Gzip).chopped(8), kFetchFailed,
       "the server's \"gzip\"-compressed answer is corrupt"},
      {"deflate", Compressed(feed, Wrapping::Zlib).chopped(4), kFetchFailed,
       "the server's \"deflate\"-compressed answer is corrupt"},
      {"deflate", Compressed(feed, Wrapping::Bare), kFetchOk, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coding + std::string(" ") + c.reason);
    // Captures the row by reference; the row outlives this server, which is destroyed at the end
    // of each loop turn.
    LoopbackServer server([&c](const QByteArray&) {
      return "HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\nContent-Encoding: " + QByteArray(c.coding) +
             "\r\nContent-Length: " + QByteArray::number(c.body.size()) + "\r\n\r\n" + c.body;
    });
    Fetch fetch(server.Url("/feed"), kFeedLimit);
    const Outcome outcome = fetch.Wait();
    EXPECT_EQ(outcome.failure, c.failure) << outcome.reason;
    EXPECT_EQ(outcome.reason, c.reason);
    // A failure gives no body at all, not even the part decoded before the failure.
    EXPECT_EQ(outcome.body, c.failure == kFetchOk ? feed : QByteArray());
    // Every request asks for gzip and deflate, whatever coding the server then uses.
    EXPECT_TRUE(server.LastRequestHead().contains("\r\nAccept-Encoding: gzip, deflate\r\n"));
  }
}

// The proxy forms users set, as libcurl reads them, against the loopback
// proxy: whether the proxy was asked to open the tunnel, and what it was given
// to authenticate. A host name goes through the proxy like the address it
// names, and is then refused for the certificate, made for 127.0.0.1 alone.
struct ProxyForm {
  const char* name;
  std::vector<std::pair<const char*, const char*>> variables;  // "{proxy}" is the proxy's "127.0.0.1:port"
  const char* host = "127.0.0.1";
  // Whether the proxy must be asked for the tunnel; false when the settings exclude the host or
  // name no proxy for https:.
  bool throughTheProxy = true;
  ConnectProxy::Authentication authentication = ConnectProxy::Authentication::None;
  std::vector<QByteArray> schemesSeen = {};  // of each request's Proxy-Authorization, "" for none
};

// http_proxy alone is not used for an https: address. A no_proxy entry matches a name in any case,
// with or without a leading dot, and without a port; "localhost:1" matches nothing here.
const ProxyForm kProxyForms[] = {
    {"https_proxy", {{"https_proxy", "http://{proxy}"}}},
    {"HTTPS_PROXY", {{"HTTPS_PROXY", "http://{proxy}"}}},
    {"all_proxy", {{"all_proxy", "http://{proxy}"}}},
    {"ALL_PROXY", {{"ALL_PROXY", "http://{proxy}"}}},
    {"WithoutAScheme", {{"https_proxy", "{proxy}"}}},
    {"WithATrailingSlash", {{"https_proxy", "http://{proxy}/"}}},
    {"HttpsProxyBeforeAllProxy", {{"https_proxy", "http://{proxy}"}, {"all_proxy", "http://127.0.0.1:1"}}},
    {"HttpProxyAloneIsForHttp", {{"http_proxy", "http://{proxy}"}}, "127.0.0.1", false},
    {"NoProxyStar", {{"https_proxy", "http://{proxy}"}, {"no_proxy", "*"}}, "127.0.0.1", false},
    {"NoProxyTheAddress",
     {{"https_proxy", "http://{proxy}"}, {"no_proxy", "example.com, 127.0.0.1"}},
     "127.0.0.1",
     false},
    {"NoProxyAName", {{"https_proxy", "http://{proxy}"}, {"no_proxy", "localhost"}}, "localhost", false},
    {"NoProxyALeadingDot", {{"https_proxy", "http://{proxy}"}, {"no_proxy", ".localhost"}}, "localhost", false},
    {"NoProxyAnyCase", {{"https_proxy", "http://{proxy}"}, {"NO_PROXY", "LOCALHOST"}}, "localhost", false},
    {"NoProxyAnotherHost", {{"https_proxy", "http://{proxy}"}, {"no_proxy", "example.com"}}, "localhost", true},
    {"NoProxyWithAPort", {{"https_proxy", "http://{proxy}"}, {"no_proxy", "localhost:1"}}, "localhost", true},
    {"BasicCredentials",
     {{"https_proxy", "http://orvalis:s3cret%3Apw@{proxy}"}},
     "127.0.0.1",
     true,
     ConnectProxy::Authentication::Basic,
     {"", "Basic"}},
    {"DigestCredentials",
     {{"https_proxy", "http://orvalis:s3cret%3Apw@{proxy}"}},
     "127.0.0.1",
     true,
     ConnectProxy::Authentication::Digest,
     {"", "Digest"}},
};

class ProxyForms : public ::testing::TestWithParam<ProxyForm> {
protected:
  // Runs before each form, as in NetworkPolicy.
  ProxyForms() { TrustLoopbackCertificate(); }
};

TEST_P(ProxyForms, AreReadAsLibcurlReadsThem) {
  const ProxyForm& c = GetParam();
  LoopbackServer server([](const QByteArray&) { return AnswerBytes("200 OK", "8 bytes!"); });
  ConnectProxy proxy(ConnectProxy::Answer::Tunnel, c.authentication);
  std::vector<std::pair<const char*, QByteArray>> variables;
  for (const auto& [name, value] : c.variables)
    variables.emplace_back(name, QByteArray(value).replace("{proxy}", proxy.Url().mid(7)));
  const ProxySettings settings(std::move(variables));
  const QByteArray port = QByteArray::number(server.serverPort());
  const Outcome outcome = Fetch("https://" + String(c.host) + ':' + String(port) + "/feed").Wait();
  const bool byAddress = QByteArray(c.host) == "127.0.0.1";
  EXPECT_EQ(outcome.failure, byAddress ? kFetchOk : kFetchFailed) << outcome.reason;
  EXPECT_EQ(proxy.Targets(),
            c.throughTheProxy ? std::vector<QByteArray>{c.host + (':' + port)} : std::vector<QByteArray>{});
  std::vector<QByteArray> schemes;
  // The first word of each Proxy-Authorization the proxy received, "" where none was sent. {"",
  // "Basic"} means the first request carried no credentials and the second did.
  for (const QByteArray& authorization : proxy.Authorizations()) schemes.push_back(authorization.split(' ').value(0));
  if (c.authentication != ConnectProxy::Authentication::None) {
    EXPECT_EQ(schemes, c.schemesSeen);
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, ProxyForms, ::testing::ValuesIn(kProxyForms),
                         [](const auto& row) { return std::string(row.param.name); });

// A proxy that cannot be reached, named by an IPv6 address, is named so.
TEST_F(ProxyForms, AnUnreachableIpv6ProxyIsNamed) {
  QTcpServer closed;
  // Binding finds a free port on the IPv6 loopback; without that address the test is skipped.
  if (!closed.listen(QHostAddress::LocalHostIPv6)) GTEST_SKIP() << "no IPv6 loopback address";
  const QByteArray port = QByteArray::number(closed.serverPort());
  // Closed again, so nothing listens on that port and the proxy cannot be reached.
  closed.close();
  LoopbackServer server([](const QByteArray&) { return AnswerBytes("200 OK", "8 bytes!"); });
  const ProxySettings settings({{"https_proxy", "http://[::1]:" + port}});
  const Outcome outcome = Fetch(server.Url("/feed")).Wait();
  EXPECT_EQ(outcome.failure, kFetchFailed);
  // The reason names the proxy with its IPv6 address in brackets, as the settings wrote it.
  const std::string named = "the proxy [::1]:" + port.toStdString() + " did not open the connection: ";
  EXPECT_EQ(outcome.reason.substr(0, named.size()), named) << outcome.reason;
  EXPECT_TRUE(server.Requests().empty());
}
}  // namespace
