#include "platform/UrlFetcher.h"

// Web pages come through the program's network library, loaded at the first
// web fetch, so that the network classes are not mapped at start-up.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTimer>
#include <QUrl>

#include "platform/Application.h"
#include "platform/FileName.h"
#include "platform/TrustedLibrary.h"
#include "platform/network/NetworkFetch.h"

namespace {
constexpr int kWholePercent = 100;
constexpr qint64 kBytesPerKilobyte = 1024;
constexpr int kMillisecondsPerSecond = 1000;

String Quoted(const String& text) { return "\"" + text + "\""; }

FetchAnswer Failed(FetchError error, const String& message) { return {error, message, {}, {}}; }

FetchAnswer Refused(const String& url) {
  if (url.trimmed().isEmpty()) return Failed(FetchError::AddressRefused, "There is no address to load.");
  return Failed(FetchError::AddressRefused,
                "Cannot load " + Quoted(url) + ": only https: and file: addresses can be loaded.");
}

FetchAnswer NetworkFailure(const String& url, const String& reason) {
  return Failed(FetchError::Network, "The page " + Quoted(url) + " could not be loaded: " + reason);
}

FetchAnswer TooLarge(const String& where, const FetchLimits& limits) {
  return Failed(FetchError::TooLarge, "The page " + Quoted(where) + " is larger than " +
                                          String::number(limits.MaxBytes / kBytesPerKilobyte) + " KB.");
}

bool IsLocalFile(const QUrl& address) {
  return address.isValid() && address.scheme().compare("file", Qt::CaseInsensitive) == 0 &&
         (address.host().isEmpty() || address.host().compare("localhost", Qt::CaseInsensitive) == 0);
}

// The network library judges the rest of a web address, and says what is wrong with it.
bool IsWebAddress(const QUrl& address) {
  return address.isValid() && address.scheme().compare("https", Qt::CaseInsensitive) == 0;
}

// Only regular files are read: a folder, a device or a pipe is refused, so that
// no read can block or run without end.
FetchAnswer ReadFile(const QUrl& address, const FetchLimits& limits) {
  const String path = address.toLocalFile();
  const QFileInfo info(path);
  if (!info.exists()) return Failed(FetchError::NotFound, "The file " + Quoted(path) + " was not found.");
  if (!info.isFile()) return Failed(FetchError::Unreadable, Quoted(path) + " is not a file.");
  if (info.size() > limits.MaxBytes) return TooLarge(path, limits);
  QFile file(path);
  FetchAnswer answer;
  if (file.open(QIODevice::ReadOnly)) answer.Body = file.read(limits.MaxBytes + 1);
  if (file.error() != QFileDevice::NoError)
    return Failed(FetchError::Unreadable, "The file " + Quoted(path) + " cannot be read: " + file.errorString());
  if (answer.Body.size() > limits.MaxBytes) return TooLarge(path, limits);  // it grew meanwhile
  answer.MimeType = QMimeDatabase().mimeTypeForFileNameAndData(path, answer.Body).name();
  return answer;
}

// "text/html; charset=utf-8" gives "text/html".
String MimeTypeOf(const QString& contentType) { return contentType.section(';', 0, 0).trimmed().toLower(); }

// The network library once loaded, for the rest of the run; a library that is
// missing or refused is looked for again at the next web fetch.
TrustedLibrary::Loaded<OrvalisNetworkInterface> NetworkLibrary() {
  static const OrvalisNetworkInterface* loaded = nullptr;
  if (loaded) return {loaded, {}};
  auto library = TrustedLibrary::LoadInterface<OrvalisNetworkInterface>(
      FileName::Encode(Application::ExecutableFolderPath()).toStdString(), ORVALIS_NETWORK_LIBRARY,
      ORVALIS_NETWORK_ENTRY, ORVALIS_NETWORK_INTERFACE_VERSION);
  loaded = library.functions;
  return library;
}
}  // namespace

class UrlFetcher::Impl {
public:
  explicit Impl(FetchLimits limits) : limits_(limits) {}
  ~Impl() { Cancel(); }

  void Fetch(const String& url, ProgressHandler progress, DoneHandler done) {
    Cancel();
    current_ = std::make_shared<Request>();
    current_->progress = std::move(progress);
    current_->done = std::move(done);
    const std::weak_ptr<Request> request = current_;
    const QUrl address(url, QUrl::StrictMode);
    if (IsLocalFile(address)) Later(request, [this, address] { return ReadFile(address, limits_); });
    else if (IsWebAddress(address)) Download(request, address);
    else Later(request, [url] { return Refused(url); });
  }

