// The program's network library: the one place that reaches the web. It is a
// library of its own so that nothing maps libcurl until the first web page or
// https: feed is fetched.
//
// The transfer is libcurl's, driven from Qt's event loop through its multi
// interface: a socket notifier for each socket it watches and a timer for its
// time-outs, so that nothing waits in the window's thread and a cancelled
// fetch ends at once. libcurl reads the proxy settings of the environment as
// the user set them and speaks whatever authentication the proxy asks for.
//
// A gzip or deflate body is decoded here (ContentDecoder), not by libcurl,
// which delivers a stream cut before its end as a whole body: here a body
// that does not decode whole, to its end and no further, fails as corrupt.
//
// Every bound is held here, as the answer arrives: the head of each answer
// line by line against kNetworkMaxHeaderBytes and read strictly
// (AnswerHead), the body as decoded against the caller's size limit, and the
// whole fetch against its time limit. Redirections are followed one request
// per hop: each target is checked before it is asked for, the hops are
// counted, and a redirection's own body is never read.
#include "platform/network/NetworkFetch.h"

#include <curl/curl.h>

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "platform/PrintableText.h"
#include "platform/network/AnswerHead.h"
#include "platform/network/ContentDecoder.h"
#include "platform/network/NetworkLogging.h"
#include "platform/network/ProxyChoice.h"

namespace {
constexpr int kMillisecondsPerSecond = 1000;
constexpr long kFirstTunnelSuccess = 200;
constexpr long kPastTunnelSuccess = 300;
// What libcurl reads from a connection at a time: fewer calls for a large body.
constexpr long kReadBuffer = 64 * 1024;

const QByteArray kCutShort = "the server closed the connection before the whole answer was sent";

// libcurl's state for the whole process, made once by whichever fetch comes
// first and given back when the library is unloaded.
class CurlLibrary {
public:
  CurlLibrary() : ready_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}
  ~CurlLibrary() {
    if (ready_) curl_global_cleanup();
  }
  CurlLibrary(const CurlLibrary&) = delete;
  CurlLibrary& operator=(const CurlLibrary&) = delete;
  bool Ready() const { return ready_; }

private:
  bool ready_;
};

bool CurlReady() {
  static const CurlLibrary library;
  return library.Ready();
}

// The fetches under way, for the tests' time seam.
std::vector<OrvalisFetch*>& Running() {
  static std::vector<OrvalisFetch*> running;
  return running;
}

QByteArray Quoted(const QUrl& url) { return '"' + url.toDisplayString().toUtf8() + '"'; }

// What is wrong with `url` as an address to fetch; empty when it is one.
QByteArray FaultOf(const QUrl& url) {
  if (!url.isValid()) return "is not a valid address";
  if (url.scheme() != u"https") return "is not an https: address";
  if (url.host().isEmpty()) return "is not a complete https: address (it names no host)";
  return {};
}

QByteArray Number(double value) { return QByteArray::number(value, 'g', 6); }

// The certificate authorities to trust: the system's, unless the user names
// others as OpenSSL's programs read them.
void SetTrust(CURL* easy) {
  if (const QByteArray file = qgetenv("SSL_CERT_FILE"); !file.isEmpty())
    curl_easy_setopt(easy, CURLOPT_CAINFO, file.constData());
  if (const QByteArray folder = qgetenv("SSL_CERT_DIR"); !folder.isEmpty())
    curl_easy_setopt(easy, CURLOPT_CAPATH, folder.constData());
}
}  // namespace

