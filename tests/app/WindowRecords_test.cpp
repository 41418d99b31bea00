// Every window of the program built with its records (a record naming a
// property that no control applies and that is not listed as having no effect
// here fails the building), and the boxes each frame shows.
#include <gtest/gtest.h>
#include <QScrollBar>
#include <QWidget>

#include "calculator/MW.h"
#include "picker/DlgAskDate.h"
#include "picker/DlgDate.h"
#include "platform/Listbox.h"
#include "support/TestSupport.h"
#include "update/UpdateDlg.h"
#include "update/WEventLog.h"
#include "windows/AboutDlg.h"
#include "windows/PrefsDlg.h"
#include "windows/SplashScreen.h"
#include "windows/Tools.h"

namespace {
class WindowRecordsTest : public ::testing::Test {
protected:
  void SetUp() override { StartProgram(); }
  void TearDown() override { StopProgram(); }
  MsgBoxRecorder boxes;
};

struct Boxes {
  const char* window;
  Window& (*build)();
  bool close, minimise, maximise;
};

// A modal window shows no minimise box, whatever its record says (the about
// box's and the chooser's ask for one): the program would wait on a window the
// user no longer sees.
const Boxes kBoxes[] = {
    {"MW", []() -> Window& { return MW(); }, true, false, false},
    {"DlgDate", []() -> Window& { return DlgDate(); }, false, false, false},
    {"DlgAskDate", []() -> Window& { return DlgAskDate(); }, true, false, false},
    {"PrefsDlg", []() -> Window& { return PrefsDlg(); }, false, false, false},
    {"AboutDlg", []() -> Window& { return AboutDlg(); }, true, false, false},
    {"Tools", []() -> Window& { return Tools(); }, true, false, false},
    {"SplashScreen", []() -> Window& { return SplashScreen(); }, false, false, false},
    {"UpdateDlg", []() -> Window& { return UpdateDlg(); }, false, false, false},
    {"WEventLog", []() -> Window& { return WEventLog(); }, true, true, false},
};

TEST_F(WindowRecordsTest, EveryWindowIsBuiltWithItsRecordsAndShowsTheBoxesTheyList) {
  for (const Boxes& expected : kBoxes) {
    SCOPED_TRACE(expected.window);
    Window* window = nullptr;
    ASSERT_NO_THROW(window = &expected.build());
    const Qt::WindowFlags flags = window->FrameWidget()->windowFlags();
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), expected.close);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), expected.minimise);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), expected.maximise);
  }
  EXPECT_EQ(boxes.Count(), 0);
}

// The user widens and lengthens the event log and the update dialog: the log's
// list follows both edges, the dialog's page view its width, the rest stays.
TEST_F(WindowRecordsTest, TheEventLogAndTheUpdateDialogFollowTheirResizedWindows) {
  const struct {
    const char* window;
    Window& (*build)();
    const char* control;
    QRect place;
  } cases[] = {
      {"WEventLog", []() -> Window& { return WEventLog(); }, "List", {20, 14, 500, 176}},
      {"UpdateDlg", []() -> Window& { return UpdateDlg(); }, "HTMLViewer1", {20, 14, 576, 139}},
      {"UpdateDlg", []() -> Window& { return UpdateDlg(); }, "PBNo", {166, 204, 80, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    Window& window = c.build();
    window.Show();
    QWidget* frame = window.FrameWidget();
    const int width = window.Width(), height = window.Height();
    frame->resize(frame->width() + 40, frame->height() + 30);
    ASSERT_EQ(window.Width(), width + 40);
    const RectControl& control = window.Find<RectControl>(c.control);
    EXPECT_EQ(QRect(control.Left(), control.Top(), control.Width(), control.Height()), c.place);
    EXPECT_EQ(control.Widget()->geometry(), c.place);
    frame->resize(frame->width() - 40, frame->height() - 30);
    ASSERT_EQ(window.Height(), height);
    window.Hide();
  }
}
// The log holds more entries than its list shows: its scroll bar brings the
// last one into view, wholly, and a click there reaches it.
TEST_F(WindowRecordsTest, TheEventLogsListScrollsToItsLastRow) {
  constexpr int kEntries = 12;
  Listbox& list = WEventLog().List();
  for (int entry = 0; entry < kEntries; ++entry) list.AddRow("Entry " + QString::number(entry));
  WEventLog().Show();
  auto* bar = list.Widget()->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  EXPECT_GT(list.RowTop(kEntries - 1), list.Height());
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  const int lastTop = list.RowTop(kEntries - 1);
  EXPECT_GE(lastTop, 0);
  EXPECT_LE(lastTop + list.DefaultRowHeight(), list.Height());
  EXPECT_EQ(list.ScrollPosition(), kEntries - (list.Height() / list.DefaultRowHeight()));
  // The columns leave the bar its room.
  EXPECT_LE(list.ColumnWidth(0), list.Width() - bar->width());
  WEventLog().Hide();
}

// The picker's three time fields and the about box's two system lines lock no
// edge; their neighbours lock the left and top ones. None follows a growing
// window.
TEST_F(WindowRecordsTest, ThePickersTimeFieldsAndTheAboutBoxsSystemLinesLockNoEdge) {
  const struct {
    const char* control;
    RectControl& (*find)();
    bool locked;
  } cases[] = {
      {"CEditNumH", []() -> RectControl& { return DlgDate().CEditNumH(); }, false},
      {"CEditNumMN", []() -> RectControl& { return DlgDate().CEditNumMN(); }, false},
      {"CEditNumS", []() -> RectControl& { return DlgDate().CEditNumS(); }, false},
      {"STFullDate", []() -> RectControl& { return DlgDate().Find<RectControl>("STFullDate"); }, true},
      {"STSystem", []() -> RectControl& { return AboutDlg().STSystem(); }, false},
      {"STSystemName", []() -> RectControl& { return AboutDlg().STSystemName(); }, false},
      {"STmailName", []() -> RectControl& { return AboutDlg().Find<RectControl>("STmailName"); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    RectControl& control = c.find();
    EXPECT_EQ(control.LockLeft(), c.locked);
    EXPECT_EQ(control.LockTop(), c.locked);
    EXPECT_FALSE(control.LockRight());
    EXPECT_FALSE(control.LockBottom());
    // Its window grows: it stays where it is, at its size.
    const QRect before(control.Left(), control.Top(), control.Width(), control.Height());
    control.FollowHolder(40, 30);
    EXPECT_EQ(QRect(control.Left(), control.Top(), control.Width(), control.Height()), before);
  }
}
}  // namespace
