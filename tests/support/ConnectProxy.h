#pragma once
// A web proxy of the test's own on the loopback address, as a user's
// https_proxy names one: it takes CONNECT requests and, as told, opens the
// tunnel to the loopback port asked for, refuses with 403, or closes the
// connection without a word. It may ask for credentials first, with Basic or
// Digest authentication, as company proxies do. It never reaches past this
// machine: whatever host a request names, the tunnel goes to 127.0.0.1.
#include <QByteArray>
#include <QTcpServer>
#include <vector>

class QTcpSocket;

class ConnectProxy : public QTcpServer {
public:
  enum class Answer { Tunnel, Forbidden, Close };
  enum class Authentication { None, Basic, Digest };
  // The credentials the proxy asks for.
  static constexpr char kUser[] = "orvalis";
  static constexpr char kPassword[] = "s3cret:pw";

  explicit ConnectProxy(Answer answer = Answer::Tunnel, Authentication authentication = Authentication::None);
  ~ConnectProxy() override;

  // "http://127.0.0.1:<port>", as the proxy variables give a proxy.
  QByteArray Url() const;
  // The targets of the CONNECT requests it let through ("127.0.0.1:443"), in
  // order.
  const std::vector<QByteArray>& Targets() const { return targets_; }
  // Each CONNECT request's Proxy-Authorization value, empty when it had none.
  const std::vector<QByteArray>& Authorizations() const { return authorizations_; }

protected:
  void incomingConnection(qintptr descriptor) override;

private:
  void Request(QTcpSocket* client, QByteArray& pending);
  bool Authorized(const QByteArray& authorization) const;
  QByteArray Challenge() const;
  void Answered(QTcpSocket* client, const QByteArray& target);
  void Tunnel(QTcpSocket* client, const QByteArray& target);

  Answer answer_;
  Authentication authentication_;
  std::vector<QByteArray> targets_;
  std::vector<QByteArray> authorizations_;
};
