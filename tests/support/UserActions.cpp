#include "support/UserActions.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/RectControl.h"
#include "platform/TextField.h"
#include "platform/Window.h"

void Click(const RectControl& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }

void TypeOver(TextField& field, const String& text) {
  field.SelectAll();
  if (text.isEmpty()) QTest::keyClick(field.Widget(), Qt::Key_Backspace);
  else QTest::keyClicks(field.Widget(), text);
}

void RunOpening(Window& modal, const std::function<void()>& open, const std::function<void()>& inside,
                int timeoutMs) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    EXPECT_TRUE(modal.IsModal());
    inside();
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    ADD_FAILURE() << "modal window still shown after " << timeoutMs << " ms";
    modal.Hide();
  });
  guard.start(timeoutMs);
  open();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(modal.Visible());
}
