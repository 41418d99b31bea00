/*
 * Implements the numeric entry field as a container holding one TextField built from the kEF
 * record. Each text change runs EF_TextChange, which scans the text with NumberScanner. It stores
 * and announces an accepted value, or removes a rejected character, or shows a range message; then
 * it runs the shared after-change routine. The TextCanChange flag keeps the control's own writes
 * through WriteText out of that path, while Step writes with SetText so its result is validated.
 * FitToField keeps the container sized around the field plus Margin on each side.
 */
#include "controls/CEditNum.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "controls/RangeTemplates.h"
#include "controls/ZIRGlobals.h"
#include "platform/MsgBox.h"
#include "platform/NumberText.h"
#include "platform/PropertyTable.h"
#include "texts/RiredBasic.h"

using NumberScanner::kIntegerType;
using NumberScanner::kRealType;

namespace {
constexpr int kWidth = 80;
constexpr int kHeight = 22;
constexpr int32_t kMinMargin = 5;
constexpr double kLineHeights = 1.5;  // the field is one and a half lines high
constexpr const char* kDefaultFormat = "-###.0##";
constexpr Color kSystemTextColor = Color(0x000000);
constexpr Color kFieldBackColor = Color(0xFFFFFF);
constexpr Color kOutOfRangeColor = Color(0xFF0000);

const ControlRecord kEF = {"EF",
                           Make<TextField>,
                           0,
                           0,
                           kWidth,
                           kHeight,
                           0,
                           {{"LockLeft", true},
                            {"LockTop", true},
                            {"Alignment", TextAlignment::Centre},
                            {"Border", true},
                            {"UseFocusRing", true},
                            {"ReadOnly", false},
                            {"Password", false},
                            {"LimitText", 0},
                            {"AutomaticallyCheckSpelling", false},
                            {"Text", ""},
                            {"TextColor", 0x000000},
                            {"BackColor", 0xFFFFFF},
                            {"TextFont", "System"},
                            {"Bold", false},
                            {"Italic", false},
                            {"Underline", false}}};

// A function-local static: one routine for every CEditNum, created on first use, so each
// SetAfterValidatedChange replaces the previous routine for all fields.
std::function<void()>& AfterValidatedChange() {
  static std::function<void()> routine;
  return routine;
}

int32_t Magnitude(int32_t step) {
  // The absolute value is taken in 64 bits and capped, so a step of -2147483648 becomes 2147483647
  // instead of overflowing 32 bits.
  return static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t{step}), std::numeric_limits<int32_t>::max()));
}
}  // namespace

CEditNum::CEditNum() {
  SetBounds(0, 0, kWidth, kHeight);
  AddControl(kEF);
  EF().TextChange.Bind([this] { EF_TextChange(); });
  EF().Open.Bind([this] { EF_Open(); });
}

void CEditNum::SetAfterValidatedChange(std::function<void()> routine) { AfterValidatedChange() = std::move(routine); }

namespace {
const PropertyTable<CEditNum> kProperties = {
    PropertyAs<int, CEditNum>(
        "Margin", [](CEditNum& field, int margin) { field.Margin = margin; }, kNotNegative),
    PropertyAs<int, CEditNum>("IPas", [](CEditNum& field, int step) { field.IPas = step; }),
};
}  // namespace

void CEditNum::Apply(const String& property, const QVariant& value) {
  // Property names not in kProperties go on to ContainerControl::Apply.
  if (!kProperties.Apply(*this, property, value)) ContainerControl::Apply(property, value);
}

void CEditNum::Event_Open() {
  SetLangage();
  // Validation starts only here, so text set before the control opens is not scanned. Both limits
  // are cleared, and Type stays integer until a SetValue(double).
  TextCanChange = true;
  FitToField();
  AFormat = kDefaultFormat;
  ApplyDefaultStyle();
  Limits.HasMaxValue = false;
  Limits.HasMinValue = false;
}

void CEditNum::EF_Open() { ApplyDefaultStyle(); }

void CEditNum::Event_Activate() {
  SetLangage();
  // Reapplying the current margin and width recomputes the field height from the text height and
  // raises a margin below 5 to 5.
  Resize(Margin, EF().Width());
}

void CEditNum::ApplyDefaultStyle() {
  TextField& field = EF();
  field.SetTextFont("System");
  field.SetTextSize(0);
  field.SetTextColor(kSystemTextColor);
  field.SetBackColor(kFieldBackColor);
  field.SetBold(false);
  field.SetItalic(false);
  field.SetUnderline(false);
}

void CEditNum::EF_TextChange() {
  // Returns early for the control's own writes and while the modal range message is open.
  if (!TextCanChange || Validating) return;
  const String text = EF().Text();
  if (EntryIsOk(text)) {
    Value = NumberScanner::ReadValue(Type, text);
    // ValueChanged fires only when the accepted value differs from the previous accepted one; a
    // rejected entry leaves Value and LastValue unchanged.
    if (Value != LastValue) ValueChanged.Raise(Value);
    LastValue = Value;
  } else {
    Beep();
  }
  if (AfterValidatedChange()) AfterValidatedChange()();
}

