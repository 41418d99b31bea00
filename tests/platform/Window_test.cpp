// Windows of the framework layer: construction order, implicit instances, close
// requests, Activate and modal showing.
#include <gtest/gtest.h>
#include <QTest>
#include <QWindow>

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/MsgBox.h"
#include "platform/PushButton.h"
#include "platform/TextField.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "support/TestSupport.h"

namespace {
std::vector<String> gEvents;

class ProbeButton : public PushButton {
public:
  void Event_Open() override { gEvents.push_back("button open"); }
};

class Probe : public Window {
public:
  using Window::Window;
  PushButton& PBOk() const { return Find<PushButton>("PBOk"); }
  void Event_Open() override { gEvents.push_back("window open"); }
  void Event_Activate() override { gEvents.push_back("activate"); }
  bool Event_CancelClose() override {
    gEvents.push_back("cancel close");
    return keepOpen;
  }
  void Event_Close() override { gEvents.push_back("close"); }
  bool keepOpen = false;

protected:
  void Layout() override {
    gEvents.push_back("layout");
    ApplyRecord({.Width = 300, .Height = 200, .Visible = visible, .Resizeable = resizeable});
  }
  void CreateControls() override {
    AddControl({"PBOk", Make<ProbeButton>, 10, 10, 80, 20, 0, {{"Caption", "OK"}, {"Default", true}}});
    PBOk().Action.Bind([this] { Hide(); });
  }
  static inline bool resizeable = false;
  static inline bool visible = false;
  friend class WindowTest;
  friend class WindowTest_AResizableWindowOpensAtItsRecordSize_Test;
  friend class WindowTest_AWindowRecordedVisibleIsShownOnceBuilt_Test;
};

class Probe& Probe() {
  return ImplicitInstance<class Probe>();
}

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override { gEvents.clear(); }
  void TearDown() override { WindowRegistry::DestroyAll(); }
};

TEST_F(WindowTest, BuildsOnceHiddenWithControlsOpenedBeforeTheWindow) {
  class Probe& probe = Probe();
  EXPECT_EQ(&Probe(), &probe);
  EXPECT_EQ(gEvents, (std::vector<String>{"layout", "button open", "window open"}));
  EXPECT_FALSE(probe.Visible());
  EXPECT_THROW(probe.Find<PushButton>("Missing"), NilObjectException);
}

TEST_F(WindowTest, AWindowRecordedVisibleIsShownOnceBuilt) {
  Probe::visible = true;
  class Probe& probe = Probe();
  Probe::visible = false;
  EXPECT_TRUE(probe.Visible());
  EXPECT_EQ(gEvents, (std::vector<String>{"layout", "button open", "window open", "activate"}));
}

TEST_F(WindowTest, TheCloseBoxAsksTheWindowAndOnlyHidesIt) {
  class Probe& probe = Probe();
  probe.Show();
  probe.keepOpen = true;
  probe.RequestClose();
  EXPECT_TRUE(probe.Visible());
  probe.keepOpen = false;
  probe.RequestClose();
  EXPECT_FALSE(probe.Visible());
  EXPECT_EQ(&Probe(), &probe);  // the same instance, never destroyed
}

// Hidden, a window holds no native window or drawing buffer; shown again it
// comes back where it was, at its size, with its controls working.
TEST_F(WindowTest, AHiddenWindowLetsGoOfItsNativeWindowAndComesBackWhereItWas) {
  class Probe& probe = Probe();
  probe.Show();
  probe.SetLeft(140);
  probe.SetTop(90);
  ASSERT_NE(probe.FrameWidget()->windowHandle(), nullptr);
  probe.Hide();
  EXPECT_EQ(probe.FrameWidget()->windowHandle(), nullptr);
  probe.Show();
  ASSERT_NE(probe.FrameWidget()->windowHandle(), nullptr);
  EXPECT_EQ(probe.Left(), 140);
  EXPECT_EQ(probe.Top(), 90);
  EXPECT_EQ(probe.Width(), 300);
  EXPECT_EQ(probe.Height(), 200);
  QTest::keyClick(probe.FrameWidget(), Qt::Key_Return);  // the default button hides it
  EXPECT_FALSE(probe.Visible());
}

TEST_F(WindowTest, ActivateComesWithEachShowingButNotWhenAMessageBoxCloses) {
  MsgBoxRecorder boxes;
  class Probe& probe = Probe();
  gEvents.clear();
  RunModal(probe, [&] {
    MsgBox("inside");
    QTest::keyClick(probe.FrameWidget(), Qt::Key_Return);  // the default button hides it
  });
  EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "activate"), 1);
  probe.Show();
  EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "activate"), 2);
}

// A control's own event method, overridden, runs under the same guard as a
// bound handler: what it throws is reported and never reaches Qt.
class ThrowingButton : public PushButton {
public:
  void Event_Action() override { throw RuntimeException("button"); }
};

class ThrowingField : public TextField {
public:
  void Event_TextChange() override { throw RuntimeException("field"); }
};

class ThrowingTimer : public Timer {
public:
  void Event_Action() override { throw RuntimeException("timer"); }
};

