// Record values checked where they are applied: a value of the wrong type or out
// of its property's range raises, as an unknown property name does, for the
// properties that take effect and for those listed as having none alike.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/BevelButton.h"
#include "platform/CheckBox.h"
#include "platform/ControlHost.h"
#include "platform/ControlRecord.h"
#include "platform/Exceptions.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/Listbox.h"
#include "platform/Oval.h"
#include "platform/PopupMenu.h"
#include "platform/ProgressBar.h"
#include "platform/PushButton.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/Timer.h"

namespace {
// One refused assignment: the test's name, a factory for the control, the property's name and the
// value to apply.
struct ValueCase {
  const char* name;
  // A factory rather than a control, so each parameter row builds a fresh control when its test
  // runs.
  std::function<std::unique_ptr<Control>()> make;
  const char* property;
  RecordValue value;
};

// Makes a factory for a default-constructed control of kind C, returned as its Control base.
template <class C>
std::function<std::unique_ptr<Control>()> Kind() {
  return [] { return std::make_unique<C>(); };
}

class RefusedValue : public testing::TestWithParam<ValueCase> {};

// Apply checks the value against the named property and must raise RuntimeException; the test
// checks no other exception type.
TEST_P(RefusedValue, RaisesWhereTheRecordIsApplied) {
  const ValueCase& c = GetParam();
  const std::unique_ptr<Control> control = c.make();
  EXPECT_THROW(control->Apply(c.property, c.value), RuntimeException);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RefusedValue,
                         testing::Values(ValueCase{"WidthAsText", Kind<Label>(), "Width", "wide"},
                                         ValueCase{"NegativeWidth", Kind<Label>(), "Width", -5},
                                         ValueCase{"VisibleAsText", Kind<PushButton>(), "Visible", "no"},
                                         ValueCase{"VisibleAsNumber", Kind<PushButton>(), "Visible", 1},
                                         ValueCase{"TextSizeAsReal", Kind<Label>(), "TextSize", 12.7},
                                         ValueCase{"TextColorPastWhite", Kind<Label>(), "TextColor", 0x1000000},
                                         ValueCase{"TextColorAsText", Kind<Label>(), "TextColor", "red"},
                                         ValueCase{"LockLeftAsNumber", Kind<Label>(), "LockLeft", 0},
                                         ValueCase{"LabelTextAsNumber", Kind<Label>(), "Text", 5},
                                         ValueCase{"CaptionAsBoolean", Kind<PushButton>(), "Caption", true},
                                         ValueCase{"DefaultAsNumber", Kind<PushButton>(), "Default", 1},
                                         ValueCase{"CheckBoxValueAsNumber", Kind<CheckBox>(), "Value", 0},
                                         ValueCase{"NegativeLimitText", Kind<TextField>(), "LimitText", -1},
                                         ValueCase{"PasswordAsText", Kind<TextField>(), "Password", "yes"},
                                         ValueCase{"HideSelectionAsText", Kind<TextArea>(), "HideSelection", "true"},
                                         ValueCase{"ScrollbarVerticalAsNumber", Kind<TextArea>(), "ScrollbarVertical",
                                                   1},
                                         ValueCase{"NoColumn", Kind<Listbox>(), "ColumnCount", 0},
                                         ValueCase{"GridLinesPastDouble", Kind<Listbox>(), "GridLinesHorizontal", 9},
                                         ValueCase{"ListScrollBarAsText", Kind<Listbox>(), "ScrollBarVertical", "true"},
                                         ValueCase{"LineEndAsReal", Kind<Line>(), "X1", 1.5},
                                         ValueCase{"NegativeLineColor", Kind<Line>(), "LineColor", -1},
                                         ValueCase{"NegativeOvalBorder", Kind<Oval>(), "BorderWidth", -1},
                                         ValueCase{"NegativeMaximum", Kind<ProgressBar>(), "Maximum", -1},
                                         ValueCase{"ListIndexBelowNone", Kind<PopupMenu>(), "ListIndex", -2},
                                         ValueCase{"PopupRowsAsNumber", Kind<PopupMenu>(), "InitialValue", 3},
                                         ValueCase{"PeriodAsReal", Kind<Timer>(), "Period", 2.5},
                                         ValueCase{"ModeAsNumber", Kind<Timer>(), "Mode", 2},
                                         ValueCase{"NegativeIndex", Kind<Timer>(), "Index", -1},
                                         // Listed as having no effect: the type is checked before the value.
                                         ValueCase{"IconAlignAsText", Kind<BevelButton>(), "IconAlign", "1"},
                                         ValueCase{"BevelValueAsNumber", Kind<BevelButton>(), "Value", 0},
                                         ValueCase{"AcceptTabsAsText", Kind<TextField>(), "AcceptTabs", "false"},
                                         ValueCase{"ListSelectionTypeAsText", Kind<Listbox>(), "SelectionType", "0"}),
                         [](const testing::TestParamInfo<ValueCase>& row) { return row.param.name; });

// A holder without widgets, where a record's own fields are applied as a
// window applies them.
class Holder : public ControlHost {
public:
  // Every widget and the window are null, so AddControl applies the record's fields with no window
  // behind it.
  QWidget* HostWidget() const override { return nullptr; }
  QWidget* MadeHostWidget() const override { return nullptr; }
  Window* HostWindow() override { return nullptr; }
};

struct RecordCase {
  const char* name;
  // Going by the case names, the numbers after the maker are left, top, width, height and tab
  // index.
  ControlRecord record;
};

class RefusedRecordField : public testing::TestWithParam<RecordCase> {};

// Adding the record must raise the same exception that Apply raises for the same value written as
// a property.
TEST_P(RefusedRecordField, RaisesAsTheSameValueWrittenAsAPropertyDoes) {
  Holder holder;
  EXPECT_THROW(holder.AddControl(GetParam().record), RuntimeException);
}

// Each record is valid apart from one negative field.
INSTANTIATE_TEST_SUITE_P(RectKinds, RefusedRecordField,
                         testing::Values(RecordCase{"NegativeWidth", {"Caption", Make<Label>, 0, 0, -5, 20, 0}},
                                         RecordCase{"NegativeHeight", {"Button", Make<PushButton>, 0, 0, 80, -1, 0}},
                                         RecordCase{"NegativeTabIndex", {"Field", Make<TextField>, 0, 0, 80, 20, -1}}),
                         [](const testing::TestParamInfo<RecordCase>& row) { return row.param.name; });

// The types the records write are taken: a colour as a signed or unsigned
// integer, both ends of a range.
TEST(AcceptedValue, EveryTypeAtItsLimitsIsApplied) {
  Label label;
  label.Apply("TextColor", 0xFFFFFFu);
  label.Apply("TextColor", 0);
  // A width of 0 sits at the lower bound and is taken, while -5 is refused above.
  label.Apply("Width", 0);
  label.Apply("Visible", false);
  label.Apply("Text", "Label");
  // Reads the applied values back, showing that Apply stores them and does not only check them.
  EXPECT_EQ(label.Width(), 0);
  EXPECT_FALSE(label.Visible());
  EXPECT_EQ(label.Text(), "Label");
  PopupMenu menu;
  // -1 is the one negative ListIndex that Apply accepts.
  menu.Apply("ListIndex", -1);
  BevelButton button;
  // IconAlign is checked for type even though it is listed as having no effect, and an integer
  // passes.
  button.Apply("IconAlign", 1);
}
}  // namespace
