// The date operations of the calculator and the picker on any moments, the
// first and last a date holds included: dates built from fields and changed
// field by field, the calendar difference, the main window's add, swap and
// difference lines, and the picker's month and year steps, day clicks and
// value. The sanitizers catch any overflow.
//
// Properties:
// - a date holds a moment of its range, and its fields rebuild its whole
//   seconds exactly;
// - A plus the calendar difference from A to B gives B, and the difference from
//   B to A is its negation;
// - the picker's steps keep the day (clamped to the month) and the time of day,
//   or stop at the first or last moment; its grid shows the date's month and
//   its value, with the time fields left alone, is the date.
//
// Commands, numbers written as text up to ";": a<n;> and b<n;> set the moments
// A and B; F<y;m;d;h;mi;s;> builds A from fields; Y<n;>, M<n;>, D<n;> set A's
// year, month or day, S<n;> adds seconds to it; d takes the difference of A and
// B; w shows A and B in the main window, q<n;><unit> adds n units to its date A,
// x swaps its dates; p opens the picker on A, > < } { step its month and year,
// c<byte> clicks a day cell, k takes the picker's value into A.
#include <algorithm>
#include <cmath>

#include "FuzzSupport.h"
#include "calculator/DateDifference.h"
#include "calculator/MW.h"
#include "calculator/TimeUnit.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "picker/DlgDate.h"
#include "platform/Date.h"

