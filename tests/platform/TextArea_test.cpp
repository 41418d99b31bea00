// A text area's selection when the focus leaves it: hidden with HideSelection,
// else still on show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

#include "platform/ImplicitAccessor.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/Window.h"

namespace {
// A window with a text area above a text field. The area's HideSelection is read from the static
// hideSelection when CreateControls runs, so the test sets it before the window is first made.
class AreaProbe : public Window {
public:
  using Window::Window;
  TextArea& Area() const { return Find<TextArea>("Area"); }
  TextField& Field() const { return Find<TextField>("Field"); }
  static inline bool hideSelection = true;

protected:
  void Layout() override { ApplyRecord({.Width = 240, .Height = 140, .Visible = false}); }
  void CreateControls() override {
    AddControl({"Area",
                Make<TextArea>,
                10,
                10,
                220,
                80,
                0,
                {{"Text", "Selected words"}, {"HideSelection", hideSelection}, {"BackColor", 0xFFFFFF}}});
    AddControl({"Field", Make<TextField>, 10, 100, 100, 20, 1, {}});
  }
};

DECLARE_IMPLICIT_ACCESSOR(AreaProbe)
class AreaProbe& AreaProbe() {
  return ImplicitInstance<class AreaProbe>();
}

// Whether any pixel of the area's text is drawn on a selection's background,
// whichever highlight the style gives it.
bool ShowsSelection(QPlainTextEdit& edit) {
  const QImage image = edit.viewport()->grab().toImage();
  const QPalette style = QApplication::palette(&edit);
  const QColor base = edit.palette().color(QPalette::Base);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // Requiring the pixel to differ from the area's own background keeps plain background from
      // counting when a highlight colour equals it.
      if (pixel != base && (pixel == style.color(QPalette::Active, QPalette::Highlight) ||
                            pixel == style.color(QPalette::Inactive, QPalette::Highlight)))
        return true;
    }
  // An empty grab, with no pixels at all, also answers false.
  return false;
}

TEST(TextAreaSelection, HideSelectionHidesItWhenTheFocusLeavesAndOnlyThen) {
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "HideSelection true" : "HideSelection false");
    // Set before this pass's first AreaProbe() call, since the test relies on that call building a
    // window that reads the new value.
    AreaProbe::hideSelection = hide;
    AreaProbe().Show();
    QWidget* frame = AreaProbe().FrameWidget();
    // Keyboard focus only lands in an active window, so the test waits for activation before any
    // SetFocus.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    auto* edit = qobject_cast<QPlainTextEdit*>(AreaProbe().Area().Widget());
    ASSERT_NE(edit, nullptr);
    AreaProbe().Area().SetFocus();
    edit->selectAll();
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_TRUE(ShowsSelection(*edit));

    AreaProbe().Field().SetFocus();
    ASSERT_TRUE(AreaProbe().Field().Widget()->hasFocus());
    // The selection must still exist either way; only whether it is drawn depends on
    // HideSelection.
    EXPECT_TRUE(edit->textCursor().hasSelection());
    EXPECT_EQ(ShowsSelection(*edit), !hide);

    // Taking the focus back shows the selection again under both settings.
    AreaProbe().Area().SetFocus();
    EXPECT_TRUE(ShowsSelection(*edit));
    // Each pass destroys its window so that the next pass builds one with the other setting.
    WindowRegistry::DestroyAll();
  }
}
}  // namespace
