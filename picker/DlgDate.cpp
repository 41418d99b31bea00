/*
 * Builds and runs the date-and-time picker. Edit stores the starting date-time and shows the
 * window modally. Each activation loads that date-time into the grid's date, takes its time of day
 * into Hour, Minute and Second, sets up the three time fields, stacks the window's rows below the
 * grid and redraws the grid. The step buttons, the grid's step keys and the chooser behind the
 * month and year labels all change the grid's date in place and redraw it. The fields' time is
 * joined to that date only in GetValue, which Edit returns after OK.
 */
#include "picker/DlgDate.h"

#include "controls/CombiArrangement.h"
#include "controls/CombiEditNumStd.h"
#include "controls/ZIRGlobals.h"
#include "picker/DlgAskDate.h"
#include "platform/MsgBox.h"
#include "platform/NumberText.h"
#include "texts/Pictures.h"
#include "texts/RiredDate.h"

namespace {
const WindowRecord kRecord = {
    .Frame = WindowKind::MovableModal,
    .Placement = WindowPlacement::MainScreen,
    .Width = 250,
    .Height = 372,
    .MinWidth = 64,
    .MinHeight = 64,
    .MaxWidth = 32000,
    .MaxHeight = 32000,
    .Title = "Calendar",
    .Visible = false,
    .Resizeable = false,
    .CloseButton = false,
    .MinimizeButton = false,
    .MaximizeButton = false,
    .HasBackColor = false,
    .LiveResize = false,
};

// Seven columns 25 wide, one for each day of the week. The heading text here is replaced at each
// activation by RiredDate::StrInitialValue.
const Settings kGrid = {{"LockLeft", true},
                        {"LockTop", true},
                        {"LockRight", false},
                        {"LockBottom", false},
                        {"TabStop", true},
                        {"AutoDeactivate", true},
                        {"ColumnCount", 7},
                        {"ColumnWidths", "25,25,25,25,25,25,25"},
                        {"HasHeading", true},
                        {"HeadingIndex", -1},
                        {"InitialValue", "D\tL\tM\tM\tJ\tV\tS"},
                        {"ScrollbarHorizontal", false},
                        {"ScrollBarVertical", false},
                        {"AutoHideScrollbars", true},
                        {"GridLinesHorizontal", 2},
                        {"GridLinesVertical", 2},
                        {"DefaultRowHeight", 20},
                        {"Border", true},
                        {"UseFocusRing", true},
                        {"TextFont", "System"},
                        {"Bold", true},
                        {"Italic", false},
                        {"Underline", false},
                        {"SelectionType", 0},
                        {"RequiresSelection", false},
                        {"ColumnsResizable", false},
                        {"Hierarchical", false},
                        {"EnableDrag", false},
                        {"EnableDragReorder", false}};

Settings LabelSettings(const char* text) {
  return {{"TextAlign", TextAlignment::Centre},
          {"TextColor", 0x000000},
          {"TextFont", "System"},
          {"Selectable", false},
          {"Transparent", false},
          {"Text", text}};
}

Settings BevelSettings(const char* caption) {
  return {{"Caption", caption},    {"Bevel", 0},   {"ButtonType", 0},       {"CaptionAlign", 3},
          {"CaptionPlacement", 1}, {"HasMenu", 0}, {"TextColor", 0x000000}, {"AcceptFocus", false}};
}

// The copy and paste buttons carry an icon, centred, and no caption.
Settings IconButtonSettings() {
  Settings settings = BevelSettings("");
  settings.emplace_back("IconAlign", 1);
  return settings;
}

// The time fields lock no edge.
const Settings kField = {{"LockLeft", false},    {"LockTop", false},    {"UseFocusRing", false},
                         {"AcceptFocus", false}, {"AcceptTabs", false}, {"EraseBackground", true}};

// These tops are only a start. At each activation DoResize restacks every row from the month row
// down, so only the grid and the year row keep the tops given here.
const ControlRecord kControls[] = {
    {"TCalendar1", Make<TCalendar>, 20, 32, 210, 137, 5, kGrid},
    {"STMonth", Make<Label>, 75, 175, 100, 20, 11, LabelSettings("Month")},
    {"STYear", Make<Label>, 75, 7, 100, 20, 10, LabelSettings("Year")},
    {"BBPlusMonth", Make<BevelButton>, 187, 175, 20, 20, 9, BevelSettings("+")},
    {"BBPlusYear", Make<BevelButton>, 187, 7, 20, 20, 7, BevelSettings("+")},
    {"BBMoinsMonth", Make<BevelButton>, 43, 175, 20, 20, 8, BevelSettings("-")},
    {"BBMoinsYear", Make<BevelButton>, 43, 7, 20, 20, 6, BevelSettings("-")},
    {"PBOk", Make<PushButton>, 17, 332, 100, 20, 0, {{"Caption", "OK"}, {"Default", true}}},
    {"PBCancel", Make<PushButton>, 133, 332, 100, 20, 1, {{"Caption", "Cancel"}, {"Cancel", false}}},
    {"CEditNumH", Make<CombiEditNumStd>, 23, 200, 32, 32, 2, kField},
    {"CEditNumS", Make<CombiEditNumStd>, 187, 200, 32, 32, 4, kField},
    {"CEditNumMN", Make<CombiEditNumStd>, 105, 200, 32, 32, 3, kField},
    {"STFullDate", Make<Label>, 23, 256, 204, 20, 16, LabelSettings("")},
    {"BBCopy", Make<BevelButton>, 17, 288, 28, 28, 17, IconButtonSettings()},
    {"BBPaste", Make<BevelButton>, 191, 292, 28, 28, 18, IconButtonSettings()},
};

// Layout of the window below the grid.
constexpr int kSideMargin = 20;
constexpr int kRowGap = 6;
constexpr int kButtonGap = 10;
constexpr int kBottomMargin = 20;
constexpr int kButtonHeight = 20;
constexpr int kGridWidth = 210;
// DoResize stacks the rows below the grid from this height. DoUpdateDate then sets the grid to
// 137, or 117 when ReduceWeek is set, without moving those rows. 117 is 137 less one 20-point
// default row.
constexpr int kGridLayoutHeight = 136;
constexpr int kGridFullHeight = 137;
constexpr int kGridReducedHeight = 117;

// The time fields: caption below entry and arrows, arrows to the right.
constexpr int kFieldMargin = 3;
constexpr int kFieldEntryWidth = 30;
constexpr Color kFieldOutline = RGB(127, 127, 127);
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;
constexpr int kLastSecond = 59;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
}  // namespace

