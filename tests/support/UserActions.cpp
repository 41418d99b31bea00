/*
 * Drives real widgets through QTest: clicks, typing, focus walks, and a modal loop run under a
 * timeout.
 */
#include "support/UserActions.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QTimer>

#include "platform/RectControl.h"
#include "platform/TextField.h"
#include "platform/Window.h"

void Click(const RectControl& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }

void TypeOver(TextField& field, const String& text) {
  field.SelectAll();
  // keyClicks with an empty text sends nothing, so one Backspace deletes the selected text
  // instead.
  if (text.isEmpty()) QTest::keyClick(field.Widget(), Qt::Key_Backspace);
  else QTest::keyClicks(field.Widget(), text);
}

namespace {
// The window's own control whose widget is or holds `widget`.
String ControlHolding(const Window& window, const QWidget* widget) {
  for (const auto& control : window.Controls()) {
    const auto* rect = dynamic_cast<const RectControl*>(control.get());
    // A null focus widget matches nothing; isAncestorOf lets a field inside a compound control
    // count as that control.
    if (rect && widget && (rect->Widget() == widget || rect->Widget()->isAncestorOf(widget))) return rect->Name();
  }
  return "(none)";
}
}  // namespace

std::vector<String> TabWalk(const Window& window, const RectControl& start) {
  // A focus chain that never comes back to `start` ends after 50 names.
  constexpr int kMostSteps = 50;
  start.Widget()->setFocus(Qt::TabFocusReason);
  std::vector<String> names;
  for (int step = 0; step < kMostSteps; ++step) {
    QWidget* focused = window.FrameWidget()->focusWidget();
    names.push_back(ControlHolding(window, focused));
    if (!focused) break;
    QTest::keyClick(focused, Qt::Key_Tab);
    // Stopping on the return to `start` lists its name once, at the front, and not again at the
    // end.
    if (window.FrameWidget()->focusWidget() == start.Widget()) break;
  }
  return names;
}

void RunOpening(Window& modal, const std::function<void()>& open, const std::function<void()>& inside, int timeoutMs) {
  bool ran = false;
  // A zero timer fires only when an event loop runs, here the modal loop `open` enters; if none
  // runs before `open` returns, `ran` stays false.
  QTimer::singleShot(0, [&] {
    ran = true;
    EXPECT_TRUE(modal.IsModal());
    inside();
  });
  QTimer guard;
  guard.setSingleShot(true);
  // Hiding the window ends the modal loop so `open` returns and the test goes on.
  QObject::connect(&guard, &QTimer::timeout, [&] {
    ADD_FAILURE() << "modal window still shown after " << timeoutMs << " ms";
    modal.Hide();
  });
  guard.start(timeoutMs);
  open();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(modal.Visible());
}
