// A text field left for another control, with Tab or a click: its selection
// goes and its cursor no longer shows, so that nothing in it looks as if the
// keys still went there. (The menu bar taking the keyboard is the one way out
// that keeps the selection, for the Edit commands: the Edit menu's keyboard
// test goes that way.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyleHints>
#include <QTest>

#include "platform/ImplicitAccessor.h"
#include "platform/TextField.h"
#include "platform/Window.h"

namespace {
class FieldProbe : public Window {
public:
  using Window::Window;
  TextField& Left() const { return Find<TextField>("Left"); }
  TextField& Right() const { return Find<TextField>("Right"); }
  // Never given the keyboard: how a field with no selection and no cursor looks.
  TextField& Untouched() const { return Find<TextField>("Untouched"); }

protected:
  void Layout() override { ApplyRecord({.Width = 240, .Height = 100, .Visible = false}); }
  void CreateControls() override {
    AddControl({"Left", Make<TextField>, 10, 10, 100, 22, 0, {{"Text", "42"}}});
    AddControl({"Right", Make<TextField>, 120, 10, 100, 22, 1, {{"Text", "7"}}});
    AddControl({"Untouched", Make<TextField>, 10, 50, 100, 22, 2, {{"Text", "42"}}});
  }
};

DECLARE_IMPLICIT_ACCESSOR(FieldProbe)
class FieldProbe& FieldProbe() {
  return ImplicitInstance<class FieldProbe>();
}

struct WayOut {
  const char* name;
  void (*leave)();
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

const WayOut kWaysOut[] = {
    {"Tab", [] { QTest::keyClick(FieldProbe().Left().Widget(), Qt::Key_Tab); }},
    {"Click", [] { QTest::mouseClick(FieldProbe().Right().Widget(), Qt::LeftButton); }},
};

class FieldLeftTest : public ::testing::TestWithParam<WayOut> {
protected:
  // A cursor that does not blink is on show for as long as the field has it.
  void SetUp() override { QGuiApplication::styleHints()->setCursorFlashTime(0); }
  void TearDown() override {
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
    WindowRegistry::DestroyAll();
  }

private:
  const int flashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
};

QImage Drawn(const TextField& field) { return field.Widget()->grab().toImage(); }

// Measured against the untouched field, which shows its text alone: a
// selection, and apart from it the cursor at the end of the text.
TEST_P(FieldLeftTest, DropsItsSelectionAndHidesItsCursor) {
  class FieldProbe& probe = FieldProbe();
  probe.Show();
  probe.FrameWidget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(probe.FrameWidget()));
  probe.Left().SetFocus();
  probe.Left().SelectAll();
  ASSERT_EQ(probe.Left().SelLength(), 2);
  GetParam().leave();
  ASSERT_TRUE(probe.Right().Widget()->hasFocus());
  EXPECT_EQ(probe.Left().SelLength(), 0);
  EXPECT_EQ(probe.Left().SelText(), "");
  EXPECT_EQ(Drawn(probe.Left()), Drawn(probe.Untouched()));

  probe.Left().SetFocus();
  probe.Left().SetSelStart(2);
  ASSERT_NE(Drawn(probe.Left()), Drawn(probe.Untouched()));
  GetParam().leave();
  ASSERT_TRUE(probe.Right().Widget()->hasFocus());
  EXPECT_EQ(Drawn(probe.Left()), Drawn(probe.Untouched()));
}

INSTANTIATE_TEST_SUITE_P(WaysOut, FieldLeftTest, ::testing::ValuesIn(kWaysOut),
                         [](const auto& row) { return std::string(row.param.name); });
}  // namespace