struct OrvalisFetch : QObject {
  OrvalisFetch(const OrvalisFetchHost& host, int timeLimitMs, long long maxBytes)
      : host_(host), timeLimitMs_(timeLimitMs), maxBytes_(maxBytes) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);  // a time limit never ends a fetch early
    connect(&timer_, &QTimer::timeout, this, [this] { TimerFired(); });
    curlTimer_.setSingleShot(true);
    connect(&curlTimer_, &QTimer::timeout, this, [this] { Drive(CURL_SOCKET_TIMEOUT, 0); });
  }

  ~OrvalisFetch() override {
    DropTransfer();
    Running().erase(std::remove(Running().begin(), Running().end(), this), Running().end());
  }

  // Starts the fetch of `address` as the caller gave it, which a refusal
  // quotes. Whatever goes wrong here reaches the host later, with its own
  // reason, like any other outcome; the fetch is registered last, once nothing
  // can fail any more.
  void Begin(const QByteArray& address) {
    try {
      const QUrl url(QString::fromUtf8(address), QUrl::StrictMode);
      if (const QByteArray fault = FaultOf(url); !fault.isEmpty())
        return FinishLater(kFetchAddressRefused, '"' + address + "\" " + fault);
      if (!CurlReady()) return FinishLater(kFetchFailed, "the transfer library could not be started");
      Get(url);
      timer_.start(timeLimitMs_);
      Running().push_back(this);
    } catch (const std::exception& failure) {
      FinishLater(kFetchFailed, failure.what());
    }
  }

  void TimeLimitReached() {
    Finish(kFetchTimeout, "no answer within " + Number(double(timeLimitMs_) / kMillisecondsPerSecond) + " seconds");
  }