bool CEditNum::EntryIsOk(const String& text) {
  // The normal colour comes back first, so a corrected entry loses the red of an earlier range
  // fault.
  EF().SetTextColor(kSystemTextColor);
  const NumberScanner::Verdict verdict = NumberScanner::ScanEntry(Type, text, Limits);
  if (verdict.Rejected >= 0) {
    RemoveCharacter(text, verdict.Rejected, verdict.RejectedLength);
    return false;
  }
  if (verdict.Fault != NumberScanner::RangeFault::None) {
    ShowRangeMessage(verdict);
    EF().SetTextColor(kOutOfRangeColor);
    return false;
  }
  return true;
}

// Only the first rejected character goes; the caret stays where it stood.
void CEditNum::RemoveCharacter(const String& text, int at, int length) {
  WriteText(String(text).remove(at, length));
  EF().SetSelStart(at);
}

// The control's own writes are not validated.
void CEditNum::WriteText(const String& text) {
  TextCanChange = false;
  EF().SetText(text);
  TextCanChange = true;
}

void CEditNum::ShowRangeMessage(const NumberScanner::Verdict& verdict) {
  struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
  } guard(Validating);
  // The guard keeps Validating set while the modal message is open and clears it on every exit. A
  // fault below the minimum uses StrMin, any other StrMax.
  const String& pattern = verdict.Fault == NumberScanner::RangeFault::BelowMin ? StrMin : StrMax;
  MsgBox(NumberScanner::RangeMessage(Type, pattern, verdict.Value, verdict.Limit));
}

void CEditNum::SetValue(double v) {
  Value = v;
  WriteText(Format(v, AFormat));
  // Real mode is set after writing, so later scans and steps of this field read real numbers.
  Type = kRealType;
}

void CEditNum::SetValue(int32_t v) { SetValue(int64_t{v}); }

void CEditNum::SetValue(int64_t v) {
  // The value passes through double, so an integer beyond 2^53 in magnitude is written rounded.
  Value = static_cast<double>(v);
  WriteText(Str(Value));
  Type = kIntegerType;
}

// Integer and real limits are stored apart but share one HasMaxValue flag, so either overload
// turns the maximum check on.
void CEditNum::SetMaxValue(int32_t v) {
  Limits.IMaxValue = v;
  Limits.HasMaxValue = true;
}

void CEditNum::SetMaxValue(double v) {
  Limits.DMaxValue = v;
  Limits.HasMaxValue = true;
}

void CEditNum::SetMinValue(int32_t v) {
  Limits.IMinValue = v;
  Limits.HasMinValue = true;
}

void CEditNum::SetMinValue(double v) {
  Limits.DMinValue = v;
  Limits.HasMinValue = true;
}

void CEditNum::SetLangage() { RangeTemplates::Templates(RiredBasic::Langage, StrMin, StrMax); }

void CEditNum::SetStep(double step) { DPas = std::abs(step); }
// Both steps are kept as magnitudes; Step supplies the sign.
void CEditNum::SetStep(int32_t step) { IPas = Magnitude(step); }

void CEditNum::Increase() { Step(+1); }
void CEditNum::Decrease() { Step(-1); }

// The text is written with TextCanChange on, so it is validated like typed text
// before the value is set. A real step that gives no finite number (from a text
// that reads as infinite, or with an infinite step) is refused with a beep: the
// field keeps its text and its value.
void CEditNum::Step(int direction) {
  if (Type == kIntegerType) {
    // The step is multiplied in 64 bits, so -IPas at its cap of 2147483647 cannot overflow. A Type
    // other than integer or real does nothing.
    const int32_t v = NumberScanner::StepInteger(EF().Text(), int64_t{direction} * IPas, Limits);
    EF().SetText(Str(v));
    Value = v;
  } else if (Type == kRealType) {
    const double v = NumberScanner::StepReal(EF().Text(), direction * DPas, Limits);
    if (!std::isfinite(v)) {
      Beep();
      return;
    }
    EF().SetText(Format(v, AFormat));
    Value = v;
  }
}

void CEditNum::Resize(int32_t margin, int32_t width) {
  EF().SetWidth(width);
  // One and a half times the text height through ToInteger: a text height of 14 gives 21.
  EF().SetHeight(ToInteger(kLineHeights * MeasuringGraphics(EF()).TextHeight()));
  Margin = std::max(margin, kMinMargin);
  FitToField();
}

// The container around the field, with the margin on every side.
void CEditNum::FitToField() {
  // A field of 80 by 22 with margin 5 gives a container of 90 by 32 with the field at 5, 5.
  SetWidth(EF().Width() + 2 * Margin);
  SetHeight(EF().Height() + 2 * Margin);
  EF().SetTop(Margin);
  EF().SetLeft(Margin);
}

void CEditNum::SetBackColor(const Color& color) { EF().SetBackColor(color); }
void CEditNum::SetTextBold(bool bold) { SetBold(bold); }
void CEditNum::SetTextItalic(bool italic) { SetItalic(italic); }
void CEditNum::SetTextUnderline(bool underline) { SetUnderline(underline); }
void CEditNum::SetTextAlign(TextAlignment alignment) { EF().SetAlignment(alignment); }
void CEditNum::SetTextFont(const TFont& font) { font.ApplyTo(*this); }

void CEditNum::CheckVersion() { ZIRGlobals::CheckVersion("CEditNum", kVersion, ZIRGlobals::kControlSetVersion); }