class DlgDate& DlgDate() {
  return ImplicitInstance<class DlgDate>();
}

CombiEditNumStd& DlgDate::CEditNumH() const { return Find<CombiEditNumStd>("CEditNumH"); }
CombiEditNumStd& DlgDate::CEditNumS() const { return Find<CombiEditNumStd>("CEditNumS"); }
CombiEditNumStd& DlgDate::CEditNumMN() const { return Find<CombiEditNumStd>("CEditNumMN"); }

void DlgDate::Layout() { ApplyRecord(kRecord); }

void DlgDate::CreateControls() {
  AddControls(kControls);
  STMonth().MouseEnter.Bind([this] { STMonth_MouseEnter(); });
  STMonth().MouseExit.Bind([this] { STMonth_MouseExit(); });
  STMonth().MouseDown.Bind([this](int, int) { STMonth_MouseDown(); });
  STYear().MouseExit.Bind([this] { STYear_MouseExit(); });
  STYear().MouseEnter.Bind([this] { STYear_MouseEnter(); });
  STYear().MouseDown.Bind([this](int, int) { STYear_MouseDown(); });
  BBPlusMonth().Action.Bind([this] { BBPlusMonth_Action(); });
  BBPlusYear().Action.Bind([this] { BBPlusYear_Action(); });
  BBMoinsMonth().Action.Bind([this] { BBMoinsMonth_Action(); });
  BBMoinsYear().Action.Bind([this] { BBMoinsYear_Action(); });
  PBOk().Action.Bind([this] { PBOk_Action(); });
  PBCancel().Action.Bind([this] { PBCancel_Action(); });
  BBCopy().Action.Bind([this] { BBCopy_Action(); });
  BBPaste().Action.Bind([this] { BBPaste_Action(); });
  TCalendar1().MonthShown.Bind([this](int64_t year, int month) { TCalendar1_MonthShown(year, month); });
  TCalendar1().DayShown.Bind([this] { TCalendar1_DayShown(); });
  TCalendar1().MonthStep.Bind([this](int step) { TCalendar1_MonthStep(step); });
  TCalendar1().YearStep.Bind([this](int step) { TCalendar1_YearStep(step); });
}

