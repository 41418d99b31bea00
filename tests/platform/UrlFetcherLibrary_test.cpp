// The page view's network library, loaded at the first web page: a copy that
// others could have changed is refused with a readable Error event, and nothing
// is fetched; once the copy is written by its owner alone, pages are fetched
// through it. Its own process, since a library once loaded stays loaded.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/Application.h"
#include "platform/HTMLViewer.h"
#include "platform/network/NetworkFetch.h"
#include "support/TestSupport.h"

namespace {
constexpr int kWaitMs = 5000;

class ErrorRecordingViewer : public HTMLViewer {
public:
  std::vector<std::pair<int, String>> errors;
  void Event_Error(int code, const String& message) override { errors.emplace_back(code, message); }
};

TEST(UrlFetcherLibraryTest, AnUntrustedLibraryIsAnErrorEventAndATrustedOneFetches) {
  QTemporaryDir bundle;
  const String folder = bundle.path() + "/Contents/MacOS";
  ASSERT_TRUE(QDir().mkpath(folder));
  chmod(folder.toUtf8().constData(), 0755);
  const String library = folder + "/" + ORVALIS_NETWORK_LIBRARY;
  ASSERT_TRUE(
      QFile::copy(String::fromUtf8(qgetenv("ORVALIS_BUNDLE")) + "/Contents/MacOS/" + ORVALIS_NETWORK_LIBRARY, library));
  chmod(library.toUtf8().constData(), 0775);
  Application::SetBundleContentsForTesting(bundle.path() + "/Contents");

  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const String page = "https://127.0.0.1:" + String::number(silent.serverPort()) + "/";
  auto owned = std::make_unique<ErrorRecordingViewer>();
  ErrorRecordingViewer& viewer = *owned;
  viewer.LoadURL(page);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer.errors.empty(); }, kWaitMs));
  EXPECT_EQ(viewer.errors[0].first, static_cast<int>(FetchError::Network));
  EXPECT_EQ(viewer.errors[0].second,
            "The page \"" + page + "\" could not be loaded: " + library + " may be written by others");
  EXPECT_EQ(silent.waitForNewConnection(0), false) << "an untrusted library reached the server";

  chmod(library.toUtf8().constData(), 0755);
  viewer.LoadURL(page);
  EXPECT_TRUE(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, kWaitMs));

  // The page is still on its way: going with the view ends it, and the event
  // loop then lets go of its connection, as it does in the program.
  owned.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  Application::SetBundleContentsForTesting({});
}
}  // namespace