  void Cancel() {
    if (auto request = std::exchange(current_, nullptr)) Release(*request);
  }

private:
  struct Request {
    Impl* fetcher = nullptr;
    String url;
    ProgressHandler progress;
    DoneHandler done;
    const OrvalisNetworkInterface* network = nullptr;
    OrvalisFetch* download = nullptr;
  };

  // Every callback of a request holds it weakly and acts only while it is the
  // request under way: a finished or cancelled request answers nothing more, and
  // a callback arriving after the fetcher is gone never reaches it.
  bool IsCurrent(const std::shared_ptr<Request>& request) const { return request && request == current_; }

  template <class MakeAnswer>
  void Later(const std::weak_ptr<Request>& request, MakeAnswer make) {
    QTimer::singleShot(0, QCoreApplication::instance(), [this, request, make] {
      if (IsCurrent(request.lock())) Deliver(request, make());
    });
  }

  // The library answers only while its download runs, and a download runs only
  // while its request is the one under way: the request outlives it.
  void Download(const std::weak_ptr<Request>& request, const QUrl& address) {
    const String url = address.toDisplayString();
    const auto network = NetworkLibrary();
    if (!network.functions) {
      const String reason = String::fromStdString(network.reason);
      Later(request, [url, reason] { return NetworkFailure(url, reason); });
      return;
    }
    current_->fetcher = this;
    current_->url = url;
    current_->network = network.functions;
    const OrvalisFetchHost host = {current_.get(), &Progressed, &Finished};
    current_->download =
        network.functions->start(address.toEncoded().constData(), limits_.TimeLimitMs, limits_.MaxBytes, &host);
    if (!current_->download)
      Later(request, [url] { return NetworkFailure(url, "the network library refused the fetch's limits"); });
  }

  static void Progressed(void* context, long long received, long long total) {
    const auto& request = *static_cast<Request*>(context);
    if (total > 0 && request.progress) request.progress(int(received * kWholePercent / total));
  }

  static void Finished(void* context, int failure, const char* reason, const char* data, long long size,
                       const char* contentType) {
    auto& request = *static_cast<Request*>(context);
    request.download = nullptr;
    Impl& fetcher = *request.fetcher;
    fetcher.Deliver(fetcher.current_,
                    fetcher.AnswerOf(request.url, failure, String::fromUtf8(reason),
                                     QByteArray(data, static_cast<qsizetype>(size)), QString::fromUtf8(contentType)));
  }

  FetchAnswer TimedOut(const String& url) const {
    return Failed(FetchError::TimedOut, "The page " + Quoted(url) + " did not arrive within " +
                                            String::number(double(limits_.TimeLimitMs) / kMillisecondsPerSecond) +
                                            " seconds.");
  }

  FetchAnswer AnswerOf(const String& url, int failure, const String& reason, const QByteArray& body,
                       const QString& contentType) const {
    switch (failure) {
      case kFetchOk: return {FetchError::None, {}, body, MimeTypeOf(contentType)};
      case kFetchTimeout: return TimedOut(url);
      case kFetchTooLarge: return TooLarge(url, limits_);
      case kFetchAddressRefused: return Failed(FetchError::AddressRefused, "Cannot load: " + reason + ".");
      default: return NetworkFailure(url, reason);
    }
  }

  // Ends the request under way with `answer`. The handler runs last: it may
  // start another fetch or even destroy the fetcher.
  void Deliver(const std::weak_ptr<Request>& request, const FetchAnswer& answer) {
    const auto held = request.lock();
    if (!IsCurrent(held)) return;
    current_.reset();
    Release(*held);
    const DoneHandler done = std::move(held->done);
    if (done) done(answer);
  }

  static void Release(Request& request) {
    if (request.download) request.network->cancel(std::exchange(request.download, nullptr));
  }

  FetchLimits limits_;
  std::shared_ptr<Request> current_;
};

UrlFetcher::UrlFetcher(FetchLimits limits) : impl_(std::make_unique<Impl>(limits)) {}
UrlFetcher::~UrlFetcher() = default;

void UrlFetcher::Fetch(const String& url, ProgressHandler progress, DoneHandler done) {
  impl_->Fetch(url, std::move(progress), std::move(done));
}

void UrlFetcher::Cancel() { impl_->Cancel(); }
