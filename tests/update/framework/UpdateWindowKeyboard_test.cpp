// The update window's keyboard on a real X server with no window manager (the
// test command starts one): after its "could not open this address" message,
// the window and the button the user pressed have the keyboard again, for Qt
// and for the X server, and a key typed through the server reaches them.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "support/XServerKeys.h"
#include "update/framework/Appcast.h"
#include "update/framework/UpdateTexts.h"
#include "update/framework/UpdateWindow.h"

namespace {
constexpr int kWaitMs = 5000;

TEST(UpdateWindowKeyboard, ComesBackAfterTheMessageThatNoBrowserOpenedThePage) {
  if (!OnXServer()) GTEST_SKIP() << "needs an X server: run it through ctest, which starts one";
  MovePointerAway();
  int tries = 0;
  UpdateWindowActions actions;
  actions.openPage = [&](const QString&) {
    ++tries;
    return false;
  };
  actions.cancel = [] {};
  actions.quit = [] {};
  actions.programWindow = [] { return nullptr; };
  UpdateWindow window(UpdateLanguage::For({"en"}), std::move(actions));
  AppcastItem item;
  item.version = "2.0";
  item.link = "https://o.example/download";
  window.ShowNewer(item, "1.0");
  ExpectKeyboardIn(&window, "the update window, shown");

  // From Close back to the page's button, which Space presses.
  auto* offered = window.findChild<QPushButton*>("OpenPage");
  PressKey("shift+Tab");
  ASSERT_TRUE(QTest::qWaitFor([&] { return offered->hasFocus(); }, kWaitMs));
  PressKey("space");
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<QMessageBox*>("CannotOpenPage") != nullptr; }, kWaitMs));
  const auto* message = window.findChild<QMessageBox*>("CannotOpenPage");
  ExpectKeyboardIn(message, "the message");
  PressKey("Return");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.findChild<QMessageBox*>("CannotOpenPage"); }, kWaitMs));

  ExpectKeyboardIn(&window, "the update window, after the message");
  EXPECT_EQ(QApplication::focusWidget(), offered);
  PressKey("space");
  EXPECT_TRUE(QTest::qWaitFor([&] { return tries == 2; }, kWaitMs)) << tries << " tries";
}
}  // namespace
