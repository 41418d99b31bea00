#pragma once
// Which proxy the transfer goes through for an https: address, read from the
// environment as libcurl reads it: https_proxy, else HTTPS_PROXY, else
// all_proxy, else ALL_PROXY, unless no_proxy (else NO_PROXY) names the host
// ("*" for every host; each name also for the hosts below it, a leading dot
// or not, in any case). libcurl chooses the proxy itself; this only lets a
// failure before the tunnel opens say which proxy failed.
#include <QByteArray>

// "host:port" of the proxy ("[::1]:3128" for an IPv6 one), empty when the
// host is reached directly.
QByteArray ProxyNameFor(const QByteArray& host);
