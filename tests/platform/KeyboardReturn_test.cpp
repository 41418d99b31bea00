// The keyboard after a modal window or a message box closes, on a real X server
// with no window manager (the test command starts one): the window it was
// opened over is the focused window again, for Qt and for the X server, and a
// key typed through the server lands in the field that had the focus. The menu
// bar answers Alt pressed and released alone there too, with texts that mark
// no mnemonic.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/ImplicitAccessor.h"
#include "platform/MenuItem.h"
#include "platform/MsgBox.h"
#include "platform/PushButton.h"
#include "platform/TextField.h"
#include "platform/Window.h"
#include "support/TestSupport.h"
#include "support/XServerKeys.h"

namespace {
constexpr int kWaitMs = 5000;

class Opener : public Window {
public:
  using Window::Window;
  TextField& Field() const { return Find<TextField>("Field"); }
  QMenuBar& QtBar() const { return *FrameWidget()->findChild<QMenuBar*>(); }
  QAction* Menu(int index) const { return bar_.Item(index)->Action(); }

protected:
  void Layout() override {
    ApplyRecord({.Width = 300, .Height = 100, .Title = "Opener", .Visible = false});
    SetMenuBar(&bar_);
  }

private:
  // Two menus whose texts mark no mnemonic letter.
  struct Bar : MenuBar {
    Bar() {
      for (const char* name : {"Ablage", "Hilfe"}) {
        auto menu = std::make_unique<MenuItem>(name, name);
        menu->Append(std::make_unique<MenuItem>(QString(name) + "Item", "Item"));
        Append(std::move(menu));
      }
    }
  } bar_;
  void CreateControls() override { AddControl({"Field", Make<TextField>, 10, 10, 200, 22, 0}); }
};

// A modal window that Escape closes.
class Dialog : public Window {
public:
  using Window::Window;
  PushButton& PBCancel() const { return Find<PushButton>("PBCancel"); }

protected:
  void Layout() override {
    ApplyRecord({.Frame = WindowKind::MovableModal, .Width = 200, .Height = 80, .Title = "Dialog", .Visible = false});
  }
  void CreateControls() override {
    AddControl({"PBCancel", Make<PushButton>, 10, 10, 80, 20, 0, {{"Caption", "Cancel"}, {"Cancel", true}}});
    PBCancel().Action.Bind([this] { Hide(); });
  }
};

DECLARE_IMPLICIT_ACCESSOR(Opener)
class Opener& Opener() {
  return ImplicitInstance<class Opener>();
}
DECLARE_IMPLICIT_ACCESSOR(Dialog)
class Dialog& Dialog() {
  return ImplicitInstance<class Dialog>();
}

// Runs `inside` once the program is in the modal loop that `open` starts.
void WhileOpen(const std::function<void()>& open, const std::function<void()>& inside) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    inside();
  });
  open();
  EXPECT_TRUE(ran);
}

class KeyboardReturnTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!OnXServer()) GTEST_SKIP() << "needs an X server: run it through ctest, which starts one";
    MovePointerAway();
    Opener().Show();
    Opener().Field().SetFocus();
    ExpectKeyboardIn(Opener().FrameWidget(), "the opener, shown");
  }
  void TearDown() override { WindowRegistry::DestroyAll(); }

  // A key typed through the server lands in the opener's field.
  static void ExpectTypingReachesTheOpener() {
    PressKey("7");
    EXPECT_TRUE(QTest::qWaitFor([] { return Opener().Field().Text() == "7"; }, kWaitMs))
        << "the field holds \"" << Opener().Field().Text().toStdString() << "\"";
  }

  // A message box closed with Return pressed on the server.
  static MsgBoxResult MessageAnsweredWithReturn() {
    MsgBoxResult answer = MsgBoxResult::Cancel;
    WhileOpen([&] { answer = MsgBox("A range message", MsgBoxButtons::OKCancel); },
              [] {
                EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, kWaitMs));
                ExpectKeyboardIn(QApplication::activeModalWidget(), "the message box");
                PressKey("Return");
              });
    return answer;
  }
};

TEST_F(KeyboardReturnTest, AModalWindowClosedFromTheKeyboardGivesItBackToItsOpener) {
  WhileOpen([] { Dialog().ShowModal(); },
            [] {
              ExpectKeyboardIn(Dialog().FrameWidget(), "the modal window");
              PressKey("Escape");
            });
  EXPECT_FALSE(Dialog().Visible());
  ExpectKeyboardIn(Opener().FrameWidget(), "the opener, after the modal window");
  EXPECT_EQ(QApplication::focusWidget(), Opener().Field().Widget());
  ExpectTypingReachesTheOpener();
}

TEST_F(KeyboardReturnTest, AMessageBoxGivesItBackToItsOpener) {
  EXPECT_EQ(MessageAnsweredWithReturn(), MsgBoxResult::OK);
  ExpectKeyboardIn(Opener().FrameWidget(), "the opener, after the message box");
  ExpectTypingReachesTheOpener();
}

// The chooser's range message over the picker over the main window.
TEST_F(KeyboardReturnTest, EachLayerGetsItBackInTurn) {
  WhileOpen([] { Dialog().ShowModal(); },
            [] {
              ExpectKeyboardIn(Dialog().FrameWidget(), "the modal window");
              EXPECT_EQ(MessageAnsweredWithReturn(), MsgBoxResult::OK);
              ExpectKeyboardIn(Dialog().FrameWidget(), "the modal window, after the message box");
              PressKey("Escape");
            });
  EXPECT_FALSE(Dialog().Visible());
  ExpectKeyboardIn(Opener().FrameWidget(), "the opener, after both");
  ExpectTypingReachesTheOpener();
}

// Alt pressed and released alone on the server highlights the first menu, Right
// moves, Down opens, Escape twice gives the field the keyboard back.
TEST_F(KeyboardReturnTest, AltAloneReachesTheMenus) {
  QMenuBar& bar = Opener().QtBar();
  PressKey("alt");
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar.activeAction() == Opener().Menu(0); }, kWaitMs));
  PressKey("Right");
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar.activeAction() == Opener().Menu(1); }, kWaitMs));
  PressKey("Down");
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == Opener().Menu(1)->menu(); }, kWaitMs));
  PressKey("Escape");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); }, kWaitMs));
  EXPECT_EQ(bar.activeAction(), Opener().Menu(1));
  PressKey("Escape");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !bar.activeAction(); }, kWaitMs));
  ExpectKeyboardIn(Opener().FrameWidget(), "the opener, after the menus");
  EXPECT_EQ(QApplication::focusWidget(), Opener().Field().Widget());
  ExpectTypingReachesTheOpener();
}
}  // namespace
