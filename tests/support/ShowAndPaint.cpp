/*
 * Shows the window, waits until it is exposed, then repaints and grabs the view's viewport three
 * times, handling events between paints so work each paint queues gets done.
 */
#include "support/ShowAndPaint.h"

#include <gtest/gtest.h>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QTest>

namespace {
constexpr int kPaints = 3;
}  // namespace

void ShowAndPaint(QWidget& window, QAbstractScrollArea& view) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (int paint = 0; paint < kPaints; ++paint) {
    view.viewport()->repaint();
    view.grab();
    QCoreApplication::processEvents();
  }
}
