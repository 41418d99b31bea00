#include "support/LoopbackServer.h"

#include <QDir>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryFile>
#include <stdexcept>

namespace {
// Test-only keys: self-signed certificates for 127.0.0.1, valid 2000-2100,
// trusted by nothing but a test process that asks for it.
const char kTrustedCertificate[] = R"(
-----BEGIN CERTIFICATE-----
MIIBXDCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABF5WthG1/6KNvyl4
LXXqGaN7zE9XuEjDNnaNHdGK9dpfW/EOxC4nsxBH3v65wUqobBVf9V3QV98NeegM
Bl3bm9GjQzBBMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAdBgNV
HQ4EFgQU9xu2Qed7kifkLuv/gjI4Beg+mHswCgYIKoZIzj0EAwIDSAAwRQIgShdH
L4pNG2KQ0JMtmXlyIsQ0AuO/o0QPF+MdiKC5WCICIQDcvGHKb182ck3t07neLYDo
3xB1O7Fq5/3NDQdebQbqWQ==
-----END CERTIFICATE-----)";
const char kTrustedKey[] = R"(
-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgxFoLpasDFLax0FSL
y76VtOkKUKXl28phCkgl1Lp04fmhRANCAAReVrYRtf+ijb8peC116hmje8xPV7hI
wzZ2jR3RivXaX1vxDsQuJ7MQR97+ucFKqGwVX/Vd0FffDXnoDAZd25vR
-----END PRIVATE KEY-----)";
const char kUntrustedCertificate[] = R"(
-----BEGIN CERTIFICATE-----
MIIBWzCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABG4nAeqhcTN8Os2U
M03nSd0D0C1/MDBOmEM5FZvGcRW+7x+3w2z7sb58Q8ey/r1NPiNO8k0zI9CtTlUY
ZWe7iPWjQzBBMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAdBgNV
HQ4EFgQUFrNcQOl0YgxSwmiI3mMamBDFtmowCgYIKoZIzj0EAwIDRwAwRAIgE9sV
LEOZTDcWJ6GUQbp2V2g+lZxhso3tMeRDsILThroCIEHg3RHxNx2w9+vkFyHSXJv6
LseOzzYuF68M+TicdRek
-----END CERTIFICATE-----)";
const char kUntrustedKey[] = R"(
-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgFi50ZgX+K0jhhOtb
r+GqcjQtQvfMVKx5YbROzUyHRGqhRANCAARuJwHqoXEzfDrNlDNN50ndA9AtfzAw
TphDORWbxnEVvu8ft8Ns+7G+fEPHsv69TT4jTvJNMyPQrU5VGGVnu4j1
-----END PRIVATE KEY-----)";

constexpr int kHeaderEnd = 4;  // "\r\n\r\n"
// What an endless answer keeps queued: enough to keep the client busy, little
// enough that the server itself never swells.
constexpr qint64 kEndlessQueue = 256 * 1024;

// "GET /feed HTTP/1.1" gives "/feed".
QByteArray PathOf(const QByteArray& request) { return request.left(request.indexOf("\r\n")).split(' ').value(1); }
}  // namespace

LoopbackServer::LoopbackServer(Answering answering, Certificate certificate)
    : answering_(std::move(answering)), certificate_(certificate) {
  listen(QHostAddress::LocalHost);
}

String LoopbackServer::Url(const QByteArray& path) const {
  return "https://127.0.0.1:" + String::number(serverPort()) + String::fromUtf8(path);
}

// The connections still open end while the server their handlers count on is
// whole.
LoopbackServer::~LoopbackServer() {
  for (QSslSocket* socket : findChildren<QSslSocket*>(Qt::FindDirectChildrenOnly)) {
    socket->disconnect();
    delete socket;
  }
}

void LoopbackServer::KeepSending(const QByteArray& piece) {
  keepOpen_ = true;
  piece_ = piece;
}

void LoopbackServer::incomingConnection(qintptr descriptor) {
  auto* socket = new QSslSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) return socket->deleteLater();
  ++openConnections_;
  const bool trusted = certificate_ == Certificate::Trusted;
  socket->setLocalCertificate(QSslCertificate(trusted ? kTrustedCertificate : kUntrustedCertificate));
  socket->setPrivateKey(QSslKey(trusted ? kTrustedKey : kUntrustedKey, QSsl::Ec));
  auto request = std::make_shared<QByteArray>();
  auto answered = std::make_shared<bool>(false);  // the endless part follows the answer
  connect(socket, &QSslSocket::readyRead, socket, [this, socket, request, answered] {
    request->append(socket->readAll());
    const qsizetype end = request->indexOf("\r\n\r\n");
    if (end < 0) return;
    lastRequestHead_ = request->left(end + kHeaderEnd);
    const QByteArray path = PathOf(lastRequestHead_);
    request->clear();
    requests_.push_back(path);
    const QByteArray answer = answering_(path);
    if (answer.isEmpty()) return;
    socket->write(answer);
    if (!keepOpen_) return socket->disconnectFromHost();
    *answered = true;
    SendMore(socket);
  });
  connect(socket, &QSslSocket::encryptedBytesWritten, socket, [this, socket, answered] {
    if (*answered && socket->state() == QAbstractSocket::ConnectedState) SendMore(socket);
  });
  connect(socket, &QSslSocket::disconnected, socket, [this, socket] {
    --openConnections_;
    socket->deleteLater();
  });
  socket->startServerEncryption();
}

void LoopbackServer::SendMore(QSslSocket* socket) {
  if (piece_.isEmpty()) return;
  while (socket->encryptedBytesToWrite() + socket->bytesToWrite() < kEndlessQueue) socket->write(piece_);
}

// The network library trusts the authorities of the file that SSL_CERT_FILE
// names, as OpenSSL's programs do; the file lives as long as the process.
void TrustInTheNetworkLibrary() {
  static QTemporaryFile authorities(QDir::tempPath() + "/orvalis-loopback-XXXXXX.pem");
  if (authorities.isOpen()) return;
  if (!authorities.open() || authorities.write(kTrustedCertificate) != qint64(sizeof kTrustedCertificate - 1) ||
      !authorities.flush())
    throw std::runtime_error("the loopback certificate could not be written for the network library");
  qputenv("SSL_CERT_FILE", QFile::encodeName(authorities.fileName()));
}

void TrustLoopbackCertificate() {
  TrustInTheNetworkLibrary();
  QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
  const QSslCertificate certificate(kTrustedCertificate);
  if (trust.caCertificates().contains(certificate)) return;
  trust.addCaCertificate(certificate);
  QSslConfiguration::setDefaultConfiguration(trust);
}

QByteArray AnswerBytes(const QByteArray& status, const QByteArray& body, const QByteArray& contentType, bool length) {
  QByteArray answer = "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Type: " + contentType + "\r\n";
  if (length) answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  return answer + "\r\n" + body;
}

QByteArray RedirectTo(const QByteArray& location, const QByteArray& status, const QByteArray& body) {
  return "HTTP/1.1 " + status + "\r\nConnection: close\r\nLocation: " + location +
         "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}
