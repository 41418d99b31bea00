#include "picker/TCalendar.h"

#include <algorithm>

#include "controls/ZIRGlobals.h"
#include "platform/Graphics.h"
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

// An arrow chooses the day it reaches as a click on it does, so that the long
// date and the picker's OK follow the highlight. Return chooses the highlighted
// day and goes on to the window, whose default button it presses, as Return
// does everywhere in the picker.
bool TCalendar::Event_KeyDown(const String& key) {
  if (SelectedRow < 0 || SelectedColumn < 0) return false;
  if (key == ListKey::Left || key == ListKey::Right) {
    MoveHighlight(key == ListKey::Left ? -1 : 1);
  } else if (key == ListKey::Up || key == ListKey::Down) {
    MoveHighlight(key == ListKey::Up ? -DaysPerWeek : DaysPerWeek);
  } else if (key != ListKey::Return && key != ListKey::Space) {
    return false;
  }
  Event_CellClick(SelectedRow, SelectedColumn, 0, 0);
  Repaint();
  return key != ListKey::Return;
}

// The sixth row is not on show when the picker shortens the grid.
void TCalendar::MoveHighlight(int days) {
  const int rowsShown = std::min(ListCount(), (Height() - RowTop(0)) / DefaultRowHeight());
  const int cell = SelectedRow * DaysPerWeek + SelectedColumn + days;
  if (cell < 0 || cell >= rowsShown * DaysPerWeek) return;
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
  if (tag == kOutside) g.ForeColor = kOutsideText;
  else if (tag == kToday) g.ForeColor = kTodayText;
  return false;
}

void TCalendar::CheckVersion() { ZIRGlobals::CheckVersion("TCalendar", kVersion, ZIRGlobals::kControlSetVersion); }
