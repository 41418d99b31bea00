/*
 * Builds and runs the month-or-year chooser. Layout applies the window record, and CreateControls
 * adds the OK, Cancel and number-field controls and binds the two buttons. Each activation sets up
 * the field for the mode in Choix, places the buttons under the field, fits the window's height to
 * them and selects the value. OK checks the field through Answer and writes the answer into Year
 * or Month before hiding. Cancel and a close request only clear IsOk and hide.
 */
#include "picker/DlgAskDate.h"

#include "controls/CombiArrangement.h"
#include "controls/CombiEditNumStd.h"
#include "controls/ZIRGlobals.h"
#include "platform/MsgBox.h"
#include "platform/NumberText.h"
#include "texts/RiredDate.h"

namespace {
const WindowRecord kRecord = {
    .Frame = WindowKind::MovableModal,
    // Centred on the main screen, over the picker, which is centred there too.
    .Placement = WindowPlacement::MainScreen,
    .Width = 274,
    .Height = 110,
    .MinWidth = 64,
    .MinHeight = 64,
    .MaxWidth = 32000,
    .MaxHeight = 32000,
    .Title = "Choice",
    // Shown only by the picker, modally, once its controls exist.
    .Visible = false,
    // A fixed size: the layer gives a resizable window its minimum size.
    .Resizeable = false,
    .CloseButton = true,
    .MinimizeButton = true,
    .MaximizeButton = false,
    .HasBackColor = false,
    .BackColor = Color(0xFFFFFF),
};

// The buttons' left edges here match what Event_Activate recomputes. Their tops and heights, and
// the field's size and place, are set again at each activation.
const ControlRecord kControls[] = {
    {"PBOk",
     Make<PushButton>,
     20,
     70,
     100,
     20,
     2,
     {{"Caption", "OK"},
      {"Default", true},
      {"Cancel", false},
      {"TextFont", "System"},
      {"Bold", false},
      {"ButtonStyle", 0}}},
    {"PBCancel",
     Make<PushButton>,
     154,
     70,
     100,
     20,
     3,
     {{"Caption", "Cancel"},
      {"Default", false},
      {"Cancel", false},
      {"TextFont", "System"},
      {"Bold", false},
      {"ButtonStyle", 0}}},
    {"YearMonthChoice",
     Make<CombiEditNumStd>,
     85,
     8,
     100,
     50,
     4,
     {{"EraseBackground", true},
      {"AcceptTabs", false},
      {"AcceptFocus", false},
      {"UseFocusRing", true},
      {"HasBackColor", false},
      {"BackColor", 0xFFFFFF}}},
};

struct Range {
  int First, Last;
};
// The year field runs from 1904 to 5000. A year given outside this range still comes back through
// Answer when the field is left on it.
constexpr Range kYears = {DlgAskDate::FirstYear, DlgAskDate::LastYear};
constexpr Range kMonths = {1, 12};

// The field: 18-point text, a bold blue caption above the entry, arrows to the
// right, an outline in grey.
constexpr int kTextSize = 18;
constexpr Color kEntryColor = RGB(0, 0, 0);
constexpr Color kCaptionColor = RGB(0, 0, 255);
constexpr int kFieldMargin = 3;
constexpr int kEntryWidth = 50;
constexpr Color kOutline = RGB(0x7F, 0x7F, 0x7F);
constexpr int kFieldTop = 14;

constexpr int kButtonGap = 10;
constexpr int kSideMargin = 20;
constexpr int kBottomMargin = 20;
}  // namespace

// The chooser window is reached through ImplicitInstance. DlgDate's AskChooser sets Choix and Year
// or Month on it before ShowModal.
class DlgAskDate& DlgAskDate() {
  return ImplicitInstance<class DlgAskDate>();
}

CombiEditNumStd& DlgAskDate::YearMonthChoice() const { return Find<CombiEditNumStd>("YearMonthChoice"); }

void DlgAskDate::Layout() { ApplyRecord(kRecord); }

void DlgAskDate::CreateControls() {
  AddControls(kControls);
  PBOk().Action.Bind([this] { PBOk_Action(); });
  PBCancel().Action.Bind([this] { PBCancel_Action(); });
}