// startSeconds_ must be set before ShowModal, because Event_Activate reads it. accepted_ is reset
// at each activation, so only an OK during this showing gives a value.
std::optional<double> DlgDate::Edit(double totalSeconds) {
  startSeconds_ = totalSeconds;
  ShowModal();
  if (!accepted_) return std::nullopt;
  return GetValue();
}

// Clears the copied date-time and shows the paste button's disabled icon.
void DlgDate::Event_Open() {
  ClipBoardTime = 0.0;
  HasClipBoardTime = false;
  BBCopy().SetIcon(IconCopy28x28());
  BBPaste().SetIcon(IconPasteDisabled28x28());
}

void DlgDate::Event_Activate() {
  accepted_ = false;
  STFullDate().SetText(String());
  Date& date = *TCalendar1().MyDate;
  date.SetTotalSeconds(startSeconds_);
  // The date language is set before any of the RiredDate texts below are read.
  RiredDate::SetLangageDate();
  BBCopy().SetHelpTag(RiredDate::StrCopyTag);
  BBPaste().SetHelpTag(RiredDate::StrPasteTag);
  TCalendar1().SetInitialValue(RiredDate::StrInitialValue);
  PBOk().SetCaption(RiredDate::StrOkDate);
  PBCancel().SetCaption(RiredDate::StrCancelDate);
  SetTitle(RiredDate::StrCalandarTitle);
  // The time of day must be taken after the grid's date is set from startSeconds_. GetValue
  // subtracts exactly these values, so they have to match the date being edited.
  TakeTimeOfDay();
  SetUpField(CEditNumH(), "h", Hour, kLastHour);
  CEditNumH().SetLeft(kSideMargin);
  SetUpField(CEditNumS(), "s", Second, kLastSecond);
  CEditNumS().SetLeft(Width() - kSideMargin - CEditNumS().Width());
  SetUpField(CEditNumMN(), "mn", Minute, kLastMinute);
  // The minute field is centred using the second field's width. Both were set up by SetUpField
  // with the same margin and entry width.
  CEditNumMN().SetLeft(ToInteger((Width() - CEditNumS().Width()) / 2.0));
  // DoResize comes first, stacking rows from the 136-point layout height. DoUpdateDate then
  // redraws the grid and sets its final height.
  DoResize();
  DoUpdateDate();
}

void DlgDate::SetUpField(CombiEditNumStd& field, const String& caption, int value, int maximum) {
  field.DispoLeg = CombiArrangement::kCaptionBelow;
  field.DispoArrow = CombiArrangement::kArrowsRight;
  field.SetText(caption);
  field.Resize(kFieldMargin, kFieldEntryWidth, kFieldOutline);
  field.SetValue(value);
  field.SetMinValue(0);
  field.SetMaxValue(maximum);
  field.SetStep(1);
}

