// The boxes of a window's frame, decided once from its record and asked for
// twice: from Qt by the frame's flags and from an X11 window manager by the
// _MOTIF_WM_HINTS record. One table of records holds both to the same boxes.
#include <gtest/gtest.h>
#include <QWidget>

#include "platform/FrameBoxes.h"
#include "platform/FrameHints.h"
#include "platform/ImplicitAccessor.h"
#include "platform/Window.h"

namespace {
// The window manager's hint record as the Motif protocol numbers it.
constexpr uint32_t kFunctionsAndDecorationsCount = 0x1 | 0x2;
constexpr uint32_t kResizeFunction = 0x2, kMoveFunction = 0x4, kMinimizeFunction = 0x8, kMaximizeFunction = 0x10,
                   kCloseFunction = 0x20;
constexpr uint32_t kBorder = 0x2, kResizeHandle = 0x4, kTitle = 0x8, kMinimizeBox = 0x20, kMaximizeBox = 0x40;

struct FrameCase {
  const char* name;
  WindowRecord record;  // a dialog's kind shows it modally
  FrameBoxes boxes;
};

const FrameCase kFrames[] = {
    {"DocumentWithEveryBox",
     {.Frame = WindowKind::Document, .Resizeable = true, .MinimizeButton = true, .MaximizeButton = true},
     {.Framed = true, .Close = true, .Minimize = true, .Maximize = true, .Resize = true}},
    {"DocumentWithNoBox", {.Frame = WindowKind::Document, .CloseButton = false}, {.Framed = true}},
    {"DialogNeverMinimised",
     {.Frame = WindowKind::MovableModal, .MinimizeButton = true, .MaximizeButton = true},
     {.Framed = true, .Close = true, .Maximize = true}},
    {"ModalDialogWithoutClose",
     {.Frame = WindowKind::Modal, .Resizeable = true, .CloseButton = false, .MinimizeButton = true},
     {.Framed = true, .Resize = true}},
    {"Palette",
     {.Frame = WindowKind::Floating, .MinimizeButton = true},
     {.Framed = true, .Close = true, .Minimize = true}},
    {"PlainBoxOffersNothing",
     {.Frame = WindowKind::PlainBox, .Resizeable = true, .MinimizeButton = true, .MaximizeButton = true},
     {}},
};

class Framed : public Window {
public:
  using Window::Window;
  static inline WindowRecord record;

protected:
  void Layout() override {
    WindowRecord hidden = record;
    hidden.Visible = false;
    ApplyRecord(hidden);
  }
};

class FrameBoxesTest : public ::testing::TestWithParam<FrameCase> {
protected:
  void TearDown() override { WindowRegistry::DestroyAll(); }
};

TEST_P(FrameBoxesTest, TheRecordDecidesTheBoxes) {
  const FrameCase& c = GetParam();
  const FrameBoxes boxes = FrameBoxesOf(c.record, IsDialog(c.record.Frame));
  EXPECT_EQ(boxes.Framed, c.boxes.Framed);
  EXPECT_EQ(boxes.Close, c.boxes.Close);
  EXPECT_EQ(boxes.Minimize, c.boxes.Minimize);
  EXPECT_EQ(boxes.Maximize, c.boxes.Maximize);
  EXPECT_EQ(boxes.Resize, c.boxes.Resize);
}

// The window built from the record asks Qt for those boxes (resizing is its
// size limits, not a flag).
TEST_P(FrameBoxesTest, TheWindowsQtFlagsAskForTheBoxes) {
  const FrameCase& c = GetParam();
  Framed::record = c.record;
  const Qt::WindowFlags flags = ImplicitInstance<Framed>().FrameWidget()->windowFlags();
  EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), !c.boxes.Framed);
  EXPECT_EQ(flags.testFlag(Qt::WindowTitleHint), c.boxes.Framed);
  EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.boxes.Close);
  EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.boxes.Minimize);
  EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.boxes.Maximize);
}

// A framed window's hints offer moving, and each box's function and decoration
// exactly when the window has the box. A plain box gets no hints at all.
TEST_P(FrameBoxesTest, TheX11HintsAskForTheBoxes) {
  const FrameCase& c = GetParam();
  if (!c.boxes.Framed) GTEST_SKIP() << "a plain box gets no hints";
  const MotifHints hints = MotifHintsOf(FrameBoxesOf(c.record, IsDialog(c.record.Frame)));
  const auto bit = [](bool on, uint32_t value) { return on ? value : 0u; };
  const FrameBoxes& b = c.boxes;
  EXPECT_EQ(hints[0], kFunctionsAndDecorationsCount);
  EXPECT_EQ(hints[1], kMoveFunction | bit(b.Resize, kResizeFunction) | bit(b.Close, kCloseFunction) |
                          bit(b.Minimize, kMinimizeFunction) | bit(b.Maximize, kMaximizeFunction));
  EXPECT_EQ(hints[2], kBorder | kTitle | bit(b.Resize, kResizeHandle) | bit(b.Minimize, kMinimizeBox) |
                          bit(b.Maximize, kMaximizeBox));
  EXPECT_EQ(hints[3], 0u);
  EXPECT_EQ(hints[4], 0u);
}

INSTANTIATE_TEST_SUITE_P(Records, FrameBoxesTest, ::testing::ValuesIn(kFrames),
                         [](const auto& row) { return std::string(row.param.name); });
}  // namespace