// IsOk starts false so that any way out but OK reads as a refusal. With a Choix other than the two
// modes, the field keeps whatever an earlier activation gave it.
void DlgAskDate::Event_Activate() {
  IsOk = false;
  if (Choix == AskYear) SetUpField(RiredDate::StrYearChoice, RiredDate::StrYear, Year, kYears.First, kYears.Last);
  else if (Choix == AskMonth)
    SetUpField(RiredDate::StrMonthChoice, RiredDate::StrMonth, Month, kMonths.First, kMonths.Last);
  CombiEditNumStd& field = YearMonthChoice();
  PBOk().SetCaption(RiredDate::StrOkDate);
  PBCancel().SetCaption(RiredDate::StrCancelDate);
  // The buttons follow the field down. With the window 274 wide and Cancel 100 wide, Cancel's left
  // is 274 - 100 - 20 = 154, the place the control record gives it. The window then ends 20 below
  // the buttons.
  PBOk().SetTop(field.Top() + field.Height() + kButtonGap);
  PBCancel().SetTop(PBOk().Top());
  PBOk().SetHeight(RiredDate::PBHeightDate);
  PBCancel().SetHeight(RiredDate::PBHeightDate);
  PBOk().SetLeft(kSideMargin);
  PBCancel().SetLeft(Width() - PBCancel().Width() - kSideMargin);
  SetHeight(PBOk().Top() + PBOk().Height() + kBottomMargin);
  // The value is selected in the focused field, so that typing replaces it.
  TextField& entry = field.EditNumC().EF();
  entry.SetFocus();
  entry.SelectAll();
}

void DlgAskDate::SetUpField(const String& title, const String& caption, int64_t value, int minimum, int maximum) {
  CombiEditNumStd& field = YearMonthChoice();
  SetTitle(title);
  field.SetTextSize(kTextSize, kTextSize);
  field.SetTextBold(false, true);
  field.SetTextColor(kEntryColor, kCaptionColor);
  field.DispoLeg = CombiArrangement::kCaptionAbove;
  field.DispoArrow = CombiArrangement::kArrowsRight;
  field.SetText(caption);
  field.Resize(kFieldMargin, kEntryWidth, kOutline);
  field.SetValue(value);
  field.SetMinValue(minimum);
  field.SetMaxValue(maximum);
  field.SetStep(1);
  field.SetTop(kFieldTop);
  // The field is centred by its width after Resize. A field 100 wide in the 274-wide window would
  // get left (274 - 100) / 2 = 87.
  field.SetLeft(ToInteger((Width() - field.Width()) / 2.0));
}

// A refused answer returns before IsOk and Hide, so the chooser stays open. Casting the month to
// int keeps its value, since the answer is either within 1..12 or equal to the int Month given.
// With Choix in neither mode, OK hides with IsOk true and changes nothing.
void DlgAskDate::PBOk_Action() {
  if (Choix == AskYear) {
    const std::optional<int64_t> year = Answer(Year, kYears.First, kYears.Last);
    if (!year) return;
    Year = *year;
  } else if (Choix == AskMonth) {
    const std::optional<int64_t> month = Answer(Month, kMonths.First, kMonths.Last);
    if (!month) return;
    Month = static_cast<int>(*month);
  }
  IsOk = true;
  Hide();
}

// For example, if the year given is 1850 and the field still reads 1850, then 1850 comes back. If
// the field is emptied it reads 0, which differs from 1850 and lies outside 1904..5000, so the
// chooser beeps and gives nothing.
std::optional<int64_t> DlgAskDate::Answer(int64_t given, int first, int last) {
  const int64_t value = ToInt64(YearMonthChoice().GetValue());
  if (value != given && (value < first || value > last)) {
    Beep();
    return std::nullopt;
  }
  return value;
}

void DlgAskDate::PBCancel_Action() {
  IsOk = false;
  Hide();
}

bool DlgAskDate::Event_CancelClose() {
  PBCancel_Action();
  return true;
}

void DlgAskDate::CheckVersion() { ZIRGlobals::CheckVersion("DlgAskDate", kVersion, ZIRGlobals::kControlSetVersion); }
