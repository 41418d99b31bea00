#pragma once
// One updater: a check reads the bundle's settings, fetches the feed on the
// event loop (a file: address directly, an https: one through the framework's
// network library, loaded at the first such fetch), compares the newest entry
// with the program's version, raises the host's events and, for an interactive
// check, shows the outcome in its window. It never downloads, installs or runs
// anything, and a check that fails is never reported as "no update".
#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/network/NetworkFetch.h"
#include "update/framework/UpdaterInterface.h"

class UpdateWindow;
struct AppcastItem;
enum class CheckFailure;

class FrameworkUpdater : public QObject {
public:
  // The limits of one fetch.
  static constexpr int kTimeoutMs = 30000;
  static constexpr long long kMaxFeedBytes = 1024 * 1024;

  FrameworkUpdater(const QString& frameworkFolder, const OrvalisUpdaterHost& host);
  ~FrameworkUpdater() override;

  // Starts a check unless one is under way.
  void Check(bool interactive);

private:
  void Fetch(const QString& address);
  void FetchFile(const QString& path);
  void FetchNetwork(const QString& address);
  static void NetworkFinished(void* context, int failure, const char* reason, const char* data, long long size,
                              const char* contentType);

  void Loaded(const QByteArray& data);
  void Fail(CheckFailure failure, const QString& detail = QString());
  void Found(const AppcastItem* update, int itemCount);
  UpdateWindow& Window();

  QString folder_;
  OrvalisUpdaterHost host_;
  bool running_ = false;
  bool interactive_ = false;
  QString ownVersion_;
  OrvalisFetch* fetch_ = nullptr;
  const OrvalisNetworkInterface* network_ = nullptr;
  std::unique_ptr<UpdateWindow> window_;
};
