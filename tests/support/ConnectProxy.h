#pragma once
// A web proxy of the test's own on the loopback address, as a user's
// https_proxy names one: it takes CONNECT requests and, as told, opens the
// tunnel to the loopback port asked for, refuses with 403, or closes the
// connection without a word. It never reaches past this machine: whatever host
// a request names, the tunnel goes to 127.0.0.1.
#include <QByteArray>
#include <QTcpServer>
#include <vector>

class QTcpSocket;

class ConnectProxy : public QTcpServer {
public:
  enum class Answer { Tunnel, Forbidden, Close };

  explicit ConnectProxy(Answer answer = Answer::Tunnel);
  ~ConnectProxy() override;

  // "http://127.0.0.1:<port>", as the proxy variables give a proxy.
  QByteArray Url() const;
  // The targets of the CONNECT requests so far ("127.0.0.1:443"), in order.
  const std::vector<QByteArray>& Targets() const { return targets_; }

protected:
  void incomingConnection(qintptr descriptor) override;

private:
  void Answered(QTcpSocket* client, const QByteArray& target);
  void Tunnel(QTcpSocket* client, const QByteArray& target);

  Answer answer_;
  std::vector<QByteArray> targets_;
};
