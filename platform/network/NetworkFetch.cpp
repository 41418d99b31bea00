// The program's network library: the one place that uses Qt Network. It is a
// library of its own so that nothing maps the network classes until the first
// web page or https: feed is fetched.
//
// It speaks HTTP/1.1 over a TLS socket itself, one connection per hop, rather
// than through Qt's access manager: that one keeps a server's headers without
// any bound until they end, so a server could swell the program with headers
// that never do. Here every byte of an answer is counted as it arrives, the
// headers against kNetworkMaxHeaderBytes and the body against the caller's
// size limit, and the socket takes no more from the system than one read.
//
// Redirections are followed one request per hop: each target is checked before
// it is asked for, the hops are counted, and a redirection's own body is never
// read.
//
// Each hop goes through the proxy the user's settings name for its address,
// as Qt's system configuration reads them (https_proxy or HTTPS_PROXY for an
// https: address, else http_proxy; no_proxy for the hosts reached directly),
// through a CONNECT tunnel, the certificate still verified for the host
// itself. Answers may come compressed with gzip or deflate, as the request
// allows.
#include "platform/network/NetworkFetch.h"

#include <QNetworkProxyFactory>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/network/HttpAnswer.h"
#include "platform/network/NetworkLogging.h"

namespace {
constexpr int kMillisecondsPerSecond = 1000;
constexpr quint16 kHttpsPort = 443;
// What the socket may hold before the fetch has looked at it.
constexpr qint64 kSocketBuffer = 64 * 1024;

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

// The request of one hop: the whole answer is asked for as it is, on a
// connection that ends with it.
QByteArray RequestFor(const QUrl& url) {
  QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) target = "/";
  if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
  QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
  if (host.contains(':')) host = '[' + host + ']';
  if (url.port() != -1) host += ':' + QByteArray::number(url.port());
  return "GET " + target + " HTTP/1.1\r\nHost: " + host +
         "\r\nUser-Agent: Orvalis\r\nAccept-Encoding: gzip, deflate\r\nConnection: close\r\n\r\n";
}

// The proxy the user's settings name for `url`, one that can tunnel a TLS
// connection; none when they name no such proxy.
QNetworkProxy ProxyFor(const QUrl& url) {
  for (const QNetworkProxy& proxy : QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url)))
    if (proxy.type() == QNetworkProxy::NoProxy || proxy.capabilities().testFlag(QNetworkProxy::TunnelingCapability))
      return proxy;
  return QNetworkProxy::NoProxy;
}

QByteArray ProxyName(const QNetworkProxy& proxy) {
  return proxy.hostName().toUtf8() + ':' + QByteArray::number(proxy.port());
}
}  // namespace

struct OrvalisFetch : QObject {
  OrvalisFetch(const OrvalisFetchHost& host, int timeLimitMs, long long maxBytes)
      : host_(host), timeLimitMs_(timeLimitMs), maxBytes_(maxBytes) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);  // a time limit never ends a fetch early
    connect(&timer_, &QTimer::timeout, this, [this] { TimerFired(); });
  }

  ~OrvalisFetch() override {
    DropSocket();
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
      starting_ = true;
      Get(url);
      starting_ = false;
      if (pending_) return;  // the connection failed at once
      timer_.start(timeLimitMs_);
      Running().push_back(this);
    } catch (const std::exception& failure) {
      starting_ = false;
      FinishLater(kFetchFailed, failure.what());
    }
  }

  void TimeLimitReached() {
    Finish(kFetchTimeout, "no answer within " + Number(double(timeLimitMs_) / kMillisecondsPerSecond) + " seconds");
  }

