/*
 * Runs the calculator's main window: it builds its controls from the record tables, shows dates A
 * and B with their calendar difference and span, and checks a quantity H times a unit against B −
 * A. Each handler changes the owned dates DA or DB, refreshes the cached seconds TA and TB, then
 * calls ComputeDifference, which ends in CheckDiff to recolour the indicator. Factor holds the
 * chosen unit's seconds and DD the latest calendar difference. The handlers dereference DA and DB,
 * which Event_Open makes, so Event_Open must run before any of them.
 */
#include "calculator/MW.h"

#include <cmath>
#include <optional>

#include "calculator/TimeCalc.h"
#include "calculator/TimeUnit.h"
#include "calculator/TimeUnitText.h"
#include "picker/DlgDate.h"
#include "platform/Application.h"
#include "platform/Date.h"
#include "platform/NumberText.h"
#include "texts/AppServices.h"
#include "texts/Pictures.h"
#include "texts/RiredBasic.h"
#include "texts/RiredDate.h"

namespace {
const WindowRecord kRecord = {
    .Frame = WindowKind::Document,
    .Placement = WindowPlacement::MainScreen,
    .Width = 551,
    .Height = 333,
    .MinWidth = 64,
    .MinHeight = 64,
    .MaxWidth = 32000,
    .MaxHeight = 32000,
    .Title = "Orvalis",
    .Visible = false,
    .Resizeable = false,
    .CloseButton = true,
    .MinimizeButton = false,
    .MaximizeButton = false,
    .HasBackColor = true,
    .BackColor = Color(0xFFD698),
    .LiveResize = false,
};

const Settings kLabel = {
    {"TextAlign", TextAlignment::Centre}, {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Label"}};

// Each row gives a control's name, its factory, left, top, width and height, a number, then its
// settings; the labels take kLabel, whose placeholder text Event_Open clears.
const ControlRecord kControls[] = {
    {"PBDateA", Make<PushButton>, 20, 39, 235, 20, 0, {{"Caption", "Date A"}}},
    {"GBDateA", Make<GroupBox>, 20, 79, 235, 71, 1, {{"Caption", "A"}}},
    {"LabelFullDateA", Make<Label>, 38, 101, 199, 20, 0, kLabel},
    {"LabelFullTimeA", Make<Label>, 38, 124, 199, 20, 1, kLabel},
    {"PBDateB", Make<PushButton>, 297, 39, 235, 20, 2, {{"Caption", "Date B"}}},
    {"GBDateB", Make<GroupBox>, 296, 79, 235, 71, 3, {{"Caption", "B"}}},
    {"LabelFullDateB", Make<Label>, 314, 101, 199, 20, 0, kLabel},
    {"LabelFullTimeB", Make<Label>, 314, 124, 199, 20, 1, kLabel},
    {"LabelDiffTime1", Make<Label>, 20, 187, 511, 20, 5, kLabel},
    {"LabelDiffTime2", Make<Label>, 20, 211, 511, 20, 6, kLabel},
    {"LabelDiffTime3", Make<Label>, 20, 235, 511, 20, 7, kLabel},
    {"LabelDifffDate", Make<Label>, 123, 164, 309, 20, 8, kLabel},
    {"CEditNum1",
     Make<CEditNum>,
     172,
     291,
     100,
     22,
     9,
     {{"HasBackColor", false},
      {"EraseBackground", true},
      {"UseFocusRing", false},
      {"AcceptFocus", false},
      {"AcceptTabs", false},
      {"Margin", 0},
      {"IPas", 0}}},
    {"PBAdd", Make<PushButton>, 185, 259, 184, 20, 10, {{"Caption", "Add"}}},
    {"PopupUnits", Make<PopupMenu>, 277, 291, 110, 20, 11, {{"ListIndex", 0}}},
    {"LabelH", Make<Label>, 141, 292, 27, 20, 12, {{"TextAlign", TextAlignment::Centre}, {"Text", "H ="}}},
    {"PBNowA", Make<PushButton>, 20, 8, 90, 22, 13, {{"Caption", "Now"}}},
    {"PBNowB", Make<PushButton>, 441, 8, 90, 22, 14, {{"Caption", "Now"}}},
    {"BBSwap", Make<BevelButton>, 259, 32, 34, 36, 15, {{"Caption", ""}, {"AcceptFocus", false}}},
    {"OvalDif", Make<Oval>, 374, 257, 25, 25, 16, {{"FillColor", 0x00FF00}, {"BorderWidth", 0}, {"BorderColor", 0}}},
};

// The quantity H: its field's margin and width, and its limits.
constexpr int kFieldMargin = 3;
constexpr int kFieldWidth = 100;
// The field accepts H from -100000 to 100000; Event_Open applies both limits.
constexpr double kMaxQuantity = 100000.0;

// The quantity row: the field's gap below the add button, the margin left out of
// the centring, and how far the unit list sits below the field's top.
constexpr int kRowGap = 5;
constexpr int kRowMargin = 20;
constexpr int kUnitsDrop = 6;

// Green while H x unit and B - A are at most one whole second apart, else red.
constexpr double kTolerance = 2.0;
// Both spans are integers before the test, so a difference below 2 means at most 1 second: H = 60
// s against a span of 61 s is green, against 62 s red.
constexpr Color kMatch = RGB(0, 255, 0);
constexpr Color kNoMatch = RGB(255, 0, 0);
}  // namespace

class MW& MW() {
  return ImplicitInstance<class MW>();
}

void MW::Layout() {
  // The application's menu bar; a main window made without the program (a
  // tool driving its calculation alone) shows none.
  if (const Application* app = Application::Current()) SetMenuBar(app->MenuBar_());
  ApplyRecord(kRecord);
}

void MW::CreateControls() {
  for (const ControlRecord& record : kControls) {
    // The swap button is made here so its icon is set before it is added; every other control is
    // made from its record alone.
    if (String(record.Name) == "BBSwap") {
      auto swap = Make<BevelButton>();
      static_cast<BevelButton&>(*swap).SetIcon(Swap());
      AddControl(std::move(swap), record);
    } else {
      AddControl(record);
    }
  }
  // Bound after the loop, so that every control these accessors return has been added.
  PBDateA().Action.Bind([this] { PBDateA_Action(); });
  PBDateB().Action.Bind([this] { PBDateB_Action(); });
  PBAdd().Action.Bind([this] { PBAdd_Action(); });
  PopupUnits().Change.Bind([this] { PopupUnits_Change(); });
  PBNowA().Action.Bind([this] { PBNowA_Action(); });
  PBNowB().Action.Bind([this] { PBNowB_Action(); });
  BBSwap().Action.Bind([this] { BBSwap_Action(); });
}

bool MW::Event_CancelClose() { return TheApp().DoClose(); }

void MW::Event_Open() {
  // Clears the "Label" placeholder the records give, so nothing shows before the dates are
  // written.
  for (Label* label : {&LabelFullDateA(), &LabelFullTimeA(), &LabelFullDateB(), &LabelFullTimeB(), &LabelDiffTime1(),
                       &LabelDiffTime2(), &LabelDiffTime3()})
    label->SetText(String());
  ApplyTexts();
  // The add button's height must be set before PlaceQuantityRow, which places the field below it.
  PBDateA().SetHeight(RiredBasic::PBHeight);
  PBDateB().SetHeight(RiredBasic::PBHeight);
  PBAdd().SetHeight(RiredBasic::PBHeight);

  // Both dates start as newly made Dates, with TA and TB caching their seconds for the handlers
  // that read them.
  DA = std::make_unique<Date>();
  TA = DA->TotalSeconds();
  DB = std::make_unique<Date>();
  TB = DB->TotalSeconds();
  ShowDateA();
  ShowDateB();
  ComputeDifference();

  CEditNum1().Resize(kFieldMargin, kFieldWidth);
  CEditNum1().SetValue(0.0);
  CEditNum1().SetMinValue(-kMaxQuantity);
  CEditNum1().SetMaxValue(kMaxQuantity);
  PlaceQuantityRow();
  FillUnitList();
  PopupUnits().SetListIndex(0);
  Factor = 1.0;
}

// H, its field and the unit list, centred on one row below the add button.
void MW::PlaceQuantityRow() {
  // With the record widths 27, 100 and 110 the row is 237 wide; in the 551-wide window H's label
  // starts at (551 − 20 − 237) / 2 = 147, the field at 174, the list at 274.
  CEditNum1().SetTop(PBAdd().Top() + PBAdd().Height() + kRowGap);
  const int rowWidth = LabelH().Width() + CEditNum1().Width() + PopupUnits().Width();
  LabelH().SetLeft(ToInteger((Width() - kRowMargin - rowWidth) / 2.0));
  CEditNum1().SetLeft(LabelH().Left() + LabelH().Width());
  PopupUnits().SetLeft(CEditNum1().Left() + CEditNum1().Width());
  PopupUnits().SetTop(CEditNum1().Top() + kUnitsDrop);
  PopupUnits().SetHeight(RiredBasic::PBHeight);
}

void MW::FillUnitList() {
  PopupUnits().DeleteAllRows();
  // Row order here must match the indices SetFactor looks up in TimeUnit::kFactor.
  for (int row = 0; row < TimeUnit::kCount; ++row) PopupUnits().AddRow(TimeUnit::RowText(row));
}

void MW::ApplyTexts() {
  LabelDifffDate().SetText(TimeCalc::StrDifDate);
  PBNowA().SetCaption(TimeCalc::StrNow);
  PBNowB().SetCaption(TimeCalc::StrNow);
  PBDateA().SetCaption(TimeCalc::StrDateA);
  PBDateB().SetCaption(TimeCalc::StrDateB);
  GBDateA().SetCaption(TimeCalc::StrDateA);
  GBDateB().SetCaption(TimeCalc::StrDateB);
  PBAdd().SetCaption(TimeCalc::StrAdd);
}

void MW::ShowDateA() { ShowDate(*DA, LabelFullDateA(), LabelFullTimeA()); }
void MW::ShowDateB() { ShowDate(*DB, LabelFullDateB(), LabelFullTimeB()); }

void MW::ShowDate(const Date& date, Label& longDate, Label& longTime) {
  longDate.SetText(RiredDate::GetLongDate(date.Day(), date.DayOfWeek(), date.Month(), date.Year()));
  longTime.SetText(date.LongTime());
}

namespace {
// Edits a date in the picker, starting from `seconds`; after OK the date takes
// the picker's value and true is returned.
bool EditInPicker(double seconds, Date& date) {
  // No value means the picker was cancelled, and the date is left as it was.
  const std::optional<double> edited = DlgDate().Edit(seconds);
  if (!edited) return false;
  date.SetTotalSeconds(*edited);
  return true;
}
}  // namespace

void MW::PBDateA_Action() {
  // Refreshed first so the picker opens on A's current seconds; the difference is recomputed
  // whether or not the edit was confirmed.
  TA = DA->TotalSeconds();
  if (EditInPicker(TA, *DA)) {
    ShowDateA();
    TA = DA->TotalSeconds();
  }
  ComputeDifference();
}

void MW::PBDateB_Action() {
  TB = DB->TotalSeconds();
  if (EditInPicker(TB, *DB)) {
    ShowDateB();
    TB = DB->TotalSeconds();
  }
  ComputeDifference();
}

void MW::PBAdd_Action() {
  // B becomes A plus H times the unit's seconds, read from the cached TA, which every handler
  // keeps in step with DA.
  TB = TA + CEditNum1().GetValue() * Factor;
  DB->SetTotalSeconds(TB);
  ShowDateB();
  ComputeDifference();
}

void MW::PopupUnits_Change() {
  // SetFactor keeps the previous factor for a row TimeUnit does not know, such as -1 with nothing
  // selected; the dates are unchanged, so only the indicator is checked.
  SetFactor(PopupUnits().ListIndex());
  LastListIndex = PopupUnits().ListIndex();
  CheckDiff();
}

void MW::PBNowA_Action() {
  DA = std::make_unique<Date>();
  TA = DA->TotalSeconds();
  ShowDateA();
  ComputeDifference();
}

void MW::PBNowB_Action() {
  DB = std::make_unique<Date>();
  TB = DB->TotalSeconds();
  ShowDateB();
  ComputeDifference();
}

void MW::BBSwap_Action() {
  // B's seconds are read before B is overwritten with A's cached TA; then both caches are read
  // back from the dates.
  const double t = DB->TotalSeconds();
  DB->SetTotalSeconds(TA);
  DA->SetTotalSeconds(t);
  ShowDateA();
  ShowDateB();
  TA = DA->TotalSeconds();
  TB = DB->TotalSeconds();
  ComputeDifference();
}

void MW::SetFactor(int row) {
  if (TimeUnit::IsRow(row)) Factor = TimeUnit::kFactor[row];
}

void MW::ComputeDifference() {
  using namespace TimeCalc;
  // The calendar counts may be negative, all with one sign; the two lines below show the span
  // unsigned, e.g. 90000 s as 90000 seconds and 1.0417 days.
  DD = DateDifference(*DA, *DB);
  LabelDiffTime1().SetText(Str(DD.Year()) + " " + StrYearx + " " + Str(DD.Month()) + " " + StrMonthx + " " +
                           Str(DD.Day()) + " " + StrDay + " " + Str(DD.Hour()) + " " + StrHour + " " +
                           Str(DD.Minute()) + " " + StrMinute + " " + Str(DD.Second()) + " " + StrSec);
  const double span = std::abs(DB->TotalSeconds() - DA->TotalSeconds());
  LabelDiffTime2().SetText(FormatInteger(Format(span, "-##########")) + " " + StrSec);
  LabelDiffTime3().SetText(Format(span / static_cast<double>(kSecondsPerDay), "-##########.0000") + " " + StrDay);
  CheckDiff();
}

void MW::CheckDiff() {
  // Signed on both sides, so a negative H matches B earlier than A.
  const bool match = SpansMatch(CEditNum1().GetValue() * Factor, DB->TotalSeconds() - DA->TotalSeconds());
  OvalDif().SetFillColor(match ? kMatch : kNoMatch);
}

bool MW::SpansMatch(double quantitySeconds, double spanSeconds) {
  // Both sides become whole seconds before they are compared, so spans that differ only by a
  // fraction of a second count as equal.
  const int64_t h = ToInt64(quantitySeconds);
  const int64_t d = ToInt64(spanSeconds);
  return std::abs(static_cast<double>(h) - static_cast<double>(d)) < kTolerance;
}
