#include "picker/TCalendar.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWheelEvent>

#include "picker/PickerFixture.h"
#include "texts/RiredDate.h"

namespace {

using TCalendarTest = PickerTest;

const QColor kLightGrey(0xC0, 0xC0, 0xC0);

struct MonthCase {
  int year, month, day;
  const char* firstCell;
  int leadingGrey, trailingGrey;
  bool reduceWeek;
  int height;
  int selectedRow, selectedColumn;
  int todayRow, todayColumn;  // -1: no "Today" cell
  const char* monthLabel;
};

int CountOutside(const TCalendar& grid) {
  int count = 0;
  for (int row = 0; row < grid.ListCount(); ++row)
    for (int column = 0; column < TCalendar::DaysPerWeek; ++column) count += grid.CellTag(row, column) == "Outside";
  return count;
}

TEST_F(TCalendarTest, MonthTable) {
  const MonthCase cases[] = {
      // 28 days beginning on a Sunday: March 1 to 14 fill rows 4 and 5.
      {2009, 2, 1, "1", 0, 14, true, 117, 0, 0, -1, -1, "February"},
      // 31 days beginning on a Friday; the 30th after leading days that hold a 30.
      {2010, 10, 30, "26", 5, 6, false, 137, 4, 6, -1, -1, "October"},
      // 30 days beginning on a Saturday.
      {2012, 9, 15, "26", 6, 6, false, 137, 2, 6, -1, -1, "September"},
      // 31 days beginning on a Sunday: the sixth row holds only April.
      {2015, 3, 1, "1", 0, 11, true, 117, 0, 0, -1, -1, "March"},
      // 31 days beginning on a Saturday: the furthest a month reaches, the sixth
      // row's second cell.
      {2011, 1, 31, "26", 6, 5, false, 137, 5, 1, -1, -1, "January"},
      // The epoch's month starts on 27 December 1903.
      {1904, 1, 1, "27", 5, 6, false, 137, 0, 5, -1, -1, "January"},
      // Today's month, ending on the fifth row's last cell: the 5th in red.
      {2024, 11, 20, "27", 5, 7, true, 117, 3, 3, 1, 2, "November"},
      // Today among the grey days of the next month stays grey.
      {2024, 10, 5, "29", 2, 9, true, 117, 0, 6, -1, -1, "October"},
  };
  for (const MonthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    const double input = Moment(c.year, c.month, c.day, 13, 45, 30) + 0.25;
    InPicker(input, [&] {
      const TCalendar& grid = DlgDate().TCalendar1();
      ASSERT_EQ(grid.ListCount(), TCalendar::Weeks);
      EXPECT_EQ(grid.Cell(0, 0), c.firstCell);
      EXPECT_EQ(grid.ReduceWeek, c.reduceWeek);
      EXPECT_EQ(grid.Height(), c.height);
      // Whatever the grid's height, the rows below it keep their places.
      EXPECT_EQ(DlgDate().STMonth().Top(), 174);
      EXPECT_EQ(DlgDate().CEditNumH().Top(), 200);
      EXPECT_EQ(grid.SelectedRow, c.selectedRow);
      EXPECT_EQ(grid.SelectedColumn, c.selectedColumn);
      EXPECT_EQ(CountOutside(grid), c.leadingGrey + c.trailingGrey);
      // The month's days follow the leading grey days, 1 to the month's length.
      const int length = Date::DaysInMonth(c.year, c.month);
      for (int day = 1; day <= length; ++day) {
        const int cell = c.leadingGrey + day - 1;
        const int row = cell / 7, column = cell % 7;
        EXPECT_EQ(grid.Cell(row, column), QString::number(day));
        const bool today = row == c.todayRow && column == c.todayColumn;
        EXPECT_EQ(grid.CellTag(row, column), today ? "Today" : "") << day;
      }
      // Grey before: the previous month's last days; grey after: the next
      // month's first.
      const int previousLength = Date::DaysInMonth(c.month == 1 ? c.year - 1 : c.year, c.month == 1 ? 12 : c.month - 1);
      for (int cell = 0; cell < TCalendar::Weeks * TCalendar::DaysPerWeek; ++cell) {
        const int row = cell / 7, column = cell % 7;
        const int after = cell - c.leadingGrey - length;
        if (cell < c.leadingGrey) {
          EXPECT_EQ(grid.Cell(row, column), QString::number(previousLength - c.leadingGrey + 1 + cell)) << cell;
          EXPECT_EQ(grid.CellTag(row, column), "Outside") << cell;
        } else if (after >= 0) {
          EXPECT_EQ(grid.Cell(row, column), QString::number(after + 1)) << cell;
          EXPECT_EQ(grid.CellTag(row, column), "Outside") << cell;
        }
      }
      EXPECT_EQ(grid.CellAlignment(5, 6), TextAlignment::Centre);
      // Seven columns of 30 pixels side by side fill the grid's width.
      for (int column = 0; column < TCalendar::DaysPerWeek; ++column) {
        EXPECT_EQ(grid.ColumnWidth(column), 30) << column;
        EXPECT_EQ(grid.ColumnLeft(column), 30 * column) << column;
      }
      EXPECT_EQ(grid.Width(), 7 * 30);
      EXPECT_EQ(DlgDate().STMonth().Text(), c.monthLabel);
      EXPECT_EQ(DlgDate().STYear().Text(), QString::number(c.year));
      // The rebuild leaves the edited moment as it found it.
      EXPECT_EQ(grid.MyDate->TotalSeconds(), input);
      PressCancel();
    });
  }
}

TEST_F(TCalendarTest, LongDateAndHeadingsFollowTheLanguage) {
  const double input = Moment(2009, 2, 1, 8);
  InPicker(input, [] {
    EXPECT_EQ(DlgDate().STFullDate().Text(), "Sunday, February 1, 2009");
    EXPECT_EQ(DlgDate().TCalendar1().InitialValue(), "S\tM\tT\tW\tT\tF\tS");
    PressCancel();
  });
  SetLanguage(1);
  InPicker(input, [] {
    EXPECT_EQ(DlgDate().STFullDate().Text(), RiredDate::GetLongDate(1, 1, 2, 2009));
    EXPECT_EQ(DlgDate().TCalendar1().InitialValue(), "D\tL\tM\tM\tJ\tV\tS");
    EXPECT_EQ(DlgDate().STMonth().Text(), RiredDate::GetMonthStr(2));
    PressCancel();
  });
}

TEST_F(TCalendarTest, GreyClickMovesOnlyTheHighlight) {
  const double input = Moment(2010, 10, 30, 13, 45, 30);
  const std::optional<double> edited = InPicker(input, [&] {
    const TCalendar& grid = DlgDate().TCalendar1();
    const String longDate = DlgDate().STFullDate().Text();
    ClickCell(0, 0);  // 26 September, grey
    EXPECT_EQ(grid.SelectedRow, 0);
    EXPECT_EQ(grid.SelectedColumn, 0);
    EXPECT_EQ(grid.MyDate->TotalSeconds(), input);
    EXPECT_EQ(DlgDate().STFullDate().Text(), longDate);
    EXPECT_EQ(grid.Cell(0, 0), "26");  // no rebuild
    // From the grey day an arrow comes back to the month's nearest day.
    QTest::keyClick(grid.Widget(), Qt::Key_Right);
    EXPECT_EQ(std::pair(grid.SelectedRow, grid.SelectedColumn), std::pair(0, 5));
    EXPECT_EQ(DlgDate().STFullDate().Text(), "Friday, October 1, 2010");
    ClickCell(2, 3);  // 13 October
    EXPECT_EQ(grid.SelectedRow, 2);
    EXPECT_EQ(grid.SelectedColumn, 3);
    EXPECT_EQ(grid.MyDate->TotalSeconds(), Moment(2010, 10, 13, 13, 45, 30));
    EXPECT_EQ(DlgDate().STFullDate().Text(), "Wednesday, October 13, 2010");
    PressOk();
  });
  ASSERT_TRUE(edited);
  EXPECT_EQ(*edited, Moment(2010, 10, 13, 13, 45, 30));
}

TEST_F(TCalendarTest, PaintsHighlightTodayAndGreyDays) {
  InPicker(Moment(2024, 11, 20, 9), [] {
    ClickCell(2, 3);  // the 13th
    const TCalendar& grid = DlgDate().TCalendar1();
    QImage image = grid.Widget()->grab().toImage();
    auto cellHas = [&](int row, int column, auto test) {
      for (int y = grid.RowTop(row) + 1; y < grid.RowTop(row) + grid.DefaultRowHeight() - 1; ++y)
        for (int x = grid.ColumnLeft(column) + 1; x < grid.ColumnLeft(column) + grid.ColumnWidth(column) - 1; ++x)
          if (test(image.pixelColor(x, y))) return true;
      return false;
    };
    auto red = [](QColor c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; };
    auto dark = [](QColor c) { return c.lightness() < 100; };
    auto white = [](QColor c) { return c == QColor(Qt::white); };
    EXPECT_EQ(image.pixelColor(grid.ColumnLeft(3) + 3, grid.RowTop(2) + 3), kLightGrey);  // highlight
    EXPECT_TRUE(cellHas(2, 3, dark));                                                     // the 13th on it
    EXPECT_TRUE(cellHas(3, 3, white));                                                    // the 20th: no longer
    EXPECT_TRUE(cellHas(1, 2, red));                                                      // today, the 5th
    EXPECT_FALSE(cellHas(1, 3, red));
    EXPECT_TRUE(cellHas(1, 3, dark));   // the 6th in the list's own colour
    EXPECT_FALSE(cellHas(0, 0, dark));  // 27 October, grey
    EXPECT_FALSE(cellHas(0, 4, dark));  // 31 October, grey
    // A grey day under the highlight keeps its number readable.
    ClickCell(0, 0);
    image = grid.Widget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(grid.ColumnLeft(0) + 3, grid.RowTop(0) + 3), kLightGrey);
    EXPECT_TRUE(cellHas(0, 0, dark));
    PressCancel();
  });
}