namespace {

using Wide = __int128;

Wide FloorDiv(Wide a, Wide b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }

int64_t WholeSeconds(const Date& date) { return ToInt64(std::floor(date.TotalSeconds())); }

Wide SecondsOfFields(int64_t year, int month, int day, Wide timeOfDay) {
  return Wide{Date::DaysFromCivil(year, month, day)} * kSecondsPerDay + timeOfDay;
}

void CheckFields(const Date& date) {
  const double t = date.TotalSeconds();
  FUZZ_CHECK(t >= Date::kMinSeconds && t <= Date::kMaxSeconds, "moment %.17g outside the range", t);
  const int64_t year = date.Year();
  const int month = date.Month(), day = date.Day(), hour = date.Hour(), minute = date.Minute();
  const int second = date.Second();
  FUZZ_CHECK(month >= 1 && month <= 12 && day >= 1 && day <= Date::DaysInMonth(year, month),
             "%.17g gives the day %lld-%d-%d", t, static_cast<long long>(year), month, day);
  FUZZ_CHECK(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60,
             "%.17g gives the time %d:%d:%d", t, hour, minute, second);
  const Wide rebuilt = SecondsOfFields(year, month, day, Wide{hour} * 3600 + minute * 60 + second);
  FUZZ_CHECK(rebuilt == WholeSeconds(date), "the fields of %.17g rebuild another moment", t);
  FUZZ_CHECK(date.DayOfWeek() == Date::DayOfWeekOf(Date::DaysFromCivil(year, month, day)), "weekday of %.17g", t);
}

// The start moved on by the years and months (its day clamped to the month),
// then by the days, hours, minutes and seconds.
Wide Replay(int64_t start, const DateDifference& d) {
  const Wide day = FloorDiv(start, kSecondsPerDay);
  const Wide timeOfDay = start - day * kSecondsPerDay;
  int64_t year;
  int month, date;
  Date::CivilFromDays(static_cast<int64_t>(day), year, month, date);
  const Wide monthIndex = Wide{year} * 12 + (month - 1) + Wide{d.Year()} * 12 + d.Month();
  const auto toYear = static_cast<int64_t>(FloorDiv(monthIndex, 12));
  const int toMonth = static_cast<int>(monthIndex - Wide{toYear} * 12) + 1;
  const int toDate = std::min(date, Date::DaysInMonth(toYear, toMonth));
  return SecondsOfFields(toYear, toMonth, toDate, timeOfDay) + Wide{d.Day()} * kSecondsPerDay + d.Hour() * 3600 +
         d.Minute() * 60 + d.Second();
}

void CheckDifference(const DateDifference& forward, const Date& a, const Date& b) {
  const int64_t from = WholeSeconds(a), to = WholeSeconds(b);
  const DateDifference backward(b, a);
  FUZZ_CHECK(backward.Year() == -forward.Year() && backward.Month() == -forward.Month() &&
                 backward.Day() == -forward.Day() && backward.Hour() == -forward.Hour() &&
                 backward.Minute() == -forward.Minute() && backward.Second() == -forward.Second(),
             "the difference from %lld to %lld is not antisymmetric", static_cast<long long>(from),
             static_cast<long long>(to));
  const DateDifference& positive = to < from ? backward : forward;
  FUZZ_CHECK(Replay(std::min(from, to), positive) == std::max(from, to), "%lld plus its difference is not %lld",
             static_cast<long long>(std::min(from, to)), static_cast<long long>(std::max(from, to)));
}

// The moment of `date` with its calendar fields moved to the given day, the
// day clamped to the month, as far as the range reaches.
double Moved(const Date& date, int64_t year, int month, int day) {
  const double t = date.TotalSeconds();
  const double fraction = t - std::floor(t);
  const Wide timeOfDay = WholeSeconds(date) - SecondsOfFields(date.Year(), date.Month(), date.Day(), 0);
  const Wide whole = SecondsOfFields(year, month, std::min(day, Date::DaysInMonth(year, month)), timeOfDay);
  if (whole > static_cast<int64_t>(Date::kMaxSeconds)) return Date::kMaxSeconds;
  if (whole < INT64_MIN) return Date::kMinSeconds;
  return Date(static_cast<double>(static_cast<int64_t>(whole)) + fraction).TotalSeconds();
}

void CheckGrid() {
  const TCalendar& grid = DlgDate().TCalendar1();
  const Date& date = *grid.MyDate;
  FUZZ_CHECK(DlgDate().STYear().Text() == Str(static_cast<double>(date.Year())), "year label of %.17g",
             date.TotalSeconds());
  FUZZ_CHECK(grid.SelectedRow >= 0 && grid.Cell(grid.SelectedRow, grid.SelectedColumn) == Str(date.Day()),
             "the highlight of %.17g is not its day", date.TotalSeconds());
}

void OpenPicker(const Date& a) {
  class DlgDate& picker = DlgDate();
  Date& edited = *picker.TCalendar1().MyDate;
  edited.SetTotalSeconds(a.TotalSeconds());
  picker.Hour = edited.Hour();
  picker.Minute = edited.Minute();
  picker.Second = edited.Second();
  picker.CEditNumH().SetValue(picker.Hour);
  picker.CEditNumMN().SetValue(picker.Minute);
  picker.CEditNumS().SetValue(picker.Second);
  picker.DoUpdateDate();
}

void StepPicker(char command) {
  class DlgDate& picker = DlgDate();
  const Date before = *picker.TCalendar1().MyDate;
  const int monthStep = command == '>' ? 1 : command == '<' ? -1 : 0;
  const int yearStep = command == '}' ? 1 : command == '{' ? -1 : 0;
  const Wide monthIndex = Wide{before.Year() + yearStep} * 12 + before.Month() - 1 + monthStep;
  const auto year = static_cast<int64_t>(FloorDiv(monthIndex, 12));
  const int month = static_cast<int>(monthIndex - Wide{year} * 12) + 1;
  (picker.*(command == '>'   ? &DlgDate::BBPlusMonth_Action
            : command == '<' ? &DlgDate::BBMoinsMonth_Action
            : command == '}' ? &DlgDate::BBPlusYear_Action
                             : &DlgDate::BBMoinsYear_Action))();
  const double after = picker.TCalendar1().MyDate->TotalSeconds();
  FUZZ_CHECK(after == Moved(before, year, month, before.Day()), "step %c from %.17g gives %.17g", command,
             before.TotalSeconds(), after);
  CheckFields(*picker.TCalendar1().MyDate);
  CheckGrid();
}

void ClickDay(uint8_t cell) {
  TCalendar& grid = DlgDate().TCalendar1();
  const int row = cell % TCalendar::Weeks, column = cell / TCalendar::Weeks % TCalendar::DaysPerWeek;
  grid.Event_CellClick(row, column, 0, 0);
  CheckFields(*grid.MyDate);
}

// The time fields as the picker was opened: its value is the edited date.
void TakePickerValue(Date& a) {
  class DlgDate& picker = DlgDate();
  const Date& edited = *picker.TCalendar1().MyDate;
  if (picker.Hour == edited.Hour() && picker.Minute == edited.Minute() && picker.Second == edited.Second())
    FUZZ_CHECK(picker.GetValue() == edited.TotalSeconds(), "picker value %.17g for %.17g", picker.GetValue(),
               edited.TotalSeconds());
  a.SetTotalSeconds(picker.GetValue());
}

void ShowInMainWindow(const Date& a, const Date& b) {
  class MW& w = MW();
  w.DA->SetTotalSeconds(a.TotalSeconds());
  w.DB->SetTotalSeconds(b.TotalSeconds());
  w.TA = w.DA->TotalSeconds();
  w.TB = w.DB->TotalSeconds();
  w.ShowDateA();
  w.ShowDateB();
  w.ComputeDifference();
  CheckDifference(w.DD, *w.DA, *w.DB);
}

void AddInMainWindow(double quantity, uint8_t unit) {
  class MW& w = MW();
  constexpr double kLargestQuantity = 100000.0;
  const double h = std::isnan(quantity) ? 0.0 : std::clamp(quantity, -kLargestQuantity, kLargestQuantity);
  w.CEditNum1().SetValue(h);
  w.SetFactor(unit % TimeUnit::kCount);
  w.PBAdd_Action();
  const double expected = Date(w.TA + h * w.Factor).TotalSeconds();
  FUZZ_CHECK(w.DB->TotalSeconds() == expected, "add %g x %g to %.17g gives %.17g", h, w.Factor, w.TA,
             w.DB->TotalSeconds());
  CheckFields(*w.DB);
  CheckDifference(w.DD, *w.DA, *w.DB);
}

void SwapInMainWindow() {
  class MW& w = MW();
  const double a = w.DA->TotalSeconds(), b = w.DB->TotalSeconds();
  w.BBSwap_Action();
  FUZZ_CHECK(w.DA->TotalSeconds() == b && w.DB->TotalSeconds() == a, "swap of %.17g and %.17g", a, b);
  CheckDifference(w.DD, *w.DA, *w.DB);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::StartFramework();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Input in(data, size);
  Date a(0.0), b(0.0);
  // The picker keeps its state between inputs: only one opened by this input is used.
  bool pickerOpen = false;
  while (in.More()) {
    const char command = in.Command();
    switch (command) {
      case 'a': a.SetTotalSeconds(in.Number()); break;
      case 'b': b.SetTotalSeconds(in.Number()); break;
      case 'F': {
        const int64_t year = ToInt64(in.Number());
        const int month = ToInteger(in.Number()), day = ToInteger(in.Number()), hour = ToInteger(in.Number());
        const int minute = ToInteger(in.Number()), second = ToInteger(in.Number());
        a = Date(year, month, day, hour, minute, second);
        break;
      }
      case 'Y': a.SetYear(ToInt64(in.Number())); break;
      case 'M': a.SetMonth(ToInteger(in.Number())); break;
      case 'D': a.SetDay(ToInteger(in.Number())); break;
      case 'S': a.AddSeconds(ToInt64(in.Number())); break;
      case 'd': CheckDifference(DateDifference(a, b), a, b); break;
      case 'w': ShowInMainWindow(a, b); break;
      case 'q': {
        const double quantity = in.Number();
        AddInMainWindow(quantity, in.Byte());
        break;
      }
      case 'x': SwapInMainWindow(); break;
      case 'p':
        OpenPicker(a);
        pickerOpen = true;
        break;
      case '>':
      case '<':
      case '}':
      case '{':
        if (pickerOpen) StepPicker(command);
        break;
      case 'c':
        if (pickerOpen) ClickDay(in.Byte());
        break;
      case 'k':
        if (pickerOpen) TakePickerValue(a);
        break;
      default: break;
    }
    CheckFields(a);
    CheckFields(b);
  }
  return 0;
}
