#pragma once
// A web server of the test's own on this machine's loopback address, speaking
// TLS with a test-only certificate made for 127.0.0.1. The program verifies
// every server's certificate; a test makes its process trust this one with
// TrustLoopbackCertificate(), through Qt's own process-wide trust list and the
// authorities file the network library reads (SSL_CERT_FILE). A server made with an untrusted certificate stands for
// a server the program must refuse.
#include <QByteArray>
#include <QTcpServer>
#include <functional>
#include <vector>

#include "platform/String.h"

class LoopbackServer : public QTcpServer {
public:
  // The whole HTTP answer to a request for `path` (from the first "/"); empty
  // to stay silent after the TLS handshake.
  using Answering = std::function<QByteArray(const QByteArray& path)>;
  enum class Certificate { Trusted, Untrusted };

  explicit LoopbackServer(Answering answering, Certificate certificate = Certificate::Trusted);
  ~LoopbackServer() override;

  // "https://127.0.0.1:<port><path>"
  String Url(const QByteArray& path) const;
  // The paths asked for so far, in order.
  const std::vector<QByteArray>& Requests() const { return requests_; }
  // The whole head of the last request.
  const QByteArray& LastRequestHead() const { return lastRequestHead_; }
  // After each answer, the connection stays open and `piece` is sent again
  // and again for as long as the client listens: a server whose headers or
  // body never end. An empty piece only keeps the connection open.
  void KeepSending(const QByteArray& piece);
  // The connections the client has not closed yet.
  int OpenConnections() const { return openConnections_; }

protected:
  void incomingConnection(qintptr descriptor) override;

private:
  void SendMore(class QSslSocket* socket);

  Answering answering_;
  Certificate certificate_;
  std::vector<QByteArray> requests_;
  QByteArray lastRequestHead_;
  bool keepOpen_ = false;
  QByteArray piece_;
  int openConnections_ = 0;
};

// Makes the process trust the loopback server's test certificate.
void TrustLoopbackCertificate();

// An HTTP/1.1 answer that closes the connection after it; with `length` false
// the body ends with the connection, and no Content-Length announces it.
QByteArray AnswerBytes(const QByteArray& status, const QByteArray& body, const QByteArray& contentType = "text/plain",
                       bool length = true);
// A redirection to `location` ("302 Found" unless `status` says otherwise),
// with `body` as its own body.
QByteArray RedirectTo(const QByteArray& location, const QByteArray& status = "302 Found", const QByteArray& body = {});