// What the screen shows of the grid now: the window's last drawing, which only
// a repaint changes (a grab would paint the grid afresh).
QImage OnScreen(const TCalendar& grid) {
  QWidget* widget = grid.Widget();
  QWidget* window = widget->window();
  const QPoint at = widget->mapTo(window, QPoint(0, 0));
  return window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height()).toImage();
}

// The cell shows the highlight all over: no pixel lighter than it, the day's
// number drawn darker on it. Its last pixel row and column are the grid lines'.
bool Highlighted(const QImage& image, const TCalendar& grid, int row, int column) {
  for (int y = grid.RowTop(row); y < grid.RowTop(row) + grid.DefaultRowHeight() - 1; ++y)
    for (int x = grid.ColumnLeft(column); x < grid.ColumnLeft(column) + grid.ColumnWidth(column) - 1; ++x)
      if (image.pixelColor(x, y).lightness() > kLightGrey.lightness()) return false;
  return true;
}

// A click, an arrow key or a month step shows the highlight in its new cell at once, without
// waiting for anything else to repaint the grid.
TEST_F(TCalendarTest, TheHighlightShowsAtOnceOverTheWholeCell) {
  InPicker(Moment(2010, 10, 13, 9), [] {  // the 13th: row 2, column 3
    TCalendar& grid = DlgDate().TCalendar1();
    grid.SetFocus();
    ProcessPendingEvents();
    QImage screen = OnScreen(grid);
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(Highlighted(screen, grid, 2, 3));
    ClickCell(3, 2);  // the 19th
    ProcessPendingEvents();
    screen = OnScreen(grid);
    EXPECT_TRUE(Highlighted(screen, grid, 3, 2));
    EXPECT_FALSE(Highlighted(screen, grid, 2, 3));
    QTest::keyClick(grid.Widget(), Qt::Key_Right);  // the 20th
    ProcessPendingEvents();
    screen = OnScreen(grid);
    EXPECT_TRUE(Highlighted(screen, grid, 3, 3));
    EXPECT_FALSE(Highlighted(screen, grid, 3, 2));
    QTest::keyClick(grid.Widget(), Qt::Key_PageDown);  // 20 November: row 2, column 6
    ProcessPendingEvents();
    screen = OnScreen(grid);
    EXPECT_TRUE(Highlighted(screen, grid, 2, 6));
    EXPECT_FALSE(Highlighted(screen, grid, 3, 3));
    PressCancel();
  });
}

TEST_F(TCalendarTest, NeitherHeadingClickNorWheelMovesTheGrid) {
  InPicker(Moment(2009, 2, 10), [] {
    TCalendar& grid = DlgDate().TCalendar1();
    QTest::mouseClick(grid.Widget(), Qt::LeftButton, {}, QPoint(15, 5));  // heading of Sunday
    EXPECT_EQ(grid.Cell(0, 0), "1");
    EXPECT_EQ(grid.Cell(5, 6), "14");
    EXPECT_EQ(grid.Height(), 117);  // the sixth row is not shown
    const QImage before = grid.Widget()->grab().toImage();
    const QPointF at(100, 80);
    QWheelEvent wheel(at, grid.Widget()->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.Widget(), &wheel);
    EXPECT_EQ(grid.Widget()->grab().toImage(), before);
    PressCancel();
  });
}

}  // namespace
