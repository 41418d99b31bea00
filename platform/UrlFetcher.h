#pragma once
// Fetches one document from a web or file address, for the HTML view.
//
// Only "https:" and "file:" addresses are fetched; any other address is refused
// with a reason. A web fetch goes through the program's network library and its
// one policy: a verified TLS connection, at most five redirections and each to
// an "https:" address, the time limit and the size limit given here; a file is
// read directly, under the same size limit. The
// answer always arrives later, on the event loop, never inside Fetch itself.
#include <QByteArray>
#include <functional>
#include <memory>
#include "platform/String.h"

// Why a document could not be had.
enum class FetchError {
  None = 0,
  AddressRefused,  // empty, malformed, or neither "https:" nor "file:"
  NotFound,        // no such file
  Unreadable,      // a folder, or a file that cannot be read
  TooLarge,        // beyond the size limit
  TimedOut,        // no whole answer within the time limit
  Network,         // host not found, refused connection, TLS failure, HTTP error...
  NotAPage,        // fetched, but neither HTML nor text (raised by the HTML view)
};

struct FetchLimits {
  qint64 MaxBytes = 4 * 1024 * 1024;
  int TimeLimitMs = 30000;
};

struct FetchAnswer {
  FetchError Error = FetchError::None;
  String Message;  // a readable reason when Error is set
  QByteArray Body;
  String MimeType;  // "text/html", "text/plain"...; empty when unknown
};

class UrlFetcher {
public:
  // Percentage of the document received, when its size is known.
  using ProgressHandler = std::function<void(int percent)>;
  using DoneHandler = std::function<void(const FetchAnswer& answer)>;

  explicit UrlFetcher(FetchLimits limits = {});
  // A fetch under way is cancelled: its answer never comes.
  ~UrlFetcher();
  UrlFetcher(const UrlFetcher&) = delete;
  UrlFetcher& operator=(const UrlFetcher&) = delete;

  // Starts fetching `url`, cancelling the fetch under way. `done` is called
  // exactly once, unless the fetch is cancelled first.
  void Fetch(const String& url, ProgressHandler progress, DoneHandler done);
  void Cancel();

private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};