private:
  // The notifiers of one socket libcurl watches.
  struct Watch {
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
  };

  // One hop: a transfer of its own, on a new connection.
  void Get(const QUrl& url) {
    DropTransfer();
    url_ = url;
    head_.emplace();
    decoder_.reset();
    headJudged_ = false;
    body_.clear();
    failure_.reset();
    redirect_.reset();
    errors_[0] = '\0';
    proxy_ = ProxyNameFor(url.host(QUrl::FullyEncoded).toLatin1());
    multi_ = curl_multi_init();
    easy_ = curl_easy_init();
    if (!multi_ || !easy_) throw std::bad_alloc();
    Configure(url.toEncoded());
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &OrvalisFetch::SocketChanged);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &OrvalisFetch::TimerChanged);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) throw std::bad_alloc();
  }

  // The policy of every hop: https: alone, HTTP/1.1 read strictly, the
  // certificate verified for the host (libcurl's default, behind a proxy too),
  // no redirection followed by libcurl itself.
  void Configure(const QByteArray& url) {
    curl_easy_setopt(easy_, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Orvalis");
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(easy_, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(easy_, CURLOPT_PROXYAUTH, long(CURLAUTH_ANY));
    curl_easy_setopt(easy_, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, kReadBuffer);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errors_);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &OrvalisFetch::HeaderLine);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &OrvalisFetch::BodyBytes);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &OrvalisFetch::Transferred);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    SetTrust(easy_);
  }

  static int SocketChanged(CURL*, curl_socket_t socket, int what, void* fetch, void*) {
    static_cast<OrvalisFetch*>(fetch)->WatchSocket(socket, what);
    return 0;
  }

  static int TimerChanged(CURLM*, long timeoutMs, void* fetch) {
    auto* self = static_cast<OrvalisFetch*>(fetch);
    if (timeoutMs < 0) self->curlTimer_.stop();
    else self->curlTimer_.start(int(std::min<long>(timeoutMs, std::numeric_limits<int>::max())));
    return 0;
  }

  // A notifier is never deleted while it may be the one that called: it is
  // switched off and goes with the event loop.
  static void Retire(QSocketNotifier*& notifier) {
    if (!notifier) return;
    notifier->setEnabled(false);
    std::exchange(notifier, nullptr)->deleteLater();
  }

  QSocketNotifier* Notifier(curl_socket_t socket, QSocketNotifier::Type type, int flag) {
    auto* notifier = new QSocketNotifier(socket, type, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, socket, flag] { Drive(socket, flag); });
    return notifier;
  }

  void WatchSocket(curl_socket_t socket, int what) {
    Watch& watch = watches_[socket];
    const bool reading = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
    const bool writing = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
    if (!reading) Retire(watch.read);
    if (!writing) Retire(watch.write);
    if (reading && !watch.read) watch.read = Notifier(socket, QSocketNotifier::Read, CURL_CSELECT_IN);
    if (writing && !watch.write) watch.write = Notifier(socket, QSocketNotifier::Write, CURL_CSELECT_OUT);
    if (what == CURL_POLL_REMOVE) watches_.erase(socket);
  }

  // Lets libcurl go on with what is ready, then looks at where the transfer
  // stands; the host hears of it only once libcurl has returned.
  void Drive(curl_socket_t socket, int flags) {
    if (!multi_) return;
    int running = 0;
    curl_multi_socket_action(multi_, socket, flags, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued))
      if (message->msg == CURLMSG_DONE) return Done(message->data.result);
    ReportProgress();
  }

  // A line of an answer's head. Once the final head is in, a redirection or
  // a failure stops the transfer before anything of its body is read.
  static size_t HeaderLine(char* line, size_t, size_t size, void* fetch) {
    auto* self = static_cast<OrvalisFetch*>(fetch);
    AnswerHead& head = *self->head_;
    if (!head.Take(line, qsizetype(size))) return self->Refused(kFetchFailed, head.Failure());
    if (head.Complete() && !self->HeadRead()) return 0;
    return size;
  }

  bool HeadRead() {
    AnswerHead& head = *head_;
    if (headJudged_) return true;  // a chunked body's trailer
    headJudged_ = true;
    const int status = head.Status();
    if (AnswerHead::IsRedirect(status)) {
      redirect_ = head.Header("location");
      return false;
    }
    if (!AnswerHead::IsSuccess(status))
      return Refused(kFetchFailed, "the server answered " + QByteArray::number(status) + ' ' + head.ReasonPhrase());
    if (!head.AcceptBody()) return Refused(kFetchFailed, head.Failure());
    if (head.AnnouncedLength() > maxBytes_) return Refused(kFetchTooLarge, TooLarge(false));
    if (!head.Coding().isEmpty()) decoder_ = ContentDecoder::For(head.Coding());
    if (!decoder_ && head.AnnouncedLength() > 0) body_.reserve(qsizetype(head.AnnouncedLength()));
    return true;
  }

  // The body's bytes as they came, within the size limit, then decoded when
  // they are compressed, the decoded bytes within it too.
  static size_t BodyBytes(char* data, size_t, size_t size, void* fetch) {
    auto* self = static_cast<OrvalisFetch*>(fetch);
    if (self->SentBytes() > self->maxBytes_) return self->Refused(kFetchTooLarge, self->TooLarge(false));
    self->progressed_ = true;
    if (!self->decoder_)
      return self->Keep(data, qsizetype(size)) ? size : self->Refused(kFetchTooLarge, self->TooLarge(false));
    switch (self->decoder_->Take(data, qsizetype(size),
                                 [self](const char* made, qsizetype count) { return self->Keep(made, count); })) {
      case ContentDecoder::Outcome::Taken: return size;
      case ContentDecoder::Outcome::SinkRefused: return self->Refused(kFetchTooLarge, self->TooLarge(true));
      case ContentDecoder::Outcome::Corrupt: break;
    }
    return self->Refused(kFetchFailed, self->Corrupt());
  }

  // A compressed body's bytes as they come, which may not decode to anything
  // for a while, are held to the limit here.
  static int Transferred(void* fetch, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto* self = static_cast<OrvalisFetch*>(fetch);
    if (!self->headJudged_ || received <= self->maxBytes_) return 0;
    self->Refused(kFetchTooLarge, self->TooLarge(false));
    return 1;
  }

  // Keeps decoded bytes; the body never takes room past the limit, even for
  // a moment.
  bool Keep(const char* data, qsizetype size) {
    const qsizetype needed = body_.size() + size;
    if (needed > maxBytes_) return false;
    if (needed > body_.capacity())
      body_.reserve(qsizetype(std::min<long long>(maxBytes_, std::max(needed, 2 * body_.capacity()))));
    body_.append(data, size);
    return true;
  }

  QByteArray Corrupt() const { return "the server's \"" + head_->Coding() + "\"-compressed answer is corrupt"; }

  // Stops the transfer from one of libcurl's calls, the reason kept for the
  // host; libcurl takes the 0 as the refusal.
  size_t Refused(int failure, const QByteArray& reason) {
    if (!failure_) failure_.emplace(failure, reason);
    return 0;
  }

  QByteArray TooLarge(bool decompressed) const {
    return "the answer is larger than " + QByteArray::number(maxBytes_) + " bytes" +
           (decompressed ? " once decompressed" : "");
  }

  long long SentBytes() const {
    curl_off_t received = 0;
    curl_easy_getinfo(easy_, CURLINFO_SIZE_DOWNLOAD_T, &received);
    return received;
  }

  void ReportProgress() {
    if (!progressed_ || !host_.progress) return;
    progressed_ = false;
    curl_off_t total = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    host_.progress(host_.context, SentBytes(), total);
  }

  // libcurl has ended the hop.
  void Done(CURLcode result) {
    if (redirect_) return Redirect(*redirect_);
    if (failure_) return Finish(failure_->first, failure_->second);
    if (result != CURLE_OK) return Failed(result);
    if (decoder_ && !decoder_->Ended() && !decoder_->Empty()) return Finish(kFetchFailed, Corrupt());
    const QPointer<OrvalisFetch> self(this);
    progressed_ = true;
    ReportProgress();
    if (!self) return;
    const QByteArray body = std::exchange(body_, {});
    Finish(kFetchOk, {}, body, head_->Header("content-type"));
  }

  // libcurl's own failure, in the words of this library where it has them.
  void Failed(CURLcode result) {
    QByteArray reason = errors_[0] ? QByteArray(errors_).trimmed() : QByteArray(curl_easy_strerror(result));
    const bool headStarted = head_->Status() != 0;
    switch (result) {
      case CURLE_COULDNT_RESOLVE_HOST: return Finish(kFetchHostNotFound, reason);
      case CURLE_PARTIAL_FILE: return Finish(kFetchFailed, kCutShort);
      // libcurl holds each header line to a bound of its own, past ours.
      case CURLE_OUT_OF_MEMORY:
        if (!headJudged_) return Finish(kFetchFailed, AnswerHead::TooLargeReason());
        break;
      case CURLE_UNSUPPORTED_PROTOCOL:
      case CURLE_WEIRD_SERVER_REPLY:
        if (!headStarted && TunnelOpen()) return Finish(kFetchFailed, "the server's answer is not HTTP");
        break;
      default: break;
    }
    if (!proxy_.isEmpty() && !TunnelOpen()) reason = "the proxy " + proxy_ + " did not open the connection: " + reason;
    Finish(kFetchFailed, reason);
  }

  // Whether the connection reached the server, through any proxy.
  bool TunnelOpen() const {
    if (proxy_.isEmpty()) return true;
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_HTTP_CONNECTCODE, &code);
    return code >= kFirstTunnelSuccess && code < kPastTunnelSuccess;
  }

  void Redirect(const QByteArray& location) {
    if (location.isEmpty()) return Finish(kFetchFailed, "redirected without giving an address");
    const QUrl target = url_.resolved(QUrl(QString::fromUtf8(location), QUrl::StrictMode));
    if (++redirects_ > kNetworkMaxRedirects)
      return Finish(kFetchTooManyRedirects,
                    "too many redirects (more than " + QByteArray::number(kNetworkMaxRedirects) + ")");
    if (const QByteArray fault = FaultOf(target); !fault.isEmpty()) {
      const QByteArray named = target.isValid() ? Quoted(target) : '"' + location + '"';
      return Finish(kFetchRedirectRefused, "redirected to " + named + ", which " + fault);
    }
    try {
      Get(target);
    } catch (const std::exception& failure) {
      Finish(kFetchFailed, failure.what());
    }
  }

  void TimerFired() {
    if (pending_) return Finish(pending_->first, pending_->second);
    TimeLimitReached();
  }

  // An outcome known at once still reaches the host from the event loop, by
  // the fetch's own timer, which needs nothing more to be made.
  void FinishLater(int failure, const QByteArray& reason) {
    pending_.emplace(failure, reason);
    timer_.start(0);
  }

  // Ends the transfer under way and lets go of its sockets.
  void DropTransfer() {
    if (easy_) {
      curl_multi_remove_handle(multi_, easy_);
      curl_easy_cleanup(std::exchange(easy_, nullptr));
    }
    if (multi_) curl_multi_cleanup(std::exchange(multi_, nullptr));
    for (auto& [socket, watch] : watches_) {
      Retire(watch.read);
      Retire(watch.write);
    }
    watches_.clear();
    curlTimer_.stop();
  }

  // Ends the fetch: the host hears of it once, last, and the fetch goes.
  void Finish(int failure, const QByteArray& reason, const QByteArray& body = {}, const QByteArray& contentType = {}) {
    if (finished_) return;
    finished_ = true;
    timer_.stop();
    DropTransfer();
    deleteLater();
    if (failure != kFetchOk)
      qCDebug(lcNetwork, "Fetch failed (%d): %s", failure, qUtf8Printable(PrintableText(QString::fromUtf8(reason))));
    host_.finished(host_.context, failure, reason.constData(), body.constData(), body.size(), contentType.constData());
  }

  OrvalisFetchHost host_;
  int timeLimitMs_;
  long long maxBytes_;
  QUrl url_;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  std::map<curl_socket_t, Watch> watches_;
  QTimer curlTimer_;  // libcurl's own time-outs
  QTimer timer_;      // the fetch's time limit, or an outcome known at once
  char errors_[CURL_ERROR_SIZE] = {};
  QByteArray proxy_;
  std::optional<AnswerHead> head_;
  std::unique_ptr<ContentDecoder> decoder_;
  bool headJudged_ = false;  // the final head is in and was let by
  std::optional<QByteArray> redirect_;
  std::optional<std::pair<int, QByteArray>> failure_;  // why a callback stopped the hop
  std::optional<std::pair<int, QByteArray>> pending_;  // an outcome known at the start
  QByteArray body_;
  bool progressed_ = false;
  int redirects_ = 0;
  bool finished_ = false;
};

namespace {
// The fetch is made whole before the caller hears of it; only a fetch that
// cannot even be made (no memory for it) gives null besides bad arguments.
OrvalisFetch* Start(const char* url, int timeLimitMs, long long maxBytes, const OrvalisFetchHost* host) {
  if (!host || !host->finished || timeLimitMs <= 0 || maxBytes <= 0) return nullptr;
  try {
    auto fetch = std::make_unique<OrvalisFetch>(*host, timeLimitMs, maxBytes);
    fetch->Begin(QByteArray(url ? url : ""));
    return fetch.release();
  } catch (...) {
    return nullptr;
  }
}

void Cancel(OrvalisFetch* fetch) { delete fetch; }

void ExpireTimeLimits() {
  for (OrvalisFetch* fetch : std::vector<OrvalisFetch*>(Running())) fetch->TimeLimitReached();
}

const OrvalisNetworkInterface kInterface = {ORVALIS_NETWORK_INTERFACE_VERSION, &Start, &Cancel, &ExpireTimeLimits};
}  // namespace

extern "C" __attribute__((visibility("default"))) const OrvalisNetworkInterface* OrvalisNetworkEntry(void) {
  return &kInterface;
}
