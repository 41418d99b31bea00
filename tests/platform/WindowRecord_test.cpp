// Window records checked where they are applied: kinds and placements that are
// none of their enumerators, sizes out of their limits and values the platform
// cannot show raise; the menu bar shows only where the record asks for it.
#include <gtest/gtest.h>

#include <QMenuBar>

#include "platform/Exceptions.h"
#include "platform/ImplicitAccessor.h"
#include "platform/MenuItem.h"
#include "platform/Window.h"

namespace {
struct RecordCase {
  const char* name;
  WindowRecord record;
};

class RefusedRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(RefusedRecord, Raises) { EXPECT_THROW(CheckWindowRecord(GetParam().record), RuntimeException); }

INSTANTIATE_TEST_SUITE_P(
    WindowRecords, RefusedRecord,
    testing::Values(RecordCase{"KindWithoutEnumerator", {.Frame = WindowKind(5)}},
                    RecordCase{"PlacementWithoutEnumerator", {.Placement = WindowPlacement(9)}},
                    RecordCase{"NegativeWidth", {.Width = -1}}, RecordCase{"HeightPastTheLargest", {.Height = 40000}},
                    RecordCase{"LeastWidthAboveLargest", {.MinWidth = 500, .MaxWidth = 400}},
                    RecordCase{"ResizableBelowItsLeastSize", {.Width = 100, .MinWidth = 200, .Resizeable = true}},
                    RecordCase{"ResizableWithoutLiveResize", {.Resizeable = true, .LiveResize = false}},
                    RecordCase{"FullScreen", {.FullScreen = true}},
                    RecordCase{"OwnWindowDefinition", {.MacProcID = 1}}),
    [](const testing::TestParamInfo<RecordCase>& row) { return row.param.name; });

// A window the user cannot resize takes either LiveResize, and any window
// either Composite; a fixed window may be smaller than the least size of a
// resizable one.
TEST(AcceptedRecord, WhatThePlatformShows) {
  EXPECT_NO_THROW(CheckWindowRecord({}));
  EXPECT_NO_THROW(CheckWindowRecord({.Resizeable = false, .LiveResize = false}));
  EXPECT_NO_THROW(CheckWindowRecord({.Resizeable = true, .Composite = true}));
  EXPECT_NO_THROW(CheckWindowRecord({.Width = 40, .MinWidth = 64, .Resizeable = false}));
  EXPECT_NO_THROW(CheckWindowRecord({.MenuBarVisible = false}));
}

class BarProbe : public Window {
public:
  using Window::Window;
  static inline bool menuBarVisible = true;

protected:
  void Layout() override { ApplyRecord({.Visible = false, .MenuBarVisible = menuBarVisible}); }
  void CreateControls() override {}
};

DECLARE_IMPLICIT_ACCESSOR(BarProbe)
class BarProbe& BarProbe() {
  return ImplicitInstance<class BarProbe>();
}

TEST(MenuBarVisible, TheBarShowsOnlyWhereTheRecordAsksForIt) {
  MenuBar bar;
  for (bool visible : {true, false}) {
    SCOPED_TRACE(visible);
    BarProbe::menuBarVisible = visible;
    BarProbe().SetMenuBar(&bar);
    EXPECT_EQ(BarProbe().FrameWidget()->findChild<QMenuBar*>() != nullptr, visible);
    BarProbe().SetMenuBar(nullptr);
    WindowRegistry::DestroyAll();
  }
}
}  // namespace
