// Windows of the framework layer: construction order, implicit instances, close
// requests, Activate and modal showing.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/ContainerControl.h"
#include "platform/Exceptions.h"
#include "platform/GroupBox.h"
#include "platform/ImplicitAccessor.h"
#include "platform/Label.h"
#include "platform/Listbox.h"
#include "platform/MsgBox.h"
#include "platform/PopupMenu.h"
#include "platform/ProgressBar.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "support/TestSupport.h"
#include "support/UserActions.h"

namespace {
// Log of events raised by the probe windows and controls, in the order they happen. The fixture
// clears it before each test, and tests compare it against exact sequences, so the order of every
// push matters.
std::vector<String> gEvents;

// Records its Open event. In the build test this entry lands between "layout" and "window open",
// which is how the test shows that controls open before their window.
class ProbeButton : public PushButton {
public:
  void Event_Open() override { gEvents.push_back("button open"); }
};

// Test window whose events all append to gEvents. Its record is read from static fields when
// Layout runs at the first reference to Probe(). A test sets them before that reference and puts
// them back right after, so later tests again get a hidden, fixed 300 by 200 window.
class Probe : public Window {
public:
  using Window::Window;
  // Looks a control up by name. An unknown name throws NilObjectException, as the first test
  // checks.
  PushButton& PBOk() const { return Find<PushButton>("PBOk"); }
  void Event_Open() override { gEvents.push_back("window open"); }
  void Event_Activate() override { gEvents.push_back("activate"); }
  // Returning keepOpen as true refuses the close and leaves the window shown. The close-box test
  // flips it to try both answers.
  bool Event_CancelClose() override {
    gEvents.push_back("cancel close");
    return keepOpen;
  }
  void Event_Close() override { gEvents.push_back("close"); }
  bool keepOpen = false;

protected:
  // Logs "layout" first, then applies a record built from the statics. A change to those statics
  // made after the window is built has no effect until it is built again.
  void Layout() override {
    gEvents.push_back("layout");
    ApplyRecord({.Width = width, .Height = 200, .Visible = visible, .Resizeable = resizeable});
  }
  void CreateControls() override {
    // The button is the window's default, so Return in the frame pushes it. Several tests end a
    // showing that way.
    AddControl({"PBOk", Make<ProbeButton>, 10, 10, 80, 20, 0, {{"Caption", "OK"}, {"Default", true}}});
    // Pushing OK hides the window instead of closing it. This is how the modal test ends its run
    // and how the Return key hides the window in the hide/show test.
    PBOk().Action.Bind([this] { Hide(); });
  }
  // Defaults give a hidden, fixed window 300 wide. The height is always 200.
  static inline bool resizeable = false;
  static inline int width = 300;
  static inline bool visible = false;
  // The fixture and these two tests, by their generated class names, may change the protected
  // statics.
  friend class WindowTest;
  friend class WindowTest_AResizableWindowOpensAtItsRecordSize_Test;
  friend class WindowTest_AWindowRecordedVisibleIsShownOnceBuilt_Test;
};

// The function shares the class's name and returns the single implicit instance, building it at
// the first call. Because the function hides the class name, the code writes "class Probe"
// wherever it means the type.
DECLARE_IMPLICIT_ACCESSOR(Probe)
class Probe& Probe() {
  return ImplicitInstance<class Probe>();
}

class WindowTest : public ::testing::Test {
protected:
  // Destroying every window at the end makes the next test's first reference build a new one and
  // run Layout again.
  void SetUp() override { gEvents.clear(); }
  void TearDown() override { WindowRegistry::DestroyAll(); }
};

TEST_F(WindowTest, BuildsOnceHiddenWithControlsOpenedBeforeTheWindow) {
  class Probe& probe = Probe();
  // A second call returns the same object rather than building another.
  EXPECT_EQ(&Probe(), &probe);
  EXPECT_EQ(gEvents, (std::vector<String>{"layout", "button open", "window open"}));
  EXPECT_FALSE(probe.Visible());
  EXPECT_THROW(probe.Find<PushButton>("Missing"), NilObjectException);
}

TEST_F(WindowTest, AWindowRecordedVisibleIsShownOnceBuilt) {
  // Recorded visible only for this build. The static is reset at once so it cannot reach later
  // tests. Being shown once built adds "activate" after "window open".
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
  // CancelClose answers true here, so the window stays on show.
  probe.RequestClose();
  EXPECT_TRUE(probe.Visible());
  probe.keepOpen = false;
  // Now CancelClose answers false, and the window is hidden but stays registered.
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
  // Hiding drops the native window handle. Showing again must restore the left and top set before,
  // and the record's 300 by 200 size.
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
  // Message boxes are recorded instead of shown, so MsgBox inside the modal run returns at once.
  MsgBoxRecorder boxes;
  class Probe& probe = Probe();
  // Cleared after building so only the activations of the modal run and the later Show are
  // counted: one each. The message box closing adds none.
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

// Each throw must become one reported box and never escape. The field reports twice: once for the
// typed "1", and once for SetText with its unchanged text. That makes four boxes in order: button,
// field, field, timer.
TEST_F(WindowTest, AnExceptionFromAControlsOwnEventIsReported) {
  MsgBoxRecorder boxes;
  const auto app = CreateApplication<Application>();
  class Probe& probe = Probe();
  // AddControl returns the base control. The static_cast is sound because the factory named in the
  // record made a ThrowingButton.
  auto& button = static_cast<PushButton&>(probe.AddControl({"Button", Make<ThrowingButton>, 0, 40, 80, 20, 0, {}}));
  auto& field = static_cast<TextField&>(probe.AddControl({"Field", Make<ThrowingField>, 0, 70, 80, 20, 0, {}}));
  // A single-shot timer. FireTimer triggers its Action directly rather than waiting for it.
  auto& timer = static_cast<Timer&>(
      probe.AddControl({"Timer", Make<ThrowingTimer>, 0, 0, 0, 0, 0, {{"Mode", TimerMode::Single}}}));
  EXPECT_NO_THROW(button.Push());
  EXPECT_NO_THROW(QTest::keyClicks(field.Widget(), "1"));
  EXPECT_NO_THROW(field.SetText(field.Text()));  // unchanged text raises TextChange too
  EXPECT_NO_THROW(FireTimer(timer));
  ASSERT_EQ(boxes.Count(), 4);
  EXPECT_EQ(boxes.Calls()[0].Text, "Unhandled exception: RuntimeException: button");
  EXPECT_EQ(boxes.Calls()[1].Text, "Unhandled exception: RuntimeException: field");
  EXPECT_EQ(boxes.Calls()[2].Text, "Unhandled exception: RuntimeException: field");
  EXPECT_EQ(boxes.Calls()[3].Text, "Unhandled exception: RuntimeException: timer");
}

// A control tried without the program still reports what its events throw.
TEST_F(WindowTest, WithNoApplicationAnEscapingExceptionIsStillReported) {
  // With no Application, escaping exceptions go to this recorder. It keeps only their messages,
  // without the "Unhandled exception" prefix the boxes carry.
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
  // builds counts each Layout run across both attempts at building. fail makes CreateControls
  // throw.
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
  // The throw leaves no registered Faulty behind, so the next reference starts over. Layout runs a
  // second time, which makes builds equal 2.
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
  // Read by Layout at build time. Each parameter row sets it before building.
  static inline WindowKind kind = WindowKind::Document;

protected:
  void Layout() override { ApplyRecord({.Frame = kind, .Visible = false}); }
};

// One row of the kind table: the Qt window type the frame must have, whether it shows a title bar
// (a frame without one must carry the frameless hint instead), and the modality.
struct KindCase {
  const char* name;
  WindowKind kind;
  Qt::WindowType type;
  bool titleBar;
  Qt::WindowModality modality;
};

class WindowKindTest : public ::testing::TestWithParam<KindCase> {
protected:
  // Each row must build its own window, so all windows are destroyed after every row.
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

// Modal and MovableModal both become application-modal dialogs. Floating and GlobalFloating both
// become tool windows. PlainBox is the only kind without a title bar.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WindowKindTest,
    ::testing::Values(KindCase{"Document", WindowKind::Document, Qt::Window, true, Qt::NonModal},
                      KindCase{"MovableModal", WindowKind::MovableModal, Qt::Dialog, true, Qt::ApplicationModal},
                      KindCase{"Modal", WindowKind::Modal, Qt::Dialog, true, Qt::ApplicationModal},
                      KindCase{"Floating", WindowKind::Floating, Qt::Tool, true, Qt::NonModal},
                      KindCase{"PlainBox", WindowKind::PlainBox, Qt::Window, false, Qt::NonModal},
                      KindCase{"GlobalFloating", WindowKind::GlobalFloating, Qt::Tool, true, Qt::NonModal}),
    [](const auto& row) { return std::string(row.param.name); });

class Minimisable : public Window {
public:
  using Window::Window;

protected:
  void Layout() override {
    // The record asks for close, minimise and maximise boxes on a resizable window.
    ApplyRecord({.Resizeable = true, .CloseButton = true, .MinimizeButton = true, .MaximizeButton = true});
  }
};

// A window shows the boxes its record lists until it is shown modally: then it
// has no minimise box, and a minimise command of the desktop leaves it on show.
TEST_F(WindowTest, AModalWindowCannotBeMinimised) {
  Window& window = ImplicitInstance<Minimisable>();
  QWidget* frame = window.FrameWidget();
  EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // Hidden first so RunModal does the showing.
  window.Hide();
  RunModal(window, [&] {
    // While modal, the minimise box is gone but the close box stays.
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // A desktop minimise request must be ignored, so the window is neither minimised nor hidden.
    frame->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_TRUE(window.Visible());
    // Hiding ends the modal run and lets RunModal return.
    window.Hide();
  });
}

// Controls with every combination of edge locks, in a window the user resizes.
class Anchored : public Window {
public:
  using Window::Window;

protected:
  void Layout() override {
    // Record size 200 by 100, with least size 100 by 50, so the resize in the test grows the
    // window without hitting a limit.
    ApplyRecord({.Width = 200, .Height = 100, .MinWidth = 100, .MinHeight = 50, .Resizeable = true});
  }
  void CreateControls() override {
    // Builds the four edge-lock settings for a control.
    const auto locks = [](bool left, bool top, bool right, bool bottom) {
      return Settings{{"LockLeft", left}, {"LockTop", top}, {"LockRight", right}, {"LockBottom", bottom}};
    };
    AddControl({"Fixed", Make<PushButton>, 10, 10, 50, 20, 0, locks(true, true, false, false)});
    AddControl({"Stretched", Make<Listbox>, 10, 40, 180, 50, 1, locks(true, true, true, true)});
    AddControl({"Moved", Make<PushButton>, 140, 10, 50, 20, 2, locks(false, true, true, false)});
    AddControl({"Dropped", Make<PushButton>, 70, 70, 50, 20, 3, locks(true, false, false, true)});
    AddControl({"Box", Make<ContainerControl>, 70, 10, 60, 20, 4, locks(true, true, true, false)});
  }
};

TEST_F(WindowTest, ControlsFollowAResizedWindowAsTheirEdgeLocksSay) {
  Window& window = ImplicitInstance<Anchored>();
  window.Show();
  QWidget* frame = window.FrameWidget();
  // Grows the frame by 40 and 30, to 240 by 130. A control locked to both sides of an axis
  // stretches by the growth. One locked only to the far side moves by it. One locked only to the
  // near side stays put.
  frame->resize(frame->width() + 40, frame->height() + 30);
  ASSERT_EQ(window.Width(), 240);
  ASSERT_EQ(window.Height(), 130);
  // Worked from the record: Stretched 180 by 50 becomes 220 by 80. Moved's left goes from 140 to
  // 180. Dropped's top goes from 70 to 100. Box's width goes from 60 to 100. Fixed is unchanged.
  const struct {
    const char* name;
    QRect place;
  } expected[] = {{"Fixed", {10, 10, 50, 20}},
                  {"Stretched", {10, 40, 220, 80}},
                  {"Moved", {180, 10, 50, 20}},
                  {"Dropped", {70, 100, 50, 20}},
                  {"Box", {70, 10, 100, 20}}};
  for (const auto& control : expected) {
    SCOPED_TRACE(control.name);
    // The control's own values and its widget's geometry must agree, so both are checked.
    const RectControl& rect = window.Find<RectControl>(control.name);
    EXPECT_EQ(QRect(rect.Left(), rect.Top(), rect.Width(), rect.Height()), control.place);
    EXPECT_EQ(rect.Widget()->geometry(), control.place);
  }
}

// Also when the record is wider than two thirds of the screen, where Qt's own
// fitting of a window to its contents would stop.
TEST_F(WindowTest, AResizableWindowOpensAtItsRecordSize) {
  const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
  // The second width is nine tenths of the available width; for example, 1920 gives 1728.
  for (const int width : {300, screenWidth * 9 / 10}) {
    SCOPED_TRACE(width);
    // Set for this build only, then reset so the next iteration and other tests see the defaults.
    Probe::resizeable = true;
    Probe::width = width;
    class Probe& probe = Probe();
    Probe::resizeable = false;
    Probe::width = 300;
    probe.Show();
    EXPECT_EQ(probe.Width(), width);
    EXPECT_EQ(probe.Height(), 200);
    // Destroyed so the next width gets a freshly built window.
    WindowRegistry::DestroyAll();
  }
}

// A window of every common control kind, the last one a container holding a
// field, each raising its events into the log.
class Form;
// The forward declaration lets this accessor come before Boxed and Form are written out.
DECLARE_IMPLICIT_ACCESSOR(Form)
class Form& Form() {
  return ImplicitInstance<class Form>();
}

class Boxed : public ContainerControl {
public:
  // The container adds its inner field in its own constructor and logs the field's text changes.
  Boxed() {
    AddControl({"Inner", Make<TextField>, 4, 4, 60, 22, 0, {{"Text", "inner"}}});
    Inner().TextChange.Bind([] { gEvents.push_back("inner text"); });
  }
  TextField& Inner() const { return Find<TextField>("Inner"); }
};

class Form : public Window {
public:
  using Window::Window;
  Label& Caption() const { return Find<Label>("Caption"); }
  TextField& Entry() const { return Find<TextField>("Entry"); }
  CheckBox& Check() const { return Find<CheckBox>("Check"); }
  RadioButton& RadioA() const { return Find<RadioButton>("RadioA"); }
  RadioButton& RadioB() const { return Find<RadioButton>("RadioB"); }
  PopupMenu& Choice() const { return Find<PopupMenu>("Choice"); }
  Listbox& Rows() const { return Find<Listbox>("Rows"); }
  ProgressBar& Progress() const { return Find<ProgressBar>("Progress"); }
  PushButton& Go() const { return Find<PushButton>("Go"); }
  Boxed& Box() const { return Find<Boxed>("Box"); }

  // Makes the widgets before the controls, as every window once did.
  static inline bool makeWidgetsFirst = false;

protected:
  void Layout() override {
    ApplyRecord({.Width = 320, .Height = 260, .Title = "Form", .Visible = false});
    if (makeWidgetsFirst) HostWidget();
  }
  void CreateControls() override {
    AddControl({"Frame", Make<GroupBox>, 4, 4, 312, 250, 0, {{"Caption", "Frame"}}});
    AddControl({"Caption", Make<Label>, 10, 20, 120, 20, 0, {{"Text", "caption"}}});
    AddControl(
        {"Entry", Make<TextField>, 140, 20, 100, 22, 3, {{"Text", "entry"}, {"Alignment", TextAlignment::Right}}});
    AddControl({"Check", Make<CheckBox>, 10, 50, 120, 20, 1, {{"Caption", "check"}}});
    AddControl({"RadioA", Make<RadioButton>, 10, 75, 80, 20, 5, {{"Caption", "A"}, {"Value", true}}});
    AddControl({"RadioB", Make<RadioButton>, 100, 75, 80, 20, 6, {{"Caption", "B"}}});
    AddControl({"Choice", Make<PopupMenu>, 10, 100, 120, 22, 4, {{"InitialValue", "one\ntwo"}}});
    AddControl({"Rows", Make<Listbox>, 140, 100, 170, 80, 0, {{"ColumnCount", 2}, {"HasHeading", true}}});
    // Locked to the bottom only. When FillIn lowers the height from 260 to 250, its top moves from
    // 190 to 180.
    AddControl({"Progress",
                Make<ProgressBar>,
                10,
                190,
                120,
                16,
                0,
                {{"Maximum", 10}, {"LockTop", false}, {"LockBottom", true}}});
    AddControl({"Go", Make<PushButton>, 10, 215, 80, 24, 2, {{"Caption", "go"}}});
    AddControl({"Box", Make<Boxed>, 140, 190, 80, 40, 7, {}});
    // Every binding logs, so the two build paths can be compared event for event.
    Entry().TextChange.Bind([] { gEvents.push_back("entry text"); });
    Check().Action.Bind([] { gEvents.push_back("check action"); });
    Choice().Change.Bind([] { gEvents.push_back("choice change"); });
    RadioA().Action.Bind([] { gEvents.push_back("radio A action"); });
  }
};

// What the program does to a window before showing it.
void FillIn(class Form& form) {
  form.SetTitle("Filled");
  // Lowering the height by 10 moves the bottom-locked progress bar up by 10.
  form.SetHeight(250);
  form.SetLeft(40);
  form.SetTop(60);
  form.Caption().SetText("a longer caption");
  form.Caption().SetBold(true);
  form.Caption().SetTextColor(Color(0xFF0000));
  form.Entry().SetText("typed");
  // The limit applies to text already set, so "typed" becomes "type".
  form.Entry().Apply("LimitText", 4);
  form.Entry().SetHelpTag("the entry");
  form.Check().SetValue(true);
  // Setting B clears A, as both radio buttons share one holder.
  form.RadioB().SetValue(true);
  form.Choice().AddRow("three");
  // After adding "three", index 2 selects it, giving three rows.
  form.Choice().SetListIndex(2);
  form.Rows().AddRow("r1");
  form.Rows().SetCell(0, 1, "c1");
  form.Progress().SetValue(7);
  form.Go().SetEnabled(false);
  form.Go().SetWidth(100);
  form.Box().Inner().SetText("changed");
  // The box and the caption are hidden then shown again and end visible. Check is left hidden.
  form.Box().SetVisible(false);
  form.Box().SetVisible(true);
  form.Caption().SetVisible(false);
  form.Caption().SetVisible(true);
  form.Check().SetVisible(false);
}

// What a shown form looks like and how Tab walks through it.
struct Shown {
  // The picture, Tab order, place and event log of a shown form, compared between the two ways of
  // building it.
  QImage picture;
  std::vector<String> tabOrder;
  QRect place;
  std::vector<String> events;
};

Shown ShowForm(class Form& form) {
  form.Show();
  Shown shown;
  shown.picture = form.HostWidget()->grab().toImage();
  // Walks the Tab order starting from Entry.
  shown.tabOrder = TabWalk(form, form.Entry());
  shown.place = QRect(form.Left(), form.Top(), form.Width(), form.Height());
  shown.events = gEvents;
  return shown;
}

TEST_F(WindowTest, AWindowBuiltHiddenMakesNoWidgetButAnswersWithItsValues) {
  // The widget count is taken before building. Building and filling a hidden form must not add a
  // single widget.
  const auto widgetsBefore = QApplication::allWidgets().size();
  class Form& form = Form();
  FillIn(form);
  EXPECT_FALSE(form.HasWidgets());
  EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);

  EXPECT_EQ(form.Title(), "Filled");
  EXPECT_EQ(QRect(form.Left(), form.Top(), form.Width(), form.Height()), QRect(40, 60, 320, 250));
  EXPECT_EQ(form.Caption().Text(), "a longer caption");
  EXPECT_TRUE(form.Caption().Bold());
  EXPECT_EQ(form.Entry().Text(), "type");
  EXPECT_EQ(form.Entry().HelpTag(), "the entry");
  EXPECT_TRUE(form.Check().Value());
  EXPECT_FALSE(form.Check().Visible());
  EXPECT_FALSE(form.RadioA().Value());  // the buttons of one holder exclude each other
  EXPECT_TRUE(form.RadioB().Value());
  EXPECT_EQ(form.Choice().ListCount(), 3);
  EXPECT_EQ(form.Choice().Text(), "three");
  EXPECT_EQ(form.Rows().Cell(0, 1), "c1");
  EXPECT_EQ(form.Progress().Value(), 7);
  EXPECT_EQ(form.Progress().Top(), 180);  // locked to the bottom, which came up by 10
  EXPECT_FALSE(form.Go().Enabled());
  EXPECT_EQ(form.Go().Width(), 100);
  EXPECT_EQ(form.Box().Inner().Text(), "changed");

  // The first show makes the widgets, and each must carry the value set while there were none.
  form.Show();
  EXPECT_TRUE(form.HasWidgets());
  EXPECT_GT(QApplication::allWidgets().size(), widgetsBefore);
  EXPECT_EQ(form.FrameWidget()->windowTitle(), "Filled");
  EXPECT_EQ(static_cast<QLineEdit*>(form.Entry().Widget())->text(), "type");
  EXPECT_EQ(form.Entry().Widget()->toolTip(), "the entry");
  EXPECT_TRUE(static_cast<QCheckBox*>(form.Check().Widget())->isChecked());
  // Check was hidden before the show and stays hidden.
  EXPECT_FALSE(form.Check().Widget()->isVisible());
  EXPECT_FALSE(static_cast<QRadioButton*>(form.RadioA().Widget())->isChecked());
  EXPECT_TRUE(static_cast<QRadioButton*>(form.RadioB().Widget())->isChecked());
  const auto* choice = static_cast<QComboBox*>(form.Choice().Widget());
  EXPECT_EQ(choice->count(), 3);
  EXPECT_EQ(choice->currentText(), "three");
  EXPECT_EQ(static_cast<QProgressBar*>(form.Progress().Widget())->value(), 7);
  EXPECT_EQ(form.Progress().Widget()->geometry(), QRect(10, 180, 120, 16));
  EXPECT_FALSE(form.Go().Widget()->isEnabled());
  EXPECT_EQ(form.Go().Widget()->geometry(), QRect(10, 215, 100, 24));
  EXPECT_TRUE(form.Caption().Widget()->font().bold());
  EXPECT_EQ(static_cast<QLineEdit*>(form.Box().Inner().Widget())->text(), "changed");
  EXPECT_TRUE(form.Box().Inner().Widget()->isVisible());
}

// The same program steps give the same window, the same tab order and the
// same events whether the widgets are made first or at the first show; the
// show itself raises no control event.
TEST_F(WindowTest, WidgetsMadeAtTheFirstShowMatchWidgetsMadeAtOnce) {
  // Built with widgets made first, then the static is reset. The next calls return this same
  // instance.
  Form::makeWidgetsFirst = true;
  Form();
  Form::makeWidgetsFirst = false;
  FillIn(Form());
  const Shown made = ShowForm(Form());
  // Destroyed and the log cleared so the second form is built from nothing, with an empty log.
  WindowRegistry::DestroyAll();
  gEvents.clear();

  FillIn(Form());
  // The log taken before the show. If the show raised any event, the shown form's log would differ
  // from it.
  const std::vector<String> beforeShow = gEvents;
  const Shown late = ShowForm(Form());
  EXPECT_EQ(late.events, beforeShow);
  EXPECT_EQ(late.events, made.events);
  EXPECT_EQ(late.tabOrder, made.tabOrder);
  // The walk follows the seventh record values up from Entry's 3 through Box's 7, then wraps to
  // Rows at 0. Check is skipped because it is hidden, Go because it is disabled.
  EXPECT_EQ(late.tabOrder, (std::vector<String>{"Entry", "Choice", "RadioA", "RadioB", "Box", "Rows"}));
  EXPECT_EQ(late.place, made.place);
  // The two grabbed pictures must match exactly.
  EXPECT_TRUE(late.picture == made.picture);
}

TEST_F(WindowTest, ButtonsPushedBeforeTheirWidgetsExistActAsOnTheWidgets) {
  class Form& form = Form();
  int pushes = 0;
  form.Go().Action.Bind([&] { ++pushes; });
  // With no widgets, Push still runs the bound Action. Once the button is disabled, a second Push
  // does not.
  form.Go().Push();
  form.Go().SetEnabled(false);
  form.Go().Push();
  // Choose sets the index and raises Change, logged as "choice change", still without making
  // widgets.
  form.Choice().Choose(1);
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(form.Choice().ListIndex(), 1);
  EXPECT_EQ(gEvents.back(), "choice change");
  EXPECT_FALSE(form.HasWidgets());
}

// A window whose controls had their widgets made before they were added: a
// field whose text was selected, and a container whose inner field was.
class Early;
DECLARE_IMPLICIT_ACCESSOR(Early)
class Early& Early() {
  return ImplicitInstance<class Early>();
}

class SelectedBox : public ContainerControl {
public:
  SelectedBox() {
    AddControl({"Inner", Make<TextField>, 4, 4, 60, 22, 0, {{"Text", "inner"}}});
    // The inner field is selected in the container's constructor, before the container is added to
    // any window.
    Find<TextField>("Inner").SelectAll();
  }
};

class Early : public Window {
public:
  using Window::Window;
  TextField& Entry() const { return Find<TextField>("Entry"); }
  SelectedBox& Box() const { return Find<SelectedBox>("Box"); }

