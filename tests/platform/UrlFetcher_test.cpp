// Fetching a page: a web page and its type through the network library, the
// size and time limits, a web server that does not speak TLS, an address that
// is not whole, and a fetch that is replaced or whose fetcher goes away before
// it ends.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <optional>

#include "platform/Application.h"
#include "platform/PageFolder.h"
#include "platform/TrustedLibrary.h"
#include "platform/UrlFetcher.h"
#include "platform/network/NetworkFetch.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace {
constexpr int kWaitMs = 5000;

class UrlFetcherTest : public ::testing::Test {
protected:
  UrlFetcherTest() {
    UseBuiltBundle();
    TrustLoopbackCertificate();
  }

  static FetchAnswer FetchAndWait(UrlFetcher& fetcher, const String& url) {
    std::optional<FetchAnswer> answer;
    fetcher.Fetch(url, {}, [&](const FetchAnswer& a) { answer = a; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kWaitMs));
    return answer.value_or(FetchAnswer{});
  }

  // A server on this machine's loopback address; `answer` is written to each
  // connection as soon as it opens (nothing: the server stays silent).
  quint16 Serve(const QByteArray& answer) {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    QObject::connect(&server_, &QTcpServer::newConnection, [this, answer] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) socket->write(answer);
    });
    return server_.serverPort();
  }

  // Delivers what is already due: posted events, zero timers, deferred deletions.
  static void Settle() {
    for (int round = 0; round < 3; ++round) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
  }

  PageFolder pages_;
  QTcpServer server_;
};

TEST_F(UrlFetcherTest, AFileBeyondTheSizeLimitIsRefusedAndOneAtItIsRead) {
  UrlFetcher fetcher({.MaxBytes = 10});
  const FetchAnswer atLimit = FetchAndWait(fetcher, pages_.Write("ten.txt", "0123456789"));
  EXPECT_EQ(atLimit.Error, FetchError::None);
  EXPECT_EQ(atLimit.Body, "0123456789");
  EXPECT_EQ(atLimit.MimeType, "text/plain");
  const FetchAnswer beyond = FetchAndWait(fetcher, pages_.Write("eleven.txt", "0123456789A"));
  EXPECT_EQ(beyond.Error, FetchError::TooLarge);
  EXPECT_TRUE(beyond.Body.isEmpty());
}

// A server that answers in plain HTTP is no TLS peer: the fetch fails, it is
// never taken for the page.
TEST_F(UrlFetcherTest, AWebServerWithoutTlsIsAFailure) {
  const quint16 port = Serve("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 5\r\n\r\nhello");
  UrlFetcher fetcher;
  const FetchAnswer answer = FetchAndWait(fetcher, "https://127.0.0.1:" + String::number(port) + "/");
  EXPECT_EQ(answer.Error, FetchError::Network);
  EXPECT_TRUE(answer.Body.isEmpty());
  EXPECT_TRUE(answer.Message.startsWith("The page \"https://127.0.0.1:")) << answer.Message.toStdString();
}

// The page is behind a redirection; its type comes from the Content-Type sent.
TEST_F(UrlFetcherTest, AWebPageArrivesWithItsType) {
  LoopbackServer server([](const QByteArray& path) {
    return path == "/old" ? RedirectTo("/new") : AnswerBytes("200 OK", "<p>new</p>", "Text/HTML; charset=utf-8");
  });
  UrlFetcher fetcher;
  const FetchAnswer answer = FetchAndWait(fetcher, server.Url("/old"));
  EXPECT_EQ(answer.Error, FetchError::None) << answer.Message.toStdString();
  EXPECT_EQ(answer.Body, "<p>new</p>");
  EXPECT_EQ(answer.MimeType, "text/html");
  EXPECT_EQ(server.Requests(), (std::vector<QByteArray>{"/old", "/new"}));
}

TEST_F(UrlFetcherTest, AnHttpsAddressWithoutHostSaysSo) {
  UrlFetcher fetcher;
  const FetchAnswer answer = FetchAndWait(fetcher, "https://");
  EXPECT_EQ(answer.Error, FetchError::AddressRefused);
  EXPECT_EQ(answer.Message, "Cannot load: \"https://\" is not a complete https: address (it names no host).");
}

// The time limit is reached through the network library's seam, at once.
TEST_F(UrlFetcherTest, ASilentServerEndsInATimeOut) {
  LoopbackServer silent([](const QByteArray&) { return QByteArray(); });
  UrlFetcher fetcher;
  std::optional<FetchAnswer> answer;
  fetcher.Fetch(silent.Url("/feed"), {}, [&](const FetchAnswer& a) { answer = a; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !silent.Requests().empty(); }, kWaitMs));
  Settle();
  EXPECT_FALSE(answer);
  const auto network = TrustedLibrary::LoadInterface<OrvalisNetworkInterface>(
      Application::ExecutableFolderPath().toStdString(), ORVALIS_NETWORK_LIBRARY, ORVALIS_NETWORK_ENTRY,
      ORVALIS_NETWORK_INTERFACE_VERSION);
  ASSERT_NE(network.functions, nullptr) << network.reason;
  network.functions->expireTimeLimitsForTesting();
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kWaitMs));
  EXPECT_EQ(answer->Error, FetchError::TimedOut);
  EXPECT_EQ(answer->Message, "The page \"" + silent.Url("/feed") + "\" did not arrive within 30 seconds.");
}

TEST_F(UrlFetcherTest, AReplacedOrAbandonedFetchNeverAnswers) {
  const String first = pages_.Write("first.txt", "first");
  const String second = pages_.Write("second.txt", "second");
  std::vector<QByteArray> bodies;
  const auto record = [&](const FetchAnswer& a) { bodies.push_back(a.Body); };
  {
    UrlFetcher fetcher;
    fetcher.Fetch(first, {}, record);
    fetcher.Fetch(second, {}, record);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bodies.empty(); }, kWaitMs));
    fetcher.Fetch(first, {}, record);
  }
  const int silentPort = Serve({});
  {
    UrlFetcher fetcher;
    fetcher.Fetch("https://127.0.0.1:" + String::number(silentPort) + "/", {}, record);
    Settle();
  }
  Settle();
  EXPECT_EQ(bodies, (std::vector<QByteArray>{"second"}));
}
}  // namespace
