// The framework's network library: fetches one https: address with Qt Network
// on the event loop, with the certificate checked, within a time limit and a
// size limit, following redirections only to https: addresses. It is a library
// of its own so that nothing loads Qt Network until an https: feed is fetched.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <exception>

#include "update/framework/UpdaterInterface.h"

namespace {
// Given to Qt as the redirection cap; a longer chain ends in Qt's own reply error, which Finish
// reports as kFetchFailed.
constexpr int kMaxRedirections = 5;

// A null `error` is ignored; snprintf cuts the message to fit the fixed buffer and always ends it
// with NUL.
void SetError(OrvalisUpdaterError* error, int code, const char* message) {
  if (!error) return;
  error->code = code;
  std::snprintf(error->message, sizeof error->message, "%s", message);
}

// Created on the first fetch and never deleted, so it outlives every reply it hands out.
QNetworkAccessManager& Manager() {
  static QNetworkAccessManager* manager = new QNetworkAccessManager;  // lives for the run
  return *manager;
}

bool IsHttps(const QUrl& url) { return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty(); }
}  // namespace

struct OrvalisFetch : QObject {
  OrvalisFetch(const QUrl& url, int timeoutMs, long long maxBytes, const OrvalisFetchHost& host)
      : host_(host), maxBytes_(maxBytes) {
    QNetworkRequest request(url);
    // Each redirection waits until redirectAllowed is emitted, which the handler below does only
    // for an https: target with a host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirections);
    reply_ = Manager().get(request);
    // Owned by the fetch, so deleting the fetch also deletes the reply.
    reply_->setParent(this);
    connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& target) {
      if (IsHttps(target)) emit reply_->redirectAllowed();
      else Stop(kFetchRefused, "redirected to " + target.toString().toUtf8());
    });
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
      // A declared length over the limit stops the fetch before the body arrives; a received count
      // over it stops the fetch partway.
      if (received > maxBytes_ || total > maxBytes_) Stop(kFetchTooLarge, "more than the feed's size limit");
    });
    connect(reply_, &QNetworkReply::finished, this, [this] { Finish(); });
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Stop(kFetchTimeout, "no answer in time"); });
    timer_.start(timeoutMs);
  }

  // Ends the fetch with our own reason; the reply then finishes as aborted.
  void Stop(int failure, const QByteArray& why) {
    // The first reason wins; a timeout firing after a size stop does not replace it.
    if (failure_ != kFetchOk) return;
    failure_ = failure;
    why_ = why;
    reply_->abort();
  }

  void Finish() {
    // Cancel sets done_ before deleting, so nothing reaches the host after a cancel, and the host
    // is never called twice.
    if (done_) return;
    done_ = true;
    timer_.stop();
    const QByteArray body =
        failure_ == kFetchOk && reply_->error() == QNetworkReply::NoError ? reply_->read(maxBytes_ + 1) : QByteArray();
    if (failure_ == kFetchOk && reply_->error() != QNetworkReply::NoError) {
      // Only a reply error without a reason of our own is mapped; an abort from Stop keeps Stop's
      // reason.
      failure_ = reply_->error() == QNetworkReply::HostNotFoundError ? kFetchHostNotFound : kFetchFailed;
      why_ = reply_->errorString().toUtf8();
    }
    if (failure_ == kFetchOk && body.size() > maxBytes_) failure_ = kFetchTooLarge;
    deleteLater();
    host_.finished(host_.context, body.constData(), body.size(), failure_, why_.constData());
  }

  OrvalisFetchHost host_;
  long long maxBytes_;
  QNetworkReply* reply_ = nullptr;
  QTimer timer_;
  int failure_ = kFetchOk;
  QByteArray why_;
  bool done_ = false;
};

namespace {
OrvalisFetch* Start(const char* address, int timeoutMs, long long maxBytes, const OrvalisFetchHost* host,
                    OrvalisUpdaterError* error) {
  try {
    const QUrl url(QString::fromUtf8(address ? address : ""));
    // A null address becomes empty and fails the https: check, as does a missing host or callback.
    if (!host || !host->finished || !IsHttps(url)) {
      SetError(error, kFetchRefused, "only https: addresses are fetched");
      return nullptr;
    }
    return new OrvalisFetch(url, timeoutMs, maxBytes, *host);
  } catch (const std::exception& failure) {
    SetError(error, kFetchFailed, failure.what());
  } catch (...) {
    SetError(error, kFetchFailed, "unknown failure of the fetch");
  }
  return nullptr;
}

void Cancel(OrvalisFetch* fetch) {
  if (!fetch) return;
  fetch->done_ = true;
  delete fetch;
}

const OrvalisNetworkInterface kInterface = {ORVALIS_UPDATER_INTERFACE_VERSION, &Start, &Cancel};
}  // namespace

// Exported under its C name with default visibility, so the loader can find it by symbol.
extern "C" __attribute__((visibility("default"))) const OrvalisNetworkInterface* OrvalisNetworkEntry(void) {
  return &kInterface;
}
