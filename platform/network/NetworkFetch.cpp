// The program's network library: the one place that uses Qt Network. It is a
// library of its own so that nothing maps the network classes until the first
// web page or https: feed is fetched.
//
// Redirections are followed here, one request per hop, rather than by Qt's
// redirect policies: each target is checked before it is asked for, the hops
// are counted, and no hop's reply is lost on the way.
#include "platform/network/NetworkFetch.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace {
constexpr int kMillisecondsPerSecond = 1000;

// One manager serves every fetch of the run; it is made at the first one and
// goes with the application.
QPointer<QNetworkAccessManager>& MadeManager() {
  static QPointer<QNetworkAccessManager> manager;
  return manager;
}

QNetworkAccessManager& Manager() {
  if (!MadeManager()) MadeManager() = new QNetworkAccessManager(QCoreApplication::instance());
  return *MadeManager();
}

// The fetches under way, for the connection cache and the tests' time seam.
std::vector<OrvalisFetch*>& Running() {
  static std::vector<OrvalisFetch*> running;
  return running;
}

// Fetches are rare and short: no connection is kept open once none is under
// way, so none outlives the application either. Left to the event loop, so
// that it never happens inside a reply's own signal.
void ForgetConnectionsWhenIdle() {
  QNetworkAccessManager* manager = MadeManager();
  if (!manager) return;
  QTimer::singleShot(0, manager, [manager] {
    if (Running().empty()) manager->clearConnectionCache();
  });
}

QByteArray Quoted(const QUrl& url) { return '"' + url.toDisplayString().toUtf8() + '"'; }

// What is wrong with `url` as an address to fetch; empty when it is one.
QByteArray FaultOf(const QUrl& url) {
  if (!url.isValid()) return "is not a valid address";
  if (url.scheme() != u"https") return "is not an https: address";
  if (url.host().isEmpty()) return "is not a complete https: address (it names no host)";
  return {};
}

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool IsSuccess(int status) { return status >= 200 && status < 300; }

QByteArray Number(double value) { return QByteArray::number(value, 'g', 6); }
}  // namespace

struct OrvalisFetch : QObject {
  // `address` as the caller gave it, which a refusal quotes.
  OrvalisFetch(const QByteArray& address, int timeLimitMs, long long maxBytes, const OrvalisFetchHost& host)
      : host_(host), timeLimitMs_(timeLimitMs), maxBytes_(maxBytes) {
    Running().push_back(this);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { TimeLimitReached(); });
    timer_.start(timeLimitMs_);
    const QUrl url(QString::fromUtf8(address), QUrl::StrictMode);
    if (const QByteArray fault = FaultOf(url); !fault.isEmpty())
      QTimer::singleShot(0, this,
                         [this, refusal = '"' + address + "\" " + fault] { Finish(kFetchAddressRefused, refusal); });
    else Get(url);
  }

  ~OrvalisFetch() override {
    Stop();
    if (reply_) reply_->deleteLater();
    Running().erase(std::remove(Running().begin(), Running().end(), this), Running().end());
    ForgetConnectionsWhenIdle();
  }

  void TimeLimitReached() {
    Finish(kFetchTimeout, "no answer within " + Number(double(timeLimitMs_) / kMillisecondsPerSecond) + " seconds");
  }

private:
  // One hop: a GET that Qt neither redirects nor lets skip the certificate check.
  void Get(const QUrl& url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration tls = request.sslConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    reply_ = Manager().get(request);
    connect(reply_, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64 total) { Progress(received, total); });
    connect(reply_, &QNetworkReply::finished, this, [this] { HopFinished(); });
  }

  int Status() const { return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

  void Progress(qint64 received, qint64 total) {
    if (received > maxBytes_ || total > maxBytes_) return TooLarge();
    if (host_.progress && !IsRedirect(Status())) host_.progress(host_.context, received, total);
  }

  void HopFinished() {
    const int status = Status();
    if (IsRedirect(status)) return Redirect(reply_->url(), reply_->rawHeader("Location"));
    if (reply_->error() == QNetworkReply::HostNotFoundError)
      return Finish(kFetchHostNotFound, reply_->errorString().toUtf8());
    if (reply_->error() != QNetworkReply::NoError) return Finish(kFetchFailed, reply_->errorString().toUtf8());
    if (!IsSuccess(status))
      return Finish(kFetchFailed, "the server answered " + QByteArray::number(status) + ' ' +
                                      reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    const QByteArray body = reply_->read(maxBytes_ + 1);
    if (body.size() > maxBytes_) return TooLarge();
    Finish(kFetchOk, {}, body, reply_->header(QNetworkRequest::ContentTypeHeader).toString().toUtf8());
  }

  void Redirect(const QUrl& from, const QByteArray& location) {
    if (location.isEmpty()) return Finish(kFetchFailed, "redirected without giving an address");
    const QUrl target = from.resolved(QUrl(QString::fromUtf8(location), QUrl::StrictMode));
    if (++redirects_ > kNetworkMaxRedirects)
      return Finish(kFetchTooManyRedirects,
                    "too many redirects (more than " + QByteArray::number(kNetworkMaxRedirects) + ")");
    if (const QByteArray fault = FaultOf(target); !fault.isEmpty()) {
      const QByteArray named = target.isValid() ? Quoted(target) : '"' + location + '"';
      return Finish(kFetchRedirectRefused, "redirected to " + named + ", which " + fault);
    }
    Stop();
    std::exchange(reply_, nullptr)->deleteLater();
    Get(target);
  }

  void TooLarge() { Finish(kFetchTooLarge, "the answer is larger than " + QByteArray::number(maxBytes_) + " bytes"); }

  // Detaches from the reply under way and ends it.
  void Stop() {
    if (!reply_) return;
    disconnect(reply_, nullptr, this, nullptr);
    if (reply_->isRunning()) reply_->abort();
  }

  // Ends the fetch: the host hears of it once, last, and the fetch goes.
  void Finish(int failure, const QByteArray& reason, const QByteArray& body = {}, const QByteArray& contentType = {}) {
    if (finished_) return;
    finished_ = true;
    timer_.stop();
    Stop();
    deleteLater();
    host_.finished(host_.context, failure, reason.constData(), body.constData(), body.size(), contentType.constData());
  }

  OrvalisFetchHost host_;
  int timeLimitMs_;
  long long maxBytes_;
  QNetworkReply* reply_ = nullptr;
  QTimer timer_;
  int redirects_ = 0;
  bool finished_ = false;
};

namespace {
OrvalisFetch* Start(const char* url, int timeLimitMs, long long maxBytes, const OrvalisFetchHost* host) {
  if (!host || !host->finished || timeLimitMs <= 0 || maxBytes <= 0) return nullptr;
  try {
    return new OrvalisFetch(QByteArray(url ? url : ""), timeLimitMs, maxBytes, *host);
  } catch (const std::exception&) {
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
