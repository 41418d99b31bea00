#pragma once
// What the program's network library offers the page fetcher: one web download
// on the event loop. The library sits beside the executable and is loaded at
// the first web fetch, so that nothing maps the network classes at start-up.
// Both sides are built together; no exception crosses between them.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

namespace PageDownload {
inline constexpr int kInterfaceVersion = 1;
inline constexpr const char* kLibraryName = "libOrvalisNetwork.so";
inline constexpr const char* kEntrySymbol = "OrvalisPageDownloadEntry";

struct Outcome {
  bool Failed = false;
  QString Reason;  // the network's readable reason when Failed
  QByteArray Body;
  QString ContentType;  // the Content-Type header as the server sent it
};

struct Handlers {
  std::function<void(qint64 received, qint64 total)> Progress;
  std::function<void(const Outcome& outcome)> Finished;  // once, unless released first
};

struct Download;

struct Interface {
  int interfaceVersion;
  // Starts a GET of `url` that follows at most `maxRedirects` redirections, and
  // only to addresses as safe as the first (https: stays https:).
  Download* (*Start)(const QUrl& url, int maxRedirects, Handlers handlers);
  // Ends a download, finished or not: no handler runs afterwards, and no
  // connection stays open.
  void (*Release)(Download* download);
};
}  // namespace PageDownload

extern "C" const PageDownload::Interface* OrvalisPageDownloadEntry();
