#include "platform/DesktopOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include "platform/Dispatch.h"

namespace {
const QString kOpenerName = "xdg-open";
// Starting is a fork and an exec: an opener not started by then never will be.
constexpr int kStartTimeoutMs = 5000;

// The opener's process, owned by the application object. It may live as long
// as the browser xdg-open falls back on, so nothing waits for it; when the
// application object goes first, the toolkit stops xdg-open (not the browser
// it started), and that end is not reported to a program shutting down.
class OpenerProcess : public QProcess {
public:
  explicit OpenerProcess(QObject* owner) : QProcess(owner) {}
  ~OpenerProcess() override { QObject::disconnect(this, nullptr, nullptr, nullptr); }
  OpenerProcess(const OpenerProcess&) = delete;
  OpenerProcess& operator=(const OpenerProcess&) = delete;
};

bool RunOpener(const QString& opener, const QUrl& address, std::function<void()> onLateFailure) {
  auto* process = new OpenerProcess(QCoreApplication::instance());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  process->start(opener, {QString::fromLatin1(address.toEncoded())});
  if (!process->waitForStarted(kStartTimeoutMs)) {
    delete process;
    return false;
  }
  QObject::connect(process, &QProcess::finished, process,
                   [process, onLateFailure = std::move(onLateFailure)](int code, QProcess::ExitStatus status) {
                     const auto failure = onLateFailure;  // the process, and this handler, go next
                     process->deleteLater();
                     if (status == QProcess::NormalExit && code != 0 && failure) Dispatch(failure);
                   });
  return true;
}
}  // namespace

bool OpenWithDesktop(const QUrl& address, std::function<void()> onLateFailure) {
  const QString opener = QStandardPaths::findExecutable(kOpenerName);
  if (opener.isEmpty() || !QCoreApplication::instance()) return QDesktopServices::openUrl(address);
  return RunOpener(opener, address, std::move(onLateFailure));
}
