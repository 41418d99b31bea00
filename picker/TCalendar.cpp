#include "picker/TCalendar.h"

#include <algorithm>

#include "controls/ZIRGlobals.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"
#include "platform/NumberText.h"
#include "texts/RiredDate.h"

namespace {
const String kToday = "Today";
const String kOutside = "Outside";
constexpr int kColumnWidth = 30;
constexpr int kOpenWidth = TCalendar::DaysPerWeek * kColumnWidth;
constexpr int kOpenHeight = 136;
const Color kHighlight(0xC0C0C0);
const Color kOutsideText(0xC0C0C0);
// A grey day under the highlight, which has the grey of the grey days.
const Color kOutsideTextHighlighted(0x585858);
const Color kTodayText(0xFF0000);
}  // namespace

void TCalendar::Event_Open() {
  MyDate = std::make_unique<Date>();
  SetColumnWidths((String::number(kColumnWidth) + ",").repeated(DaysPerWeek));
  SetInitialValue(RiredDate::StrInitialValue);
  TodayYear = MyDate->Year();
  TodayMonth = MyDate->Month();
  TodayDay = MyDate->Day();
  FillMonth();
  SelectedRow = -1;
  SelectedColumn = -1;
  SetWidth(kOpenWidth);
  SetHeight(kOpenHeight);
}

// The cells are counted in whole days from the epoch, so that the grid is the
// same at any distance from it, the ends of the dates a Date holds included.
bool TCalendar::FillMonth() {
  const int64_t shownYear = MyDate->Year();
  const int shownMonth = MyDate->Month();
  const int64_t first = Date::DaysFromCivil(shownYear, shownMonth, 1);
  // The Sunday on or before the 1st.
  int64_t cellDay = first - (Date::DayOfWeekOf(first) - 1);
  DeleteAllRows();
  MonthShown.Raise(shownYear, shownMonth);
  bool sixthRowOutside = false;
  for (int row = 0; row < Weeks; ++row) {
    AddRow();
    for (int column = 0; column < DaysPerWeek; ++column, ++cellDay) {
      int64_t year;
      int month, day;
      Date::CivilFromDays(cellDay, year, month, day);
      String tag;
      if (month != shownMonth) {
        tag = kOutside;
        if (row == Weeks - 1 && column == 0) sixthRowOutside = true;
      } else if (year == TodayYear && month == TodayMonth && day == TodayDay) {
        tag = kToday;
      }
      SetCellTag(row, column, tag);
      SetCellAlignment(row, column, TextAlignment::Centre);
      SetCell(row, column, Str(day));
    }
  }
  return sixthRowOutside;
}

void TCalendar::UpDateDate() {
  ReduceWeek = FillMonth();
  SelectedRow = -1;
  SelectedColumn = -1;
  DayShown.Raise();
  for (int row = 0; row < ListCount(); ++row)
    for (int column = 0; column < DaysPerWeek; ++column)
      if (CellTag(row, column) != kOutside && ToInteger(Val(Cell(row, column))) == MyDate->Day()) {
        SelectedRow = row;
        SelectedColumn = column;
        return;
      }
}

bool TCalendar::Event_CellClick(int row, int column, int, int) {
  SelectedRow = row;
  SelectedColumn = column;
  if (CellTag(row, column) != kOutside) {
    MyDate->SetDay(ToInteger(Val(Cell(row, column))));
    DayShown.Raise();
  }
  return false;
}

// An arrow, Home or End chooses the day it reaches as a click on it does, so
// that the long date and the picker's OK follow the highlight. Return chooses
// the highlighted day and goes on to the window, whose default button it
// presses, as Return does everywhere in the picker.
bool TCalendar::Event_KeyDown(const String& key) {
  if (key == ListKey::PageUp || key == ListKey::PageDown) {
    const int step = key == ListKey::PageUp ? -1 : 1;
    (Keyboard::ControlKey() ? YearStep : MonthStep).Raise(step);
    return true;
  }
  if (SelectedRow < 0 || SelectedColumn < 0) return false;
  if (key == ListKey::Left || key == ListKey::Right) {
    MoveHighlight(key == ListKey::Left ? -1 : 1);
  } else if (key == ListKey::Up || key == ListKey::Down) {
    MoveHighlight(key == ListKey::Up ? -DaysPerWeek : DaysPerWeek);
  } else if (key == ListKey::Home || key == ListKey::End) {
    HighlightCell(key == ListKey::Home ? FirstDayCell() : LastDayCell());
  } else if (key != ListKey::Return && key != ListKey::Space) {
    return false;
  }
  Event_CellClick(SelectedRow, SelectedColumn, 0, 0);
  Repaint();
  return key != ListKey::Return;
}

int TCalendar::FirstDayCell() const {
  return Date::DayOfWeekOf(Date::DaysFromCivil(MyDate->Year(), MyDate->Month(), 1)) - 1;
}

int TCalendar::LastDayCell() const { return FirstDayCell() + Date::DaysInMonth(MyDate->Year(), MyDate->Month()) - 1; }

// A move that would leave the month stays where it is; from a grey day that a
// click highlighted, the arrows come back to the nearest day of the month.
void TCalendar::MoveHighlight(int days) {
  const int first = FirstDayCell();
  const int last = LastDayCell();
  const int from = SelectedRow * DaysPerWeek + SelectedColumn;
  const int to = from + days;
  const bool fromTheMonth = from >= first && from <= last;
  if (fromTheMonth && (to < first || to > last)) return;
  HighlightCell(std::clamp(to, first, last));
}

void TCalendar::HighlightCell(int cell) {
  SelectedRow = cell / DaysPerWeek;
  SelectedColumn = cell % DaysPerWeek;
}

bool TCalendar::Event_CellBackgroundPaint(Graphics& g, int row, int column) {
  if (row != SelectedRow || column != SelectedColumn) return false;
  g.ForeColor = kHighlight;
  g.FillRect(0, 0, ColumnWidth(column), DefaultRowHeight());
  return true;
}

bool TCalendar::Event_CellTextPaint(Graphics& g, int row, int column, int, int) {
  const String tag = CellTag(row, column);
  const bool highlighted = row == SelectedRow && column == SelectedColumn;
  if (tag == kOutside) g.ForeColor = highlighted ? kOutsideTextHighlighted : kOutsideText;
  else if (tag == kToday) g.ForeColor = kTodayText;
  return false;
}

void TCalendar::CheckVersion() { ZIRGlobals::CheckVersion("TCalendar", kVersion, ZIRGlobals::kControlSetVersion); }
