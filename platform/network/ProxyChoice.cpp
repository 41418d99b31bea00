#include "platform/network/ProxyChoice.h"

#include <QList>
#include <QtGlobal>

namespace {
// libcurl's port for a proxy address that names none.
constexpr char kDefaultProxyPort[] = "1080";
constexpr char kHttpsProxyPort[] = "443";

QByteArray FirstSet(std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (const QByteArray value = qgetenv(name); !value.isEmpty()) return value;
  return {};
}

QByteArray WithoutFinalDot(QByteArray name) {
  if (name.endsWith('.')) name.chop(1);
  return name;
}

// Whether one entry of no_proxy names `host` or a host it is below.
bool Names(QByteArray entry, const QByteArray& host) {
  if (entry.startsWith('.')) entry.remove(0, 1);
  entry = WithoutFinalDot(entry).toLower();
  if (entry.isEmpty()) return false;
  return host == entry || host.endsWith('.' + entry);
}

bool Excepted(const QByteArray& host) {
  const QByteArray exceptions = FirstSet({"no_proxy", "NO_PROXY"});
  if (exceptions == "*") return true;
  const QByteArray name = WithoutFinalDot(host).toLower();
  for (const QByteArray& entry : exceptions.simplified().replace(' ', ',').split(','))
    if (Names(entry, name)) return true;
  return false;
}

// "http://user:secret@proxy.example:3128/" gives "proxy.example:3128".
QByteArray NameOf(QByteArray proxy) {
  const qsizetype schemeEnd = proxy.indexOf("://");
  const bool https = proxy.left(schemeEnd).toLower() == "https";
  if (schemeEnd >= 0) proxy.remove(0, schemeEnd + 3);
  proxy.truncate(proxy.indexOf('/') < 0 ? proxy.size() : proxy.indexOf('/'));
  proxy.remove(0, proxy.lastIndexOf('@') + 1);
  const qsizetype hostEnd = proxy.startsWith('[') ? proxy.indexOf(']') + 1 : proxy.indexOf(':');
  if (hostEnd <= 0 || hostEnd >= proxy.size() || proxy[hostEnd] != ':')
    return proxy.left(hostEnd <= 0 ? proxy.size() : hostEnd) + ':' + (https ? kHttpsProxyPort : kDefaultProxyPort);
  return proxy;
}
}  // namespace

QByteArray ProxyNameFor(const QByteArray& host) {
  const QByteArray proxy = FirstSet({"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"});
  if (proxy.isEmpty() || Excepted(host)) return {};
  return NameOf(proxy);
}
