#include "support/ConnectProxy.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <memory>

namespace {
constexpr char kHeadEnd[] = "\r\n\r\n";
}

ConnectProxy::ConnectProxy(Answer answer) : answer_(answer) { listen(QHostAddress::LocalHost); }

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
  auto request = std::make_shared<QByteArray>();
  connect(client, &QTcpSocket::readyRead, this, [this, client, request] {
    request->append(client->readAll());
    if (!request->contains(kHeadEnd)) return;
    disconnect(client, &QTcpSocket::readyRead, this, nullptr);
    // "CONNECT 127.0.0.1:443 HTTP/1.1"
    const QByteArray target = request->left(request->indexOf("\r\n")).split(' ').value(1);
    targets_.push_back(target);
    Answered(client, target);
  });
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