TEST_F(WindowTest, AnExceptionFromAControlsOwnEventIsReported) {
  MsgBoxRecorder boxes;
  const auto app = CreateApplication<Application>();
  class Probe& probe = Probe();
  auto& button = static_cast<PushButton&>(probe.AddControl({"Button", Make<ThrowingButton>, 0, 40, 80, 20, 0, {}}));
  auto& field = static_cast<TextField&>(probe.AddControl({"Field", Make<ThrowingField>, 0, 70, 80, 20, 0, {}}));
  auto& timer = static_cast<Timer&>(probe.AddControl({"Timer", Make<ThrowingTimer>, 0, 0, 0, 0, 0, {{"Mode", 1}}}));
  EXPECT_NO_THROW(button.Push());
  EXPECT_NO_THROW(QTest::keyClicks(field.Widget(), "1"));
  EXPECT_NO_THROW(field.SetText(field.Text()));  // unchanged text raises TextChange too
  EXPECT_NO_THROW(FireTimer(timer));
  ASSERT_EQ(boxes.Count(), 4);
  EXPECT_EQ(boxes.Calls()[0].Text, "Unhandled exception: button");
  EXPECT_EQ(boxes.Calls()[1].Text, "Unhandled exception: field");
  EXPECT_EQ(boxes.Calls()[2].Text, "Unhandled exception: field");
  EXPECT_EQ(boxes.Calls()[3].Text, "Unhandled exception: timer");
}

// A control tried without the program still reports what its events throw.
TEST_F(WindowTest, WithNoApplicationAnEscapingExceptionIsStillReported) {
  OrphanExceptionRecorder orphans;
  class Probe& probe = Probe();
  auto& button = static_cast<PushButton&>(probe.AddControl({"Button", Make<ThrowingButton>, 0, 40, 80, 20, 0, {}}));
  auto& field = static_cast<TextField&>(probe.AddControl({"Field", Make<ThrowingField>, 0, 70, 80, 20, 0, {}}));
  EXPECT_NO_THROW(button.Push());
  EXPECT_NO_THROW(field.SetText(field.Text()));
  EXPECT_EQ(orphans.Messages(), (std::vector<String>{"button", "field"}));
}

// A window whose controls cannot be made.
class Faulty : public Window {
public:
  using Window::Window;
  static inline int builds = 0;
  static inline bool fail = true;

protected:
  void Layout() override {
    ++builds;
    ApplyRecord({.Visible = false});
  }
  void CreateControls() override {
    if (fail) throw RuntimeException("no controls");
  }
};

TEST_F(WindowTest, AWindowWhoseBuildingThrowsIsBuiltAfreshAtTheNextReference) {
  EXPECT_THROW(ImplicitInstance<Faulty>(), RuntimeException);
  EXPECT_EQ(WindowRegistry::Find(typeid(Faulty)), nullptr);
  Faulty::fail = false;
  ImplicitInstance<Faulty>();
  EXPECT_EQ(Faulty::builds, 2);
  EXPECT_NE(WindowRegistry::Find(typeid(Faulty)), nullptr);
}

class Kind : public Window {
public:
  using Window::Window;
  static inline WindowKind kind = WindowKind::Document;

protected:
  void Layout() override { ApplyRecord({.Frame = kind, .Visible = false}); }
};

struct KindCase {
  const char* name;
  WindowKind kind;
  Qt::WindowType type;
  bool titleBar;
  Qt::WindowModality modality;
};

class WindowKindTest : public ::testing::TestWithParam<KindCase> {
protected:
  void TearDown() override { WindowRegistry::DestroyAll(); }
};

TEST_P(WindowKindTest, TheRecordsKindGivesTheFrameAndModality) {
  const KindCase& c = GetParam();
  Kind::kind = c.kind;
  const QWidget* frame = ImplicitInstance<Kind>().FrameWidget();
  EXPECT_EQ(frame->windowType(), c.type);
  EXPECT_EQ(frame->windowFlags().testFlag(Qt::WindowTitleHint), c.titleBar);
  EXPECT_EQ(frame->windowFlags().testFlag(Qt::FramelessWindowHint), !c.titleBar);
  EXPECT_EQ(frame->windowModality(), c.modality);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WindowKindTest,
    ::testing::Values(KindCase{"Document", WindowKind::Document, Qt::Window, true, Qt::NonModal},
                      KindCase{"MovableModal", WindowKind::MovableModal, Qt::Dialog, true, Qt::ApplicationModal},
                      KindCase{"Modal", WindowKind::Modal, Qt::Dialog, true, Qt::ApplicationModal},
                      KindCase{"Floating", WindowKind::Floating, Qt::Tool, true, Qt::NonModal},
                      KindCase{"PlainBox", WindowKind::PlainBox, Qt::Window, false, Qt::NonModal},
                      KindCase{"GlobalFloating", WindowKind::GlobalFloating, Qt::Tool, true, Qt::NonModal}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, AResizableWindowOpensAtItsRecordSize) {
  Probe::resizeable = true;
  class Probe& probe = Probe();
  Probe::resizeable = false;
  probe.Show();
  EXPECT_EQ(probe.Width(), 300);
  EXPECT_EQ(probe.Height(), 200);
}
}  // namespace
