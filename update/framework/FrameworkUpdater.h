#pragma once
// One updater: a check reads the bundle's settings, fetches the feed on the
// event loop (a file: address directly, an https: one through the framework's
// network library, loaded at the first such fetch), compares the newest entry
// with the program's version, raises the host's events and, for an interactive
// check, shows the outcome in its window. It never downloads, installs or runs
// anything, and a check that fails is never reported as "no update": whatever
// goes wrong inside a check ends it as a failed check.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

#include "platform/network/NetworkFetch.h"
#include "update/framework/UpdaterInterface.h"

class UpdateWindow;
struct AppcastItem;
struct UpdateTexts;
enum class CheckFailure;

class FrameworkUpdater : public QObject {
public:
  // The limits of one fetch.
  static constexpr int kTimeoutMs = 30000;
  static constexpr long long kMaxFeedBytes = 1024 * 1024;
  // The most characters of a failure's detail shown in the window and written
  // to standard error: a refused feed may quote its own text, up to the whole
  // feed, which the window would lay out line by line.
  static constexpr int kMaxDetailShown = 400;

  // `frameworkFolder` is the system's bytes, as the program found them.
  FrameworkUpdater(const QByteArray& frameworkFolder, const OrvalisUpdaterHost& host);
  ~FrameworkUpdater() override;

  // Starts a check; while one runs, an interactive request shows the running
  // check's window in front instead.
  void Check(bool interactive);
  // The language of the window and of the notes taken from a feed that gives
  // them in several ("en", "fr", "de"; English for another).
  void SetLanguage(const QString& language);

private:
  void Start();
  void Fetch(const QString& address);
  void FetchFile(const QUrl& address);
  void FetchNetwork(const QByteArray& address);
  static void NetworkProgress(void* context, long long received, long long total);
  static void NetworkFinished(void* context, int failure, const char* reason, const char* data, long long size,
                              const char* contentType);
  void Cancel();
  void StopFetch();

  // Runs a step of the check from the event loop: an exception ends the check
  // as failed instead of crossing the event loop.
  template <class Step>
  void Guarded(Step step);

  void Loaded(const QByteArray& data);
  void Fail(CheckFailure failure, const QString& detail = QString());
  void Found(const AppcastItem* update, int itemCount);
  UpdateWindow& Window();

  QByteArray folder_;
  OrvalisUpdaterHost host_;
  const UpdateTexts* texts_;
  bool running_ = false;
  bool interactive_ = false;
  int run_ = 0;  // counts the checks, so that a cancelled one's late steps do nothing
  QString ownVersion_;
  QString settingsPath_;
  QString reading_;  // the feed's address, once the check has come to it
  OrvalisFetch* fetch_ = nullptr;
  const OrvalisNetworkInterface* network_ = nullptr;
  std::unique_ptr<UpdateWindow> window_;
};