private:
  // One hop: a new connection, its certificate verified for the host.
  void Get(const QUrl& url) {
    DropSocket();
    url_ = url;
    answer_.emplace(maxBytes_);
    socket_ = new QSslSocket(this);
    socket_->setReadBufferSize(kSocketBuffer);
    socket_->setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket_->setProxy(ProxyFor(url));
    tunnelOpen_ = false;
    connect(socket_, &QSslSocket::connected, this, [this] { tunnelOpen_ = true; });
    connect(socket_, &QSslSocket::encrypted, this, [this] { socket_->write(RequestFor(url_)); });
    connect(socket_, &QSslSocket::readyRead, this, [this] { Read(); });
    connect(socket_, &QSslSocket::disconnected, this, [this] { Closed(); });
    connect(socket_, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) { Failed(error); });
    socket_->connectToHostEncrypted(url.host(QUrl::FullyEncoded), quint16(url.port(kHttpsPort)));
  }

  // Reads what the connection holds; a redirection's new connection or the
  // end of the fetch stops the loop.
  void Read() {
    for (QSslSocket* hop = socket_; hop && hop == socket_ && hop->bytesAvailable() > 0;) {
      HttpAnswer::Step step = answer_->Take(hop->read(kSocketBuffer));
      if (step == HttpAnswer::Step::Head) step = HeadRead();
      Went(step);
    }
  }

  // The status and headers are in: a redirection is followed at once, before
  // anything of its body is read; an answer that is not a success ends the
  // fetch; else the body is read on.
  HttpAnswer::Step HeadRead() {
    const int status = answer_->Status();
    if (HttpAnswer::IsRedirect(status)) {
      Redirect(answer_->Header("location"));
      return HttpAnswer::Step::More;
    }
    if (!HttpAnswer::IsSuccess(status)) {
      Finish(kFetchFailed, "the server answered " + QByteArray::number(status) + ' ' + answer_->ReasonPhrase());
      return HttpAnswer::Step::More;
    }
    return answer_->ReadBody();
  }

  void Went(HttpAnswer::Step step) {
    switch (step) {
      case HttpAnswer::Step::Failed: return Finish(answer_->FailureKind(), answer_->Failure());
      case HttpAnswer::Step::Body: return ReportProgress();
      case HttpAnswer::Step::Done: ReportProgress(); return Deliver();
      default: return;
    }
  }

  void ReportProgress() {
    if (host_.progress) host_.progress(host_.context, answer_->Received(), answer_->AnnouncedLength());
  }

  void Deliver() {
    const QByteArray body = answer_->Body(), contentType = answer_->Header("content-type");
    Finish(kFetchOk, {}, body, contentType);
  }

  // The server closed the connection: the end of a body that runs to it, else
  // an answer cut short.
  void Closed() {
    Read();
    if (!answer_ || finished_) return;
    Went(answer_->Ended());
  }

  // A failure before the connection is open through a proxy is the proxy's,
  // and says which proxy it was.
  void Failed(QAbstractSocket::SocketError error) {
    if (error == QAbstractSocket::RemoteHostClosedError) return;  // the disconnection tells
    QByteArray reason = socket_->errorString().toUtf8();
    const QNetworkProxy proxy = socket_->proxy();
    if (!tunnelOpen_ && proxy.type() != QNetworkProxy::NoProxy)
      reason = "the proxy " + ProxyName(proxy) + " did not open the connection: " + reason;
    Finish(error == QAbstractSocket::HostNotFoundError ? kFetchHostNotFound : kFetchFailed, reason);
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
    Get(target);
  }

  void TimerFired() {
    if (pending_) return Finish(pending_->first, pending_->second);
    TimeLimitReached();
  }

  // An outcome known at once still reaches the host from the event loop, by
  // the fetch's own timer, which needs nothing more to be made.
  void FinishLater(int failure, const QByteArray& reason) {
    pending_ = {failure, reason};
    timer_.start(0);
  }

  // Detaches from the connection under way and ends it.
  void DropSocket() {
    if (!socket_) return;
    disconnect(socket_, nullptr, this, nullptr);
    socket_->abort();
    std::exchange(socket_, nullptr)->deleteLater();
  }

  // Ends the fetch: the host hears of it once, last, and the fetch goes. A
  // connection can fail while it is being opened, still within the caller's
  // start: that outcome too reaches the host later.
  void Finish(int failure, const QByteArray& reason, const QByteArray& body = {}, const QByteArray& contentType = {}) {
    if (starting_) {
      DropSocket();
      return FinishLater(failure, reason);
    }
    if (finished_) return;
    finished_ = true;
    timer_.stop();
    DropSocket();
    deleteLater();
    if (failure != kFetchOk) qCDebug(lcNetwork, "Fetch failed (%d): %s", failure, reason.constData());
    host_.finished(host_.context, failure, reason.constData(), body.constData(), body.size(), contentType.constData());
  }

  OrvalisFetchHost host_;
  int timeLimitMs_;
  long long maxBytes_;
  QUrl url_;
  QSslSocket* socket_ = nullptr;
  std::optional<HttpAnswer> answer_;
  QTimer timer_;
  std::optional<std::pair<int, QByteArray>> pending_;
  int redirects_ = 0;
  bool starting_ = false;    // within Begin, on the caller's stack
  bool tunnelOpen_ = false;  // the hop's connection is open, through any proxy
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