  static inline bool makeWidgetsFirst = false;

protected:
  void Layout() override {
    ApplyRecord({.Width = 200, .Height = 100, .Title = "Early", .Visible = false});
    if (makeWidgetsFirst) HostWidget();
  }
  void CreateControls() override {
    // The control is made outside the window, and its text is set and selected before it is added.
    // This AddControl form takes that control together with a record for its name, place and tab
    // value.
    auto entry = Make<TextField>();
    auto& field = static_cast<TextField&>(*entry);
    field.SetText("entry");
    field.SelectAll();
    AddControl(std::move(entry), {"Entry", Make<TextField>, 10, 10, 80, 22, 0, {}});
    AddControl({"Box", Make<SelectedBox>, 100, 10, 80, 40, 1, {}});
  }
};

TEST_F(WindowTest, AWidgetMadeBeforeItsControlIsAddedGoesIntoTheWindow) {
  // Tried both with the window's widgets made first and with them made at the show.
  for (const bool widgetsFirst : {false, true}) {
    SCOPED_TRACE(widgetsFirst ? "window widgets made first" : "window widgets made at the show");
    Early::makeWidgetsFirst = widgetsFirst;
    class Early& early = Early();
    Early::makeWidgetsFirst = false;
    early.Show();
    for (const RectControl* control : std::vector<const RectControl*>{&early.Entry(), &early.Box()}) {
      SCOPED_TRACE(control->Name().toStdString());
      QWidget* widget = control->Widget();
      // An early-made widget must end up under the window's host widget, visible, at its control's
      // place.
      EXPECT_EQ(widget->parentWidget(), early.HostWidget());
      EXPECT_TRUE(widget->isVisible());
      EXPECT_EQ(widget->geometry().topLeft(), QPoint(control->Left(), control->Top()));
    }
    EXPECT_EQ(TabWalk(early, early.Entry()), (std::vector<String>{"Entry", "Box"}));
    // Any visible top-level widget must be the frame itself, so no early-made widget was left
    // showing as a window of its own.
    for (QWidget* top : QApplication::topLevelWidgets())
      EXPECT_TRUE(!top->isVisible() || top == early.FrameWidget()) << top->metaObject()->className();
    // Destroyed so the next iteration builds the window again under the other setting.
    WindowRegistry::DestroyAll();
  }
}
}  // namespace
