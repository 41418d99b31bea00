#include "support/FileOpens.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <chrono>

namespace {
constexpr std::chrono::milliseconds kWriterPause(5);
}  // namespace

OpenWatch::OpenWatch(const QString& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  EXPECT_GE(watch_, 0);
  EXPECT_GE(inotify_add_watch(watch_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS), 0);
}

OpenWatch::~OpenWatch() { close(watch_); }

QStringList OpenWatch::Touched() const {
  QStringList touched;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t got; (got = read(watch_, buffer, sizeof buffer)) > 0;) {
    for (const char* at = buffer; at < buffer + got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      touched << (event->len > 0 ? QString::fromUtf8(event->name) : QStringLiteral("."));
      at += sizeof(inotify_event) + event->len;
    }
  }
  return touched;
}

// Opening the FIFO to write without waiting succeeds only while a reader has
// it open, and lets a reader waiting in its open go on.
UnwrittenFifo::UnwrittenFifo(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  EXPECT_EQ(mkfifo(name.constData(), 0600), 0) << name.constData();
  writer_ = std::thread([this, name] {
    while (!done_) {
      const int end = open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (end >= 0) {
        ++opens_;
        close(end);
      }
      std::this_thread::sleep_for(kWriterPause);
    }
  });
}

UnwrittenFifo::~UnwrittenFifo() { Opens(); }

int UnwrittenFifo::Opens() {
  done_ = true;
  if (writer_.joinable()) writer_.join();
  return opens_;
}

WorkingFolder::WorkingFolder(const QString& folder) : before_(QDir::currentPath()) {
  EXPECT_TRUE(QDir::setCurrent(folder)) << folder.toStdString();
}

WorkingFolder::~WorkingFolder() { QDir::setCurrent(before_); }
