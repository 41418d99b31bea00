// The network library's cost per fetch on the processor: a 1 MiB answer over
// TLS from a loopback server, sent plain, in chunks and gzip-compressed. The
// server runs in a thread of its own, so that the processor time measured,
// the benchmark thread's, is the fetch's alone. The library is the bundle's,
// or the one ORVALIS_BENCH_NETWORK_LIBRARY names, to compare two builds of it
// with benchmarks/compare.sh.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <memory>
#include <stdexcept>

#include "platform/network/NetworkFetch.h"
#include "support/Compression.h"
#include "support/LoopbackServer.h"

namespace {
constexpr qsizetype kBodyBytes = 1024 * 1024;
constexpr qsizetype kChunkBytes = 16 * 1024;
constexpr int kTimeLimitMs = 30000;

void StartApplication() {
  static int argc = 1;
  static char name[] = "NetworkFetch_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* application = new QCoreApplication(argc, argv);
  (void)application;
}

const OrvalisNetworkInterface* Network() {
  static const OrvalisNetworkInterface* network = [] {
    QByteArray path = qgetenv("ORVALIS_BENCH_NETWORK_LIBRARY");
    if (path.isEmpty()) path = qgetenv("ORVALIS_BUNDLE") + "/Contents/MacOS/" ORVALIS_NETWORK_LIBRARY;
    void* library = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    auto* entry = library
                      ? reinterpret_cast<const OrvalisNetworkInterface* (*)()>(dlsym(library, ORVALIS_NETWORK_ENTRY))
                      : nullptr;
    if (!entry) throw std::runtime_error("no network library at " + path.toStdString());
    return entry();
  }();
  return network;
}

// A feed-like text, which compresses as a real one does.
QByteArray Feed() {
  QByteArray feed;
  for (int item = 0; feed.size() < kBodyBytes; ++item)
    feed += "<item><title>Version " + QByteArray::number(item) + "</title><description>Fixes.</description></item>\n";
  return feed.left(kBodyBytes);
}

QByteArray Chunked(const QByteArray& body) {
  QByteArray answer = "HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (qsizetype at = 0; at < body.size(); at += kChunkBytes) {
    const QByteArray chunk = body.mid(at, kChunkBytes);
    answer += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
  }
  return answer + "0\r\n\r\n";
}

QByteArray Gzipped(const QByteArray& body) {
  const QByteArray compressed = Compressed(body, Wrapping::Gzip);
  return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Encoding: gzip\r\nContent-Length: " +
         QByteArray::number(compressed.size()) + "\r\n\r\n" + compressed;
}

enum class Shape { Plain, Chunked, Gzip };

// The loopback server, in a thread of its own for the life of the run.
class ServerThread {
public:
  explicit ServerThread(QByteArray answer) : worker_(new QObject) {
    thread_.start();
    worker_->moveToThread(&thread_);
    QMetaObject::invokeMethod(
        worker_, [this, answer] { server_ = new LoopbackServer([answer](const QByteArray&) { return answer; }); },
        Qt::BlockingQueuedConnection);
  }
  ~ServerThread() {
    QMetaObject::invokeMethod(
        worker_,
        [this] {
          delete server_;
          worker_->deleteLater();
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }
  ServerThread(const ServerThread&) = delete;
  ServerThread& operator=(const ServerThread&) = delete;
  String Url() const { return server_->Url("/feed"); }

private:
  QThread thread_;
  QObject* worker_;  // lives in the thread, for the calls into it
  LoopbackServer* server_ = nullptr;
};

struct Outcome {
  QEventLoop loop;
  int failure = -1;
  long long size = 0;
};

void Finished(void* context, int failure, const char*, const char*, long long size, const char*) {
  auto* outcome = static_cast<Outcome*>(context);
  outcome->failure = failure;
  outcome->size = size;
  outcome->loop.quit();
}

void Fetch(benchmark::State& state, Shape shape) {
  StartApplication();
  TrustLoopbackCertificate();
  const QByteArray feed = Feed();
  const ServerThread server(shape == Shape::Plain     ? AnswerBytes("200 OK", feed)
                            : shape == Shape::Chunked ? Chunked(feed)
                                                      : Gzipped(feed));
  const QByteArray url = server.Url().toUtf8();
  for (auto _ : state) {
    Outcome outcome;
    const OrvalisFetchHost host = {&outcome, nullptr, &Finished};
    if (!Network()->start(url.constData(), kTimeLimitMs, 2 * kBodyBytes, &host))
      return state.SkipWithError("the fetch did not start");
    outcome.loop.exec();
    if (outcome.failure != kFetchOk || outcome.size != kBodyBytes) return state.SkipWithError("the fetch failed");
  }
}
}  // namespace

BENCHMARK_CAPTURE(Fetch, Plain, Shape::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fetch, Chunked, Shape::Chunked)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fetch, Gzip, Shape::Gzip)->Unit(benchmark::kMillisecond);
