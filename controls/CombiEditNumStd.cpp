/*
 * Builds a numeric entry control from three hidden child parts: the field, the caption and the
 * up/down arrows. The constructor forwards the field's value changes to CValueChanged and ties the
 * arrows to the field's Increase and Decrease. Value, limit, step and style calls pass straight
 * through to the field or the caption. Resize goes through Arrange, which stores the margin and
 * the outline and sizes the field. CombiArrangement::Dispose then places the parts by DispoLeg and
 * DispoArrow, and Arrange shows them; Event_Paint draws the outline from the stored Margin and
 * colour.
 */
#include "controls/CombiEditNumStd.h"

#include "controls/CombiArrangement.h"
#include "controls/ZIRGlobals.h"
#include "platform/PropertyTable.h"

namespace {
// The control's own place where a host gives it none of its own.
constexpr int kLeft = 32, kTop = 32, kWidth = 100, kHeight = 50;
// The arrows' size is used by their part record and set again on every Event_Open.
constexpr int kArrowsWidth = 11;
constexpr int kArrowsHeight = 23;
// The starting outline colour, and the colour the outline-less Resize stores.
constexpr Color kOutlineColor = Color(0x7F7F7F);
// The field's own margin inside an outlined control, and without an outline.
constexpr int32_t kOutlinedFieldMargin = 4;
// With no outline the field sits flush, where an outlined control gives it kOutlinedFieldMargin.
constexpr int32_t kPlainFieldMargin = 0;

// Every part starts with Visible false, so nothing shows until Arrange makes the parts visible.
const ControlRecord kParts[] = {
    {"EditNumC",
     Make<CEditNum>,
     11,
     25,
     50,
     22,
     0,
     {{"Visible", false},
      {"Enabled", true},
      {"UseFocusRing", false},
      {"AcceptFocus", false},
      {"AcceptTabs", false},
      {"HasBackColor", false},
      {"EraseBackground", true},
      {"AutoDeactivate", true},
      {"Margin", 0},
      {"IPas", 0}}},
    {"STTextC",
     Make<STText>,
     11,
     0,
     80,
     22,
     0,
     {{"Visible", false},
      {"Enabled", true},
      {"UseFocusRing", false},
      {"AcceptFocus", false},
      {"AcceptTabs", false},
      {"HasBackColor", false},
      {"BackColor", 0xFFFFFF},
      {"EraseBackground", true},
      {"AutoDeactivate", true}}},
    {"ArrowUDC",
     Make<UpDownArrows>,
     64,
     25,
     kArrowsWidth,
     kArrowsHeight,
     3,
     {{"Visible", false},
      {"Enabled", true},
      {"TabStop", true},
      {"AcceptFocus", false},
      {"LockLeft", true},
      {"LockTop", true},
      {"LockRight", false},
      {"LockBottom", false},
      {"AutoDeactivate", true}}},
};

// Copies the part's place and size into a box for CombiArrangement to read and overwrite.
CombiArrangement::Box BoxOf(const RectControl& part) { return {part.Left(), part.Top(), part.Width(), part.Height()}; }

// Only the box's Left and Top are applied, so each part keeps its own width and height.
void Place(RectControl& part, const CombiArrangement::Box& box) {
  part.SetLeft(box.Left);
  part.SetTop(box.Top);
}
}  // namespace

// AddControls must run before the bindings, because EditNumC() and ArrowUDC() find the parts by
// name.
CombiEditNumStd::CombiEditNumStd() : OutlineColor(kOutlineColor) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  AddControls(kParts);
  EditNumC().ValueChanged.Bind([this](double value) { EditNumC_ValueChanged(value); });
  ArrowUDC().Up.Bind([this] { ArrowUDC_Up(); });
  ArrowUDC().Down.Bind([this] { ArrowUDC_Down(); });
}

namespace {
// DispoLeg and DispoArrow are only stored here and take effect at the next Resize, when Dispose
// reads them.
const PropertyTable<CombiEditNumStd> kProperties = {
    PropertyAs<int, CombiEditNumStd>("DispoLeg", [](CombiEditNumStd& field, int place) { field.DispoLeg = place; }),
    PropertyAs<int, CombiEditNumStd>("DispoArrow", [](CombiEditNumStd& field, int place) { field.DispoArrow = place; }),
};
}  // namespace

void CombiEditNumStd::Apply(const String& property, const QVariant& value) {
  // A name the table does not apply falls through to the container's own properties.
  if (!kProperties.Apply(*this, property, value)) ContainerControl::Apply(property, value);
}

// The arrows' size is set back to the constants before the field's language is set.
void CombiEditNumStd::Event_Open() {
  ArrowUDC().SetWidth(kArrowsWidth);
  ArrowUDC().SetHeight(kArrowsHeight);
  Setlangage();
}

// The field's messages follow a language chosen since the window was last active.
void CombiEditNumStd::Event_Activate() { Setlangage(); }
void CombiEditNumStd::Setlangage() { EditNumC().SetLangage(); }

void CombiEditNumStd::Event_Paint(Graphics& g) {
  // A control resized without a colour draws nothing of its own.
  if (!Outline) return;
  g.ForeColor = OutlineColor;
  // The corner arcs are twice the margin, so a margin of 4 gives 8 by 8 corners.
  g.DrawRoundRect(0, 0, Width(), Height(), 2 * Margin, 2 * Margin);
}

