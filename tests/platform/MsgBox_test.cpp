// Real message boxes: the buttons and the icon that a style shows, and the
// answer that each button, or closing the box, gives back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/MsgBox.h"

namespace {
using B = QMessageBox;

// One row of the table: the style handed to MsgBox, the buttons, default button and icon the box
// must show for it, the button the test presses, and the answer MsgBox must return.
struct BoxCase {
  const char* name;
  MsgBoxStyle style;
  B::StandardButtons buttons;  // shown
  B::StandardButton defaultButton;
  B::Icon icon;
  B::StandardButton press;  // NoButton: the box is closed with Escape
  MsgBoxResult answer;
};

class MsgBoxTest : public ::testing::TestWithParam<BoxCase> {};

// The presser fires at every pass of the event loop that MsgBox runs. Until the box is shown,
// activeModalWidget is not a QMessageBox and the lambda returns. Once it is shown, `seen` makes
// the checks and the press happen only once, even though the timer keeps firing until the box's
// loop ends.
TEST_P(MsgBoxTest, TheStyleShowsItsButtonsAndIconAndThePressedButtonComesBack) {
  const BoxCase& c = GetParam();
  bool seen = false;
  QTimer presser;
  QObject::connect(&presser, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || seen) return;
    seen = true;
    EXPECT_EQ(box->text(), "Text");
    EXPECT_EQ(box->windowTitle(), "Title");
    EXPECT_EQ(box->standardButtons(), c.buttons);
    EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton));
    EXPECT_EQ(box->icon(), c.icon);
    // Escape shows what closing the box answers: OK for OK alone, Cancel for YesNoCancel, No for
    // YesNo.
    if (c.press == B::NoButton) QTest::keyClick(box, Qt::Key_Escape);
    else box->button(c.press)->click();
  });
  presser.start(0);  // at every pass of the box's own loop
  // MsgBox blocks until the presser's click or Escape ends the box; `seen` then proves the box
  // really was shown and inspected.
  EXPECT_EQ(MsgBox("Text", c.style, "Title"), c.answer);
  EXPECT_TRUE(seen);
}

using R = MsgBoxResult;
// The style field takes the buttons alone, the icon alone, both in braces, or {} for the plain
// box, which shows OK with no icon.
const BoxCase kBoxes[] = {
    {"OKAlone", {}, B::Ok, B::Ok, B::NoIcon, B::Ok, R::OK},
    {"OKAloneClosed", MsgBoxIcon::Note, B::Ok, B::Ok, B::Information, B::NoButton, R::OK},
    {"OKCancel",
     {MsgBoxButtons::OKCancel, MsgBoxIcon::Stop},
     B::Ok | B::Cancel,
     B::Ok,
     B::Critical,
     B::Cancel,
     R::Cancel},
    {"AbortRetryIgnore",
     {MsgBoxButtons::AbortRetryIgnore, MsgBoxIcon::Question},
     B::Abort | B::Retry | B::Ignore,
     B::Abort,
     B::Question,
     B::Ignore,
     R::Ignore},
    {"YesNoCancel",
     {MsgBoxButtons::YesNoCancel, MsgBoxIcon::Caution},
     B::Yes | B::No | B::Cancel,
     B::Yes,
     B::Warning,
     B::No,
     R::No},
    {"YesNoCancelClosedIsCancel", MsgBoxButtons::YesNoCancel, B::Yes | B::No | B::Cancel, B::Yes, B::NoIcon,
     B::NoButton, R::Cancel},
    {"YesNo", MsgBoxButtons::YesNo, B::Yes | B::No, B::Yes, B::NoIcon, B::Yes, R::Yes},
    {"YesNoClosedIsNo",
     {MsgBoxButtons::YesNo, MsgBoxIcon::Caution},
     B::Yes | B::No,
     B::Yes,
     B::Warning,
     B::NoButton,
     R::No},
    {"RetryCancel", MsgBoxButtons::RetryCancel, B::Retry | B::Cancel, B::Retry, B::NoIcon, B::Retry, R::Retry},
};

INSTANTIATE_TEST_SUITE_P(Styles, MsgBoxTest, ::testing::ValuesIn(kBoxes),
                         [](const auto& row) { return std::string(row.param.name); });

// The splash screen giving way to the main window while a start-up notice
// waits: the notice stays in front, with the keyboard.
TEST(MsgBoxInFront, AWindowShownWhileTheBoxWaitsDoesNotCoverIt) {
  // Bounds the wait: a box that never becomes active again is still clicked, so the test ends and
  // fails on backInFront.
  constexpr int kMostPasses = 500;
  QWidget other;
  other.resize(300, 200);
  int passes = 0;
  bool backInFront = false;
  QTimer presser;
  QObject::connect(&presser, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // The first pass stands for the main window appearing over the waiting notice: another window
    // is shown, raised and activated.
    if (++passes == 1) {
      other.show();
      other.raise();
      other.activateWindow();
      return;
    }
    // passes > 2 asks for at least one more pass after the other window came up before the box can
    // count as back in front.
    backInFront = QApplication::activeWindow() == box && passes > 2;
    if (backInFront || passes > kMostPasses) box->button(QMessageBox::Ok)->click();
  });
  presser.start(0);
  MsgBox("Notice");
  EXPECT_TRUE(backInFront);
}
}  // namespace
