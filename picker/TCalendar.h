#pragma once
// The month grid of the date-and-time picker: six weeks of seven days, Sunday
// first, showing the month of MyDate with the neighbouring months' days in grey,
// today in red and the edited day highlighted. A click on a day of the month
// moves MyDate to it; a click on a grey day moves only the highlight. With the
// focus, the arrow keys move the highlight by a day or a week within the
// month's own days, Home and End to its first and last day, each clicking the
// day it reaches; Space or Return clicks the highlighted day. PageUp and
// PageDown ask for the month before and after, with Control the year. The grid
// announces the month it lays out and each new day of MyDate; its holder writes
// them out and carries out the steps.
#include <cstdint>
#include <memory>
#include "platform/Date.h"
#include "platform/Dispatch.h"
#include "platform/Listbox.h"

class TCalendar : public Listbox {
public:
  static constexpr int Weeks = 6;
  static constexpr int DaysPerWeek = 7;

  // The highlighted cell; -1 when none.
  int SelectedRow = 0;
  int SelectedColumn = 0;
  // The date being edited, with its time of day; the picker reads and writes it.
  std::unique_ptr<Date> MyDate;
  // The day on which the grid was opened.
  int64_t TodayYear = 0;
  int TodayMonth = 0;
  int TodayDay = 0;
  // True when the sixth row lies wholly after the shown month.
  bool ReduceWeek = false;

  // Raised with the year and month each time the grid is laid out for a month.
  Event<int64_t, int> MonthShown;
  // Raised when MyDate's day is on show anew: after each rebuild and each
  // click on a day of the month.
  Event<> DayShown;
  // Raised with -1 or 1 when a key asks for the month or the year before or
  // after; the holder steps MyDate and has the grid rebuilt.
  Event<int> MonthStep;
  Event<int> YearStep;

  void Event_Open() override;
  bool Event_CellClick(int row, int column, int x, int y) override;
  bool Event_CellBackgroundPaint(Graphics& g, int row, int column) override;
  bool Event_CellTextPaint(Graphics& g, int row, int column, int x, int y) override;
  // A heading click never sorts the grid.
  bool Event_SortColumn(int) override { return true; }
  bool Event_KeyDown(const String& key) override;

  // Rebuilds the grid for the month of MyDate, highlights MyDate's day and
  // announces the month and the day.
  void UpDateDate();

  // The version check of the picker's classes against the control set's: the
  // versions are equal, so it never warns; no operation of the program calls it.
  static constexpr const char* kVersion = "2.0.5";
  static void CheckVersion();

private:
  // Lays out the weeks around MyDate's month and announces it; returns whether
  // the sixth row lies wholly after the month.
  bool FillMonth();
  // The cells of the shown month's first and last days, counted from the
  // grid's first cell.
  int FirstDayCell() const;
  int LastDayCell() const;
  // Moves the highlight that many days on, within the month's own days.
  void MoveHighlight(int days);
  void HighlightCell(int cell);
};