void CombiEditNumStd::EditNumC_ValueChanged(double value) { CValueChanged.Raise(value); }

// Refresh repaints the control after the field has stepped its value.
void CombiEditNumStd::ArrowUDC_Up() {
  EditNumC().Increase();
  Refresh();
}

void CombiEditNumStd::ArrowUDC_Down() {
  EditNumC().Decrease();
  Refresh();
}

void CombiEditNumStd::SetValue(int32_t value) { EditNumC().SetValue(value); }
void CombiEditNumStd::SetValue(int64_t value) { EditNumC().SetValue(value); }
void CombiEditNumStd::SetValue(double value) { EditNumC().SetValue(value); }

void CombiEditNumStd::SetValue(double value, const String& format) {
  EditNumC().SetValue(value);
  EditNumC().AFormat = format;
}

void CombiEditNumStd::SetMaxValue(int32_t value) { EditNumC().SetMaxValue(value); }
void CombiEditNumStd::SetMaxValue(double value) { EditNumC().SetMaxValue(value); }
void CombiEditNumStd::SetMinValue(int32_t value) { EditNumC().SetMinValue(value); }
void CombiEditNumStd::SetMinValue(double value) { EditNumC().SetMinValue(value); }
void CombiEditNumStd::SetStep(double step) { EditNumC().SetStep(step); }
void CombiEditNumStd::SetStep(int32_t step) { EditNumC().SetStep(step); }
double CombiEditNumStd::GetValue() const { return EditNumC().GetValue(); }
void CombiEditNumStd::SetText(const String& text) { STTextC().SetText(text); }

void CombiEditNumStd::Resize(int32_t margin, int32_t width, const Color& outline) {
  // An outlined control gives the field a margin of kOutlinedFieldMargin inside the outline.
  Arrange(margin, width, true, outline, kOutlinedFieldMargin);
}

void CombiEditNumStd::Resize(int32_t margin, int32_t width) {
  Arrange(margin, width, false, kOutlineColor, kPlainFieldMargin);
}

// Margin and Outline are stored before Dispose and the repaint, because both of them read these
// values.
void CombiEditNumStd::Arrange(int32_t margin, int32_t width, bool outline, const Color& outlineColor,
                              int32_t fieldMargin) {
  ArrowUDC().SetVisible(false);
  Margin = margin;
  Outline = outline;
  OutlineColor = outlineColor;
  // The field is resized before Dispose so that BoxOf reads its new size.
  EditNumC().Resize(fieldMargin, width);
  // The parts are made visible only after they have been placed.
  Dispose();
  ArrowUDC().SetVisible(true);
  EditNumC().SetVisible(true);
  STTextC().SetVisible(true);
  Refresh();
}

void CombiEditNumStd::Dispose() {
  // Takes the parts' boxes in caption, field, arrows order, with the control's current size.
  // Dispose fills in Caption, Field, Arrows, Width and Height in place.
  CombiArrangement::Parts parts{BoxOf(STTextC()), BoxOf(EditNumC()), BoxOf(ArrowUDC()), Width(), Height()};
  CombiArrangement::Dispose(DispoLeg, DispoArrow, Margin, parts);
  Place(STTextC(), parts.Caption);
  Place(EditNumC(), parts.Field);
  Place(ArrowUDC(), parts.Arrows);
  // The control takes the size that the arrangement computed around the parts.
  SetWidth(parts.Width);
  SetHeight(parts.Height);
}

void CombiEditNumStd::SetTextBold(bool bold) { SetBold(bold); }
void CombiEditNumStd::SetTextItalic(bool italic) { SetItalic(italic); }
void CombiEditNumStd::SetTextUnderline(bool underline) { SetUnderline(underline); }
void CombiEditNumStd::SetTextFont(const TFont& font) { EditNumC().SetTextFont(font); }

void CombiEditNumStd::SetTextColor(const Color& field, const Color& caption) {
  EditNumC().SetTextColor(field);
  STTextC().SetTextColor(caption);
}

void CombiEditNumStd::SetTextFont(const String& field, const String& caption) {
  EditNumC().SetTextFont(field);
  STTextC().SetTextFont(caption);
}

void CombiEditNumStd::SetTextSize(int32_t field, int32_t caption) {
  EditNumC().SetTextSize(field);
  STTextC().SetTextSize(caption);
}

void CombiEditNumStd::SetTextBold(bool field, bool caption) {
  EditNumC().SetTextBold(field);
  STTextC().SetTextBold(caption);
}

void CombiEditNumStd::SetTextItalic(bool field, bool caption) {
  EditNumC().SetTextItalic(field);
  STTextC().SetTextItalic(caption);
}

void CombiEditNumStd::SetTextUnderline(bool field, bool caption) {
  EditNumC().SetTextUnderline(field);
  STTextC().SetTextUnderline(caption);
}

void CombiEditNumStd::SetTextFont(const TFont& field, const TFont& caption) {
  EditNumC().SetTextFont(field);
  STTextC().SetTextFont(caption);
}

// Only the caption's transparency changes; the field is left as it is.
void CombiEditNumStd::SetTextTransparent(bool transparent) { STTextC().SetTextTransparent(transparent); }

void CombiEditNumStd::CheckVersion() {
  // Compares this class's kVersion with the control set's version and notes when this class is
  // older.
  ZIRGlobals::CheckVersion("CombiEditNumStd", kVersion, ZIRGlobals::kControlSetVersion);
}
