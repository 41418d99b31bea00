#include "support/ConnectProxy.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QMap>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <memory>

namespace {
constexpr char kHeadEnd[] = "\r\n\r\n";
constexpr char kRealm[] = "loopback";
constexpr char kNonce[] = "5f2b1c0d9e8a7b6c";

QByteArray Md5(const QByteArray& text) { return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex(); }

// The value of `name` in a request's head; empty when absent.
QByteArray HeaderOf(const QByteArray& head, const QByteArray& name) {
  for (const QByteArray& line : head.split('\n')) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == name) return line.mid(colon + 1).trimmed();
  }
  return {};
}

// `key=value, key="value"` as a Digest answer gives them.
QMap<QByteArray, QByteArray> DigestFields(const QByteArray& text) {
  QMap<QByteArray, QByteArray> fields;
  qsizetype at = 0;
  while (at < text.size()) {
    const qsizetype equals = text.indexOf('=', at);
    if (equals < 0) break;
    const QByteArray key = text.mid(at, equals - at).trimmed().toLower();
    qsizetype end;
    QByteArray value;
    if (text.mid(equals + 1, 1) == "\"") {
      end = text.indexOf('"', equals + 2);
      if (end < 0) break;
      value = text.mid(equals + 2, end - equals - 2);
      end = text.indexOf(',', end);
    } else {
      end = text.indexOf(',', equals);
      value = text.mid(equals + 1, (end < 0 ? text.size() : end) - equals - 1).trimmed();
    }
    fields.insert(key, value);
    at = end < 0 ? text.size() : end + 1;
  }
  return fields;
}
}  // namespace

ConnectProxy::ConnectProxy(Answer answer, Authentication authentication)
    : answer_(answer), authentication_(authentication) {
  listen(QHostAddress::LocalHost);
}

// The connections still open end while the proxy their handlers count on is
// whole.
ConnectProxy::~ConnectProxy() {
  for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
    for (QTcpSocket* inner : socket->findChildren<QTcpSocket*>()) inner->disconnect();
    socket->disconnect();
    delete socket;
  }
}

QByteArray ConnectProxy::Url() const { return "http://127.0.0.1:" + QByteArray::number(serverPort()); }

void ConnectProxy::incomingConnection(qintptr descriptor) {
  auto* client = new QTcpSocket(this);
  if (!client->setSocketDescriptor(descriptor)) return client->deleteLater();
  connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
  auto pending = std::make_shared<QByteArray>();
  connect(client, &QTcpSocket::readyRead, this, [this, client, pending] {
    pending->append(client->readAll());
    Request(client, *pending);
  });
}

// A whole request: a challenge while its credentials are missing or wrong,
// the connection kept for the next try; else the answer the proxy was made
// with.
void ConnectProxy::Request(QTcpSocket* client, QByteArray& pending) {
  const qsizetype end = pending.indexOf(kHeadEnd);
  if (end < 0) return;
  const QByteArray head = pending.left(end + 2);
  pending.remove(0, end + sizeof kHeadEnd - 1);
  // "CONNECT 127.0.0.1:443 HTTP/1.1"
  const QByteArray target = head.left(head.indexOf("\r\n")).split(' ').value(1);
  const QByteArray authorization = HeaderOf(head, "proxy-authorization");
  authorizations_.push_back(authorization);
  if (authentication_ != Authentication::None && !Authorized(authorization)) {
    client->write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: " + Challenge() +
                  "\r\nContent-Length: 0\r\n\r\n");
    return;
  }
  disconnect(client, &QTcpSocket::readyRead, this, nullptr);
  targets_.push_back(target);
  Answered(client, target);
}

QByteArray ConnectProxy::Challenge() const {
  if (authentication_ == Authentication::Basic) return QByteArray("Basic realm=\"") + kRealm + '"';
  return QByteArray("Digest realm=\"") + kRealm + "\", qop=\"auth\", nonce=\"" + kNonce + "\", algorithm=MD5";
}

bool ConnectProxy::Authorized(const QByteArray& authorization) const {
  const QByteArray user = kUser, password = kPassword;
  if (authentication_ == Authentication::Basic) return authorization == "Basic " + (user + ':' + password).toBase64();
  if (!authorization.startsWith("Digest ")) return false;
  const QMap<QByteArray, QByteArray> field = DigestFields(authorization.mid(7));
  const QByteArray secret = Md5(user + ':' + kRealm + ':' + password);
  const QByteArray request = Md5("CONNECT:" + field.value("uri"));
  const QByteArray expected = Md5(secret + ':' + kNonce + ':' + field.value("nc") + ':' + field.value("cnonce") + ':' +
                                  field.value("qop") + ':' + request);
  return field.value("username") == user && field.value("nonce") == kNonce && field.value("response") == expected;
}

void ConnectProxy::Answered(QTcpSocket* client, const QByteArray& target) {
  switch (answer_) {
    case Answer::Tunnel: return Tunnel(client, target);
    case Answer::Forbidden:
      client->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
      return client->disconnectFromHost();
    case Answer::Close: return client->disconnectFromHost();
  }
}

// Bytes go both ways as they come; either side's end ends the other.
void ConnectProxy::Tunnel(QTcpSocket* client, const QByteArray& target) {
  auto* server = new QTcpSocket(client);
  server->setProxy(QNetworkProxy::NoProxy);
  connect(server, &QTcpSocket::connected, client, [client, server] {
    client->write("HTTP/1.1 200 Connection established\r\n\r\n");
    connect(client, &QTcpSocket::readyRead, server, [client, server] { server->write(client->readAll()); });
    connect(server, &QTcpSocket::readyRead, client, [client, server] { client->write(server->readAll()); });
  });
  connect(server, &QTcpSocket::disconnected, client, [client, server] {
    client->write(server->readAll());
    client->disconnectFromHost();
  });
  connect(client, &QTcpSocket::disconnected, server, [server] { server->disconnectFromHost(); });
  connect(server, &QTcpSocket::errorOccurred, client,
          [client](QAbstractSocket::SocketError) { client->disconnectFromHost(); });
  server->connectToHost(QHostAddress::LocalHost, quint16(target.mid(target.lastIndexOf(':') + 1).toUInt()));
}
