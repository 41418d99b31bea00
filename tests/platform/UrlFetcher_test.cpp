// Fetching a page: the size and time limits, a web server that does not speak
// TLS, and a fetch that is replaced or whose fetcher goes away before it ends.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <optional>

#include "platform/PageFolder.h"
#include "platform/UrlFetcher.h"
#include "support/TestSupport.h"

namespace {
constexpr int kWaitMs = 5000;

class UrlFetcherTest : public ::testing::Test {
protected:
  UrlFetcherTest() { UseBuiltBundle(); }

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

TEST_F(UrlFetcherTest, ASilentServerEndsInATimeOut) {
  const quint16 port = Serve({});
  UrlFetcher fetcher({.TimeLimitMs = 100});
  const FetchAnswer answer = FetchAndWait(fetcher, "https://127.0.0.1:" + String::number(port) + "/feed");
  EXPECT_EQ(answer.Error, FetchError::TimedOut);
  EXPECT_EQ(answer.Message,
            "The page \"https://127.0.0.1:" + String::number(port) + "/feed\" did not arrive within 0.1 seconds.");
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
