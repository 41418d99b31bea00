#include "platform/PaintReport.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QString>
#include <QWindow>
#include <chrono>

namespace {
constexpr const char* kReportVariable = "ORVALIS_PAINT_REPORT";

// Processor time the process has used so far, in milliseconds.
QByteArray ProcessorMilliseconds() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return "0";
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return QByteArray::number(ms(usage.ru_utime) + ms(usage.ru_stime), 'f', 1);
}

// "VmHWM" and "VmRSS" of /proc/self/status, in KiB; 0 when unreadable.
QByteArray StatusValue(const QByteArray& status, const QByteArray& key) {
  const int at = status.indexOf("\n" + key + ":");
  if (at < 0) return "0";
  const int end = status.indexOf('\n', at + 1);
  return status.mid(at + key.size() + 2, end - at - key.size() - 2).trimmed().split(' ').value(0, "0");
}

class PaintReport : public QObject {
public:
  explicit PaintReport(int fd) : QObject(QCoreApplication::instance()), fd_(fd) {}
  ~PaintReport() override { ::close(fd_); }

protected:
  // A window paints while it handles its expose or update request; the event
  // is handled here first so that the report follows the finished paint.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted_ = true;
      return false;
    }
    if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || reported_.contains(window)) return false;
    painted_ = false;
    static_cast<QObject*>(window)->event(event);
    if (painted_) Report(window);
    return true;
  }

private:
  void Report(QWindow* window) {
    reported_.insert(window);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double seconds = std::chrono::duration<double>(now).count();
    QFile statusFile("/proc/self/status");
    const QByteArray status = statusFile.open(QIODevice::ReadOnly) ? statusFile.readAll() : QByteArray();
    const QByteArray line = QByteArray::number(seconds, 'f', 6) + ' ' + StatusValue(status, "VmHWM") + ' ' +
                            StatusValue(status, "VmRSS") + ' ' + ProcessorMilliseconds() + ' ' +
                            window->title().toUtf8().replace('\n', ' ') + '\n';
    // A line that cannot be written is dropped: the benchmark then finds the
    // window never painted and says so.
    if (::write(fd_, line.constData(), static_cast<size_t>(line.size())) != line.size()) return;
  }

  int fd_;
  bool painted_ = false;
  QSet<QWindow*> reported_;
};
}  // namespace

void InstallPaintReport() {
  const QByteArray path = qgetenv(kReportVariable);
  if (path.isEmpty()) return;
  // The benchmark makes the file (or pipe); nothing is created here.
  const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return;
  QCoreApplication::instance()->installEventFilter(new PaintReport(fd));
}