void DlgDate::TakeTimeOfDay() {
  const Date& date = *TCalendar1().MyDate;
  Hour = date.Hour();
  Second = date.Second();
  Minute = date.Minute();
}

bool DlgDate::Event_CancelClose() {
  PBCancel_Action();
  return true;
}

// Each row's top is the previous row's bottom plus a gap. With the grid at top 32 and height 136,
// the month row lands at 32 + 136 + 6 = 174. The time fields then land at 174 + 20 + 6 = 200, the
// top the record gives them.
void DlgDate::DoResize() {
  PBOk().SetHeight(kButtonHeight);
  PBCancel().SetHeight(kButtonHeight);
  TCalendar1().SetWidth(kGridWidth);
  TCalendar1().SetHeight(kGridLayoutHeight);
  BBMoinsMonth().SetTop(TCalendar1().Top() + TCalendar1().Height() + kRowGap);
  BBPlusMonth().SetTop(BBMoinsMonth().Top());
  STMonth().SetTop(BBMoinsMonth().Top());
  CEditNumH().SetTop(BBPlusMonth().Top() + BBPlusMonth().Height() + kRowGap);
  CEditNumMN().SetTop(CEditNumH().Top());
  CEditNumS().SetTop(CEditNumH().Top());
  STFullDate().SetTop(CEditNumH().Top() + CEditNumH().Height() + kRowGap);
  BBCopy().SetLeft(kSideMargin);
  BBCopy().SetTop(STFullDate().Top() + STFullDate().Height() + kButtonGap);
  BBPaste().SetLeft(Width() - kSideMargin - BBPaste().Width());
  BBPaste().SetTop(BBCopy().Top());
  PBOk().SetTop(BBCopy().Top() + BBCopy().Height() + kButtonGap);
  PBCancel().SetTop(PBOk().Top());
  SetHeight(PBOk().Top() + PBOk().Height() + kBottomMargin);
  UpdatePaste();
}

// The grid redraws from its date first, so that ReduceWeek reflects the month now shown when the
// height is chosen.
void DlgDate::DoUpdateDate() {
  TCalendar1().UpDateDate();
  TCalendar1().SetHeight(TCalendar1().ReduceWeek ? kGridReducedHeight : kGridFullHeight);
}

void DlgDate::UpdatePaste() {
  BBPaste().SetIcon(HasClipBoardTime ? IconPasteEnabled28x28() : IconPasteDisabled28x28());
}

// The time of day is taken out and the fields' time put in as whole seconds in
// 64 bits: far from the epoch a double could not do it step by step without
// rounding, and an unchanged time of day must give back the date unchanged.
double DlgDate::GetValue() const {
  // For example, say 10:30:00 was taken (37800 s) and the fields read 11:30:00 (41400 s). The date
  // then moves by 3600 s. Unchanged fields add 0, so the date comes back exactly.
  const int64_t taken = int64_t{Hour} * kSecondsPerHour + int64_t{Minute} * kSecondsPerMinute + Second;
  const double fields =
      CEditNumH().GetValue() * kSecondsPerHour + CEditNumMN().GetValue() * kSecondsPerMinute + CEditNumS().GetValue();
  // A new Date is built from the grid's total seconds, so the grid's own date is left unchanged.
  Date value(TCalendar1().MyDate->TotalSeconds());
  value.AddSeconds(ToInt64(fields) - taken);
  return value.TotalSeconds();
}

void DlgDate::PBOk_Action() {
  accepted_ = true;
  Hide();
}

void DlgDate::PBCancel_Action() {
  accepted_ = false;
  Hide();
}

// The grid reports the month it shows. The year label takes the number as it is, and the month
// label takes the month's name from RiredDate.
void DlgDate::TCalendar1_MonthShown(int64_t year, int month) {
  STYear().SetText(Str(year));
  STMonth().SetText(RiredDate::GetMonthStr(month));
}

