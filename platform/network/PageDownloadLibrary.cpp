// The program's network library: the one place that uses Qt Network, loaded
// when a page is first fetched from the web.
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include "platform/PageDownload.h"

namespace {
// One manager serves every download of the run; it is made at the first one.
QNetworkAccessManager& Network() {
  static QPointer<QNetworkAccessManager> manager;
  if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
  return *manager;
}

// "text/html; charset=utf-8" as sent; the fetcher reads the type out of it.
QString ContentTypeOf(const QNetworkReply& reply) {
  return reply.header(QNetworkRequest::ContentTypeHeader).toString();
}
}  // namespace

struct PageDownload::Download {
  QPointer<QNetworkReply> reply;
};

namespace {
PageDownload::Download* Start(const QUrl& url, int maxRedirects, PageDownload::Handlers handlers) {
  QNetworkRequest get(url);
  get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  get.setMaximumRedirectsAllowed(maxRedirects);
  QNetworkReply* reply = Network().get(get);
  if (handlers.Progress) QObject::connect(reply, &QNetworkReply::downloadProgress, reply, handlers.Progress);
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, finished = std::move(handlers.Finished)] {
    PageDownload::Outcome outcome;
    if (reply->error() != QNetworkReply::NoError) {
      outcome.Failed = true;
      outcome.Reason = reply->errorString();
    } else {
      outcome.Body = reply->readAll();
      outcome.ContentType = ContentTypeOf(*reply);
    }
    finished(outcome);
  });
  return new PageDownload::Download{reply};
}

// Pages are fetched rarely, one at a time: no connection is kept open after
// one, so none outlives the application either.
void Release(PageDownload::Download* download) {
  if (!download) return;
  if (QNetworkReply* reply = download->reply) {
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    if (reply->isRunning()) reply->abort();
    reply->deleteLater();
    Network().clearConnectionCache();
  }
  delete download;
}

const PageDownload::Interface kInterface = {PageDownload::kInterfaceVersion, &Start, &Release};
}  // namespace

extern "C" __attribute__((visibility("default"))) const PageDownload::Interface* OrvalisPageDownloadEntry() {
  return &kInterface;
}
