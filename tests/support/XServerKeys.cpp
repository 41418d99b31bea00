/*
 * Runs xdotool as a child process, waiting at most five seconds, and checks focus both as the
 * program sees it and as the X server reports it.
 */
#include "support/XServerKeys.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {
constexpr int kWaitMs = 5000;
}  // namespace

bool OnXServer() { return QGuiApplication::platformName() == u"xcb"; }

QString Xdotool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start("xdotool", arguments);
  EXPECT_TRUE(xdotool.waitForFinished(kWaitMs)) << arguments.join(' ').toStdString();
  EXPECT_EQ(xdotool.exitCode(), 0) << arguments.join(' ').toStdString();
  // Output is trimmed, so getwindowfocus's window id can be read as a number; an unreadable id
  // gives 0.
  return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

void PressKey(const QString& key) { Xdotool({"key", key}); }

void MovePointerAway() { Xdotool({"mousemove", "1279", "1023"}); }

void ExpectKeyboardIn(const QWidget* frame, const char* which) {
  SCOPED_TRACE(which);
  const QWindow* native = frame->windowHandle();
  // Focus changes reach the program asynchronously, so the focus window is polled for up to
  // kWaitMs.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == native; }, kWaitMs))
      << "the program's focus window is "
      << (QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->title().toStdString() : "none");
  EXPECT_EQ(Xdotool({"getwindowfocus"}).toULongLong(), frame->winId());
}