void DlgDate::TCalendar1_DayShown() {
  const Date& date = *TCalendar1().MyDate;
  STFullDate().SetText(RiredDate::GetLongDate(date.Day(), date.DayOfWeek(), date.Month(), date.Year()));
}

// The keys of the grid step as the buttons do.
void DlgDate::TCalendar1_MonthStep(int step) { StepMonth(step); }
void DlgDate::TCalendar1_YearStep(int step) { StepYear(step); }

void DlgDate::BBPlusMonth_Action() { StepMonth(1); }
void DlgDate::BBMoinsMonth_Action() { StepMonth(-1); }
void DlgDate::BBPlusYear_Action() { StepYear(1); }
void DlgDate::BBMoinsYear_Action() { StepYear(-1); }

// One change of the date: the month rolls into the neighbouring year itself, so
// that a step near the first or last date never passes through a moment out of
// the range on the way.
void DlgDate::StepMonth(int step) {
  Date& date = *TCalendar1().MyDate;
  date.SetMonth(date.Month() + step);
  DoUpdateDate();
}

void DlgDate::StepYear(int step) {
  Date& date = *TCalendar1().MyDate;
  date.SetYear(date.Year() + step);
  DoUpdateDate();
}

void DlgDate::STMonth_MouseEnter() { STMonth().SetMouseCursor(MouseCursor::FingerPointer); }
void DlgDate::STMonth_MouseExit() { STMonth().SetMouseCursor(MouseCursor::StandardPointer); }
void DlgDate::STYear_MouseEnter() { STYear().SetMouseCursor(MouseCursor::FingerPointer); }
void DlgDate::STYear_MouseExit() { STYear().SetMouseCursor(MouseCursor::StandardPointer); }

void DlgDate::STMonth_MouseDown() {
  AskChooser(DlgAskDate::AskMonth, &DlgAskDate::Month, &Date::Month, &Date::SetMonth);
}

// Here T is int64_t, and it is int for the month. Each member pointer then matches the chooser's
// field and the Date accessor exactly.
void DlgDate::STYear_MouseDown() { AskChooser(DlgAskDate::AskYear, &DlgAskDate::Year, &Date::Year, &Date::SetYear); }

// The chooser starts on the date's current value, so Answer accepts that value even when it lies
// outside the chooser's range. Only after OK is the date changed and the grid redrawn.
template <class T>
void DlgDate::AskChooser(int choix, T DlgAskDate::*value, T (Date::*field)() const, void (Date::*setField)(T)) {
  Date& date = *TCalendar1().MyDate;
  class DlgAskDate& chooser = DlgAskDate();
  chooser.Choix = choix;
  chooser.*value = (date.*field)();
  chooser.ShowModal();
  if (!chooser.IsOk) return;
  (date.*setField)(chooser.*value);
  DoUpdateDate();
}

// The copy holds the full date-time, the grid's day with the fields' time. Setting
// HasClipBoardTime lets UpdatePaste switch the paste icon to enabled.
void DlgDate::BBCopy_Action() {
  ClipBoardTime = GetValue();
  HasClipBoardTime = true;
  UpdatePaste();
}

// With nothing copied, paste only beeps.
void DlgDate::BBPaste_Action() {
  if (!HasClipBoardTime) {
    Beep();
    return;
  }
  TCalendar1().MyDate->SetTotalSeconds(ClipBoardTime);
  // The time of day is retaken from the pasted moment before the fields are set. Hour, Minute and
  // Second then match the fields, and GetValue gives back exactly the pasted date-time.
  TakeTimeOfDay();
  CEditNumH().SetValue(Hour);
  CEditNumS().SetValue(Second);
  CEditNumMN().SetValue(Minute);
  DoUpdateDate();
}

void DlgDate::CheckVersion() { ZIRGlobals::CheckVersion("DlgDate", kVersion, ZIRGlobals::kControlSetVersion); }
