#include "picker/DlgDate.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <cmath>
#include <string>

#include "calculator/MW.h"
#include "picker/PickerFixture.h"
#include "texts/Pictures.h"
#include "texts/RiredDate.h"

namespace {

using DlgDateTest = PickerTest;

String FieldText(CombiEditNumStd& field) { return field.EditNumC().EF().Text(); }

TEST_F(DlgDateTest, OkWithoutChangeReturnsTheInput) {
  const double inputs[] = {
      0.0,                                     // 1 January 1904, 00:00:00
      Moment(2024, 3, 10, 23, 59, 59),         // the last second of a day
      Moment(2024, 3, 10, 12, 30, 15) + 0.75,  // a fraction of a second
      Moment(1903, 12, 29, 1, 0, 0) + 0.5,     // before the epoch
      -0.25,                                   // 31 December 1903, 23:59:59.75
      // Far from the epoch, where doubles lie 8 to 1024 seconds apart: taking
      // the time of day out and back in must not round on the way.
      72057594037881672.0,  // 23 November 2283416158, 00:01:12
      Date::kMaxSeconds,
      Date::kMinSeconds,
  };
  for (double input : inputs) {
    SCOPED_TRACE(testing::Message() << std::fixed << input);
    const std::optional<double> edited = InPicker(input, [] { PressOk(); });
    ASSERT_TRUE(edited);
    EXPECT_EQ(*edited, input);
  }
  // A Cancel after the OKs gives nothing back.
  const std::optional<double> cancelled = InPicker(0.0, [] {
    EXPECT_EQ(DlgDate().STFullDate().Text(), "Friday, January 1, 1904");
    for (CombiEditNumStd* field : {&DlgDate().CEditNumH(), &DlgDate().CEditNumMN(), &DlgDate().CEditNumS()})
      EXPECT_EQ(FieldText(*field), "0");
    PressCancel();
  });
  EXPECT_FALSE(cancelled);
}

TEST_F(DlgDateTest, TimeFieldsGiveTheDaysStartPlusTheirTime) {
  const std::optional<double> edited = InPicker(Moment(2024, 3, 10, 15, 20, 30) + 0.5, [this] {
    EXPECT_EQ(FieldText(DlgDate().CEditNumH()), "15");
    EXPECT_EQ(FieldText(DlgDate().CEditNumMN()), "20");
    EXPECT_EQ(FieldText(DlgDate().CEditNumS()), "30");
    Type(DlgDate().CEditNumH(), "7");
    Type(DlgDate().CEditNumMN(), "5");
    Type(DlgDate().CEditNumS(), "9");
    EXPECT_EQ(boxes.Count(), 0);
    // Beyond the range: the field refuses with a message and keeps 7.
    QTest::keyClicks(DlgDate().CEditNumH().EditNumC().EF().Widget(), "5");
    EXPECT_EQ(boxes.Count(), 1);
    Press(DlgDate().CEditNumS(), Qt::Key_Return);
  });
  // The input's fraction of a second stays.
  ASSERT_TRUE(edited);
  EXPECT_EQ(*edited, Moment(2024, 3, 10, 7, 5, 9) + 0.5);
}

TEST_F(DlgDateTest, TabFollowsTheTabIndexesOfTheControls) {
  InPicker(kStart, [] {
    class DlgDate& picker = DlgDate();
    EXPECT_EQ(TabWalk(picker, picker.PBOk()),
              (std::vector<String>{"PBOk", "PBCancel", "CEditNumH", "CEditNumMN", "CEditNumS", "TCalendar1"}));
    PressCancel();
  });
}

// The picker is hidden, not destroyed, between openings; each opening still
// starts with the focus on the day grid, as the first, not on the button that
// closed the last.
TEST_F(DlgDateTest, EachOpeningStartsWithTheFocusWhereTheFirstHadIt) {
  std::vector<QWidget*> focused;
  for (int opening = 0; opening < 2; ++opening) {
    InPicker(kStart, [&] {
      QApplication::setActiveWindow(DlgDate().FrameWidget());  // as the desktop makes the shown picker active
      focused.push_back(DlgDate().FrameWidget()->focusWidget());
      DlgDate().PBCancel().SetFocus();
      PressCancel();
    });
  }
  EXPECT_EQ(focused[0], DlgDate().TCalendar1().Widget());
  EXPECT_EQ(focused[1], focused[0]);
}

// A key pressed on whatever holds the picker's focus, as the keyboard sends it.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(DlgDate().FrameWidget()->focusWidget(), key, modifiers);
}

// The colour of the grid's left edge, halfway down: the focus ring's or the
// border's.
QColor GridEdge() {
  QWidget* grid = DlgDate().TCalendar1().Widget();
  return grid->grab().toImage().pixelColor(0, grid->height() / 2);
}

// Without a mouse: Tab from the last time field reaches the grid, which rings
// itself; the arrows move the highlight by a day or a week within the month's
// own days and choose the day they reach as a click does; Space chooses the
// highlighted day, Return chooses it and presses OK.
TEST_F(DlgDateTest, TheGridChoosesADayFromTheKeyboard) {
  // March 2024 starts on a Friday: the 10th is row 2, column 0.
  const std::optional<double> edited = InPicker(Moment(2024, 3, 10, 15, 20, 30), [] {
    class DlgDate& picker = DlgDate();
    TCalendar& grid = picker.TCalendar1();
    const QColor border = GridEdge();
    QApplication::setActiveWindow(picker.FrameWidget());  // as the desktop makes the shown picker active
    picker.CEditNumS().EditNumC().EF().SetFocus();
    Key(Qt::Key_Tab);
    ASSERT_EQ(picker.FrameWidget()->focusWidget(), grid.Widget());
    EXPECT_EQ(GridEdge(), grid.Widget()->palette().color(QPalette::Highlight));
    EXPECT_NE(GridEdge(), border);

    const auto highlighted = [&] { return std::pair(grid.SelectedRow, grid.SelectedColumn); };
    Key(Qt::Key_Right);
    EXPECT_EQ(highlighted(), std::pair(2, 1));
    EXPECT_EQ(grid.MyDate->Day(), 11);
    EXPECT_EQ(picker.STFullDate().Text(), "Monday, March 11, 2024");
    Key(Qt::Key_Space);
    EXPECT_EQ(grid.MyDate->Day(), 11);
    EXPECT_TRUE(picker.Visible());  // Space chose the day and left the picker open
    Key(Qt::Key_Down);
    EXPECT_EQ(highlighted(), std::pair(3, 1));
    EXPECT_EQ(grid.MyDate->Day(), 18);
    EXPECT_EQ(picker.STFullDate().Text(), "Monday, March 18, 2024");

    // Up to the 4th and no further: above it lies the grey 26 February.
    for (int press = 0; press < 3; ++press) Key(Qt::Key_Up);
    EXPECT_EQ(highlighted(), std::pair(1, 1));
    EXPECT_EQ(grid.MyDate->Day(), 4);
    EXPECT_EQ(picker.STFullDate().Text(), "Monday, March 4, 2024");
    // Left from a row's first day goes to the last day of the row above, and
    // stops at the 1st.
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(highlighted(), std::pair(0, 6));
    EXPECT_EQ(grid.MyDate->Day(), 2);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(highlighted(), std::pair(0, 5));
    EXPECT_EQ(grid.MyDate->Day(), 1);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);  // chooses the 2nd and presses OK, as Return does anywhere in the picker
  });
  ASSERT_TRUE(edited);
  EXPECT_EQ(*edited, Moment(2024, 3, 2, 15, 20, 30));
}

// The day chosen with an arrow is kept while the user goes on to set the time,
// and OK takes both.
TEST_F(DlgDateTest, TheDayChosenWithAnArrowStaysWhileTheTimeIsSet) {
  const std::optional<double> edited = InPicker(Moment(2024, 3, 17, 15, 20, 30), [] {
    class DlgDate& picker = DlgDate();
    QApplication::setActiveWindow(picker.FrameWidget());
    picker.TCalendar1().SetFocus();
    Key(Qt::Key_Right);
    EXPECT_EQ(picker.STFullDate().Text(), "Monday, March 18, 2024");
    QWidget* hour = picker.CEditNumH().EditNumC().EF().Widget();
    for (int press = 0; press < 3 && picker.FrameWidget()->focusWidget() != hour; ++press) Key(Qt::Key_Tab);
    ASSERT_EQ(picker.FrameWidget()->focusWidget(), hour);
    EXPECT_EQ(picker.STFullDate().Text(), "Monday, March 18, 2024");
    Type(picker.CEditNumH(), "9");
    Key(Qt::Key_Return);
  });
  ASSERT_TRUE(edited);
  EXPECT_EQ(*edited, Moment(2024, 3, 18, 9, 20, 30));
}

// November 2024 needs five rows: the highlight stays out of the sixth, which
// the shortened grid does not show.
TEST_F(DlgDateTest, TheHighlightStaysInTheRowsOnShow) {
  InPicker(Moment(2024, 11, 28), [] {
    TCalendar& grid = DlgDate().TCalendar1();
    ASSERT_TRUE(grid.ReduceWeek);
    grid.SetFocus();
    EXPECT_EQ(std::pair(grid.SelectedRow, grid.SelectedColumn), std::pair(4, 4));
    Key(Qt::Key_Down);
    for (int press = 0; press < 3; ++press) Key(Qt::Key_Right);
    EXPECT_EQ(std::pair(grid.SelectedRow, grid.SelectedColumn), std::pair(4, 6));
    PressCancel();
  });
}

// The keys that leave the shown day, from the grid: the month or the year
// before and after as the buttons step (the day kept, or the month's last),
// the month's first and last day, and the arrows, which stop at the month's own
// days. The grid keeps the keyboard, highlights the day chosen, and OK gives it
// with the time of day.
struct GridKey {
  const char* name;
  int year, month, day;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int chosenYear, chosenMonth, chosenDay;
  const char* longDate;
};

void PrintTo(const GridKey& row, std::ostream* out) { *out << row.name; }

const GridKey kGridKeys[] = {
    {"PageDown", 2024, 3, 10, Qt::Key_PageDown, {}, 2024, 4, 10, "Wednesday, April 10, 2024"},
    {"PageDownToAShorterMonth", 2024, 3, 31, Qt::Key_PageDown, {}, 2024, 4, 30, "Tuesday, April 30, 2024"},
    {"PageUpToALeapFebruary", 2024, 3, 31, Qt::Key_PageUp, {}, 2024, 2, 29, "Thursday, February 29, 2024"},
    {"PageUpIntoTheYearBefore", 2024, 1, 15, Qt::Key_PageUp, {}, 2023, 12, 15, "Friday, December 15, 2023"},
    {"PageDownIntoTheYearAfter", 2024, 12, 15, Qt::Key_PageDown, {}, 2025, 1, 15, "Wednesday, January 15, 2025"},
    {"CtrlPageUp", 2024, 3, 10, Qt::Key_PageUp, Qt::ControlModifier, 2023, 3, 10, "Friday, March 10, 2023"},
    {"CtrlPageDownFromTheLeapDay", 2024, 2, 29, Qt::Key_PageDown, Qt::ControlModifier, 2025, 2, 28,
     "Friday, February 28, 2025"},
    {"CtrlPageUpFromTheLeapDay", 2024, 2, 29, Qt::Key_PageUp, Qt::ControlModifier, 2023, 2, 28,
     "Tuesday, February 28, 2023"},
    {"Home", 2024, 3, 10, Qt::Key_Home, {}, 2024, 3, 1, "Friday, March 1, 2024"},
    {"End", 2024, 3, 10, Qt::Key_End, {}, 2024, 3, 31, "Sunday, March 31, 2024"},
    {"LeftFromTheFirst", 2024, 3, 1, Qt::Key_Left, {}, 2024, 3, 1, "Friday, March 1, 2024"},
    {"UpFromTheFirstWeek", 2024, 3, 4, Qt::Key_Up, {}, 2024, 3, 4, "Monday, March 4, 2024"},
    {"RightFromTheLast", 2024, 3, 31, Qt::Key_Right, {}, 2024, 3, 31, "Sunday, March 31, 2024"},
    {"DownFromTheLastWeek", 2024, 11, 28, Qt::Key_Down, {}, 2024, 11, 28, "Thursday, November 28, 2024"},
};

class GridKeyTest : public PickerTest, public ::testing::WithParamInterface<GridKey> {};

TEST_P(GridKeyTest, TheKeyChoosesTheDay) {
  const GridKey& row = GetParam();
  const std::optional<double> edited = InPicker(Moment(row.year, row.month, row.day, 15, 20, 30), [&] {
    class DlgDate& picker = DlgDate();
    TCalendar& grid = picker.TCalendar1();
    QApplication::setActiveWindow(picker.FrameWidget());
    grid.SetFocus();
    Key(row.key, row.modifiers);
    EXPECT_EQ(picker.FrameWidget()->focusWidget(), grid.Widget());
    EXPECT_EQ(picker.STFullDate().Text(), row.longDate);
    EXPECT_EQ(picker.STMonth().Text(), RiredDate::GetMonthStr(row.chosenMonth));
    EXPECT_EQ(picker.STYear().Text(), QString::number(row.chosenYear));
    ASSERT_GE(grid.SelectedRow, 0);
    EXPECT_EQ(grid.Cell(grid.SelectedRow, grid.SelectedColumn), QString::number(row.chosenDay));
    EXPECT_NE(grid.CellTag(grid.SelectedRow, grid.SelectedColumn), "Outside");
    PressOk();
  });
  ASSERT_TRUE(edited);
  EXPECT_EQ(*edited, Moment(row.chosenYear, row.chosenMonth, row.chosenDay, 15, 20, 30));
}

INSTANTIATE_TEST_SUITE_P(Keys, GridKeyTest, ::testing::ValuesIn(kGridKeys),
                         [](const auto& row) { return std::string(row.param.name); });

// A cancelled opening leaves nothing behind: the next one starts from the
// caller's new value, not from what was typed.
TEST_F(DlgDateTest, TheNextOpeningStartsFromTheCallersValue) {
  InPicker(Moment(2024, 3, 10, 15), [] {
    Type(DlgDate().CEditNumH(), "4");
    PressCancel();
  });
  const std::optional<double> edited = InPicker(Moment(2001, 6, 7, 8, 9, 10), [] {
    EXPECT_EQ(FieldText(DlgDate().CEditNumH()), "8");
    EXPECT_EQ(DlgDate().STMonth().Text(), "June");
    PressOk();
  });
  ASSERT_TRUE(edited);
  EXPECT_EQ(*edited, Moment(2001, 6, 7, 8, 9, 10));
}

// The picker and its chooser, each opened as the user opens it.
struct Dismissal {
  const char* name;
  void (*open)(const std::function<void()>& inside);
  Window& (*window)();
  CombiEditNumStd& (*field)();
  const char* typed;
  bool (*isOk)();  // null where only the caller shows the answer
  bool (*callerUnchanged)();
};

const Dismissal kDismissals[] = {
    {"Picker",
     [](const std::function<void()>& inside) {
       MW().SetVisible(true);
       RunOpening(
           DlgDate(), [] { Click(MW().PBDateA()); }, inside);
     },
     []() -> Window& { return DlgDate(); }, []() -> CombiEditNumStd& { return DlgDate().CEditNumH(); }, "4", nullptr,
     [] { return MW().TA == Date(2024, 11, 5, 10, 0, 0).TotalSeconds(); }},
    {"Chooser",
     [](const std::function<void()>& inside) {
       DlgAskDate().Choix = DlgAskDate::AskMonth;
       DlgAskDate().Month = 4;
       RunModal(DlgAskDate(), inside);
     },
     []() -> Window& { return DlgAskDate(); }, []() -> CombiEditNumStd& { return DlgAskDate().YearMonthChoice(); }, "6",
     [] { return DlgAskDate().IsOk; }, [] { return DlgAskDate().Month == 4; }},
};

class EscapeAndCloseBoxTest : public PickerTest, public ::testing::WithParamInterface<Dismissal> {};

// Escape, in the field or on the window, does nothing; the close box cancels,
// and the window stays the one the next reference gets.
TEST_P(EscapeAndCloseBoxTest, EscapeDoesNothingAndTheCloseBoxCancels) {
  const Dismissal& d = GetParam();
  Window* const before = &d.window();
  d.open([&] {
    Type(d.field(), d.typed);
    Press(d.field(), Qt::Key_Escape);
    QTest::keyClick(d.window().FrameWidget(), Qt::Key_Escape);
    EXPECT_TRUE(d.window().Visible());
    d.window().FrameWidget()->close();
  });
  if (d.isOk) {
    EXPECT_FALSE(d.isOk());
  }
  EXPECT_TRUE(d.callerUnchanged());
  EXPECT_EQ(&d.window(), before);
}

INSTANTIATE_TEST_SUITE_P(PickerAndChooser, EscapeAndCloseBoxTest, ::testing::ValuesIn(kDismissals),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DlgDateTest, MonthAndYearSteps) {
  struct Step {
    double from;
    BevelButton& (DlgDate::*button)() const;
    double to;
    const char* month;
  };
  const Step steps[] = {
      {Moment(2010, 12, 15, 10, 11, 12), &DlgDate::BBPlusMonth, Moment(2011, 1, 15, 10, 11, 12), "January"},
      {Moment(2011, 1, 15, 10, 11, 12), &DlgDate::BBMoinsMonth, Moment(2010, 12, 15, 10, 11, 12), "December"},
      {Moment(2011, 1, 31, 22), &DlgDate::BBPlusMonth, Moment(2011, 2, 28, 22), "February"},
      {Moment(2012, 3, 31, 22), &DlgDate::BBMoinsMonth, Moment(2012, 2, 29, 22), "February"},
      {Moment(2012, 2, 29, 6), &DlgDate::BBPlusYear, Moment(2013, 2, 28, 6), "February"},
      {Moment(1904, 1, 1, 6), &DlgDate::BBMoinsYear, Moment(1903, 1, 1, 6), "January"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << std::fixed << step.from << " to " << step.to);
    const std::optional<double> edited = InPicker(step.from, [&] {
      Click((DlgDate().*step.button)());
      EXPECT_EQ(DlgDate().TCalendar1().MyDate->TotalSeconds(), step.to);
      EXPECT_EQ(DlgDate().STMonth().Text(), step.month);
      EXPECT_EQ(DlgDate().STYear().Text(), QString::number(Date(step.to).Year()));
      PressOk();
    });
    ASSERT_TRUE(edited);
    EXPECT_EQ(*edited, step.to);
  }
}

// Around year 2^31 and at the first and last moments a date holds: the steps
// keep the day and the time of day and stop at the ends, the labels show the
// whole year. Near the ends doubles lie 1024 seconds apart, so the moment is
// compared to within the spacing of the doubles there.
TEST_F(DlgDateTest, StepsAtTheLimitsOfTheDates) {
  struct Step {
    const char* what;
    double from;
    BevelButton& (DlgDate::*button)() const;
    double to;
    const char* year;
  };
  const double lateIn2147483647 = Date(2147483647, 12, 15, 10, 11, 12).TotalSeconds();
  const Step steps[] = {
      {"month into 2^31", lateIn2147483647, &DlgDate::BBPlusMonth, Date(2147483648, 1, 15, 10, 11, 12).TotalSeconds(),
       "2147483648"},
      {"year into 2^31", lateIn2147483647, &DlgDate::BBPlusYear, Date(2147483648, 12, 15, 10, 11, 12).TotalSeconds(),
       "2147483648"},
      {"month back from 2^31", Date(2147483648, 1, 15, 10, 11, 12).TotalSeconds(), &DlgDate::BBMoinsMonth,
       lateIn2147483647, "2147483647"},
      {"year below -2^31", Date(-2147483648, 3, 1).TotalSeconds(), &DlgDate::BBMoinsYear,
       Date(-2147483649, 3, 1).TotalSeconds(), "-2147483649"},
      // December of the last year lies partly beyond the last moment, January of
      // the first year partly before the first: a step over them is exact.
      {"month back into December before the last", Date(292277026530, 1, 10, 20).TotalSeconds(), &DlgDate::BBMoinsMonth,
       Date(292277026529, 12, 10, 20).TotalSeconds(), "292277026529"},
      {"month on into January after the first", Date(-292277022723, 12, 10, 2).TotalSeconds(), &DlgDate::BBPlusMonth,
       Date(-292277022722, 1, 10, 2).TotalSeconds(), "-292277022722"},
      {"month after the last", Date::kMaxSeconds, &DlgDate::BBPlusMonth, Date::kMaxSeconds, "292277026530"},
      {"year after the last", Date::kMaxSeconds, &DlgDate::BBPlusYear, Date::kMaxSeconds, "292277026530"},
      {"month before the first", Date::kMinSeconds, &DlgDate::BBMoinsMonth, Date::kMinSeconds, "-292277022723"},
      {"year before the first", Date::kMinSeconds, &DlgDate::BBMoinsYear, Date::kMinSeconds, "-292277022723"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const std::optional<double> edited = InPicker(step.from, [&] {
      Click((DlgDate().*step.button)());
      const TCalendar& grid = DlgDate().TCalendar1();
      const Date expected(step.to);
      const double spacing = std::nextafter(std::fabs(step.to), INFINITY) - std::fabs(step.to);
      EXPECT_LE(std::fabs(grid.MyDate->TotalSeconds() - step.to), spacing);
      EXPECT_EQ(grid.MyDate->Month(), expected.Month());
      EXPECT_EQ(grid.MyDate->Day(), expected.Day());
      EXPECT_EQ(DlgDate().STYear().Text(), step.year);
      EXPECT_TRUE(DlgDate().STFullDate().Text().endsWith(String(", ") + step.year));
      ASSERT_GE(grid.SelectedRow, 0);
      EXPECT_EQ(grid.Cell(grid.SelectedRow, grid.SelectedColumn), QString::number(grid.MyDate->Day()));
      PressOk();
    });
    ASSERT_TRUE(edited);
    EXPECT_EQ(*edited, DlgDate().TCalendar1().MyDate->TotalSeconds());
  }
}

TEST_F(DlgDateTest, CopyInOneOpeningPasteInAnother) {
  QGuiApplication::clipboard()->setText("untouched");
  InPicker(Moment(2020, 5, 17, 6, 7, 8), [] {
    EXPECT_EQ(DlgDate().BBPaste().Icon(), IconPasteDisabled28x28());
    EXPECT_EQ(DlgDate().BBCopy().Icon(), IconCopy28x28());
    EXPECT_EQ(DlgDate().BBCopy().HelpTag(), "Copy date");
    EXPECT_EQ(DlgDate().BBPaste().HelpTag(), "Paste date");
    Type(DlgDate().CEditNumH(), "21");
    Click(DlgDate().BBCopy());
    EXPECT_EQ(DlgDate().BBPaste().Icon(), IconPasteEnabled28x28());
    PressCancel();
  });
  const std::optional<double> edited = InPicker(Moment(2024, 1, 2, 3, 4, 5), [] {
    EXPECT_EQ(DlgDate().BBPaste().Icon(), IconPasteEnabled28x28());
    Click(DlgDate().BBPaste());
    EXPECT_EQ(DlgDate().STMonth().Text(), "May");
    EXPECT_EQ(DlgDate().STYear().Text(), "2020");
    EXPECT_EQ(DlgDate().STFullDate().Text(), "Sunday, May 17, 2020");
    EXPECT_EQ(FieldText(DlgDate().CEditNumH()), "21");
    EXPECT_EQ(FieldText(DlgDate().CEditNumMN()), "7");
    EXPECT_EQ(FieldText(DlgDate().CEditNumS()), "8");
    PressOk();
  });
  ASSERT_TRUE(edited);
  EXPECT_EQ(*edited, Moment(2020, 5, 17, 21, 7, 8));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
}

// Nothing copied: paste only beeps. Any moment can be copied, one before the
// epoch (negative total seconds) included.
TEST_F(DlgDateTest, PasteIconTellsWhetherAnythingWasCopied) {
  const double early = Moment(1903, 6, 1, 12, 0, 0);
  InPicker(early, [this] {
    Click(DlgDate().BBPaste());
    EXPECT_EQ(beeps.Count(), 1);
    EXPECT_EQ(DlgDate().TCalendar1().MyDate->TotalSeconds(), Moment(1903, 6, 1, 12, 0, 0));
    EXPECT_EQ(DlgDate().BBPaste().Icon(), IconPasteDisabled28x28());
    Click(DlgDate().BBCopy());
    EXPECT_EQ(DlgDate().BBPaste().Icon(), IconPasteEnabled28x28());
    PressCancel();
  });
  const std::optional<double> edited = InPicker(Moment(2024, 1, 2), [] {
    Click(DlgDate().BBPaste());
    PressOk();
  });
  ASSERT_TRUE(edited);
  EXPECT_EQ(*edited, early);
}

// The chooser closing over the picker reactivates the picker's fields, not the
// picker, whose set-up is once per show: the clicked day and the typed time
// stay.
TEST_F(DlgDateTest, ChooserKeepsClickedDayAndTypedTime) {
  const std::optional<double> edited = InPicker(Moment(2010, 3, 10, 10, 20, 30), [] {
    ClickCell(2, 3);  // 17 March
    Type(DlgDate().CEditNumH(), "8");
    ClickOpening(DlgDate().STMonth(), DlgAskDate(), [] {
      EXPECT_EQ(FieldText(DlgAskDate().YearMonthChoice()), "3");
      Type(DlgAskDate().YearMonthChoice(), "7");
      Press(DlgAskDate().YearMonthChoice(), Qt::Key_Return);
    });
    ProcessPendingEvents();
    EXPECT_EQ(DlgDate().STMonth().Text(), "July");
    EXPECT_EQ(DlgDate().STFullDate().Text(), "Saturday, July 17, 2010");
    EXPECT_EQ(FieldText(DlgDate().CEditNumH()), "8");
    ClickOpening(DlgDate().STYear(), DlgAskDate(), [] {
      Type(DlgAskDate().YearMonthChoice(), "2025");
      Press(DlgAskDate().YearMonthChoice(), Qt::Key_Return);
    });
    EXPECT_EQ(DlgDate().STYear().Text(), "2025");
    // Cancel in the chooser changes nothing.
    ClickOpening(DlgDate().STMonth(), DlgAskDate(), [] {
      Type(DlgAskDate().YearMonthChoice(), "1");
      Click(DlgAskDate().PBCancel());
    });
    EXPECT_EQ(DlgDate().STMonth().Text(), "July");
    PressOk();
  });
  ASSERT_TRUE(edited);
  EXPECT_EQ(*edited, Moment(2025, 7, 17, 8, 20, 30));
}

// The chooser shows a year beyond 32 bits whole, and gives it back when left alone.
TEST_F(DlgDateTest, ChooserKeepsAFarYearLeftAlone) {
  const double far = Date(3000000000, 7, 17, 8).TotalSeconds();
  const std::optional<double> edited = InPicker(far, [] {
    ClickOpening(DlgDate().STYear(), DlgAskDate(), [] {
      EXPECT_EQ(FieldText(DlgAskDate().YearMonthChoice()), "3000000000");
      Press(DlgAskDate().YearMonthChoice(), Qt::Key_Return);
    });
    EXPECT_EQ(DlgDate().STYear().Text(), "3000000000");
    PressOk();
  });
  ASSERT_TRUE(edited);
  EXPECT_EQ(*edited, far);
}

// The main window's date buttons: the picker opens on the date, OK gives the
// window the new date and the difference is recomputed; Cancel keeps it.
TEST_F(DlgDateTest, DateButtonsOfTheMainWindow) {
  MW().SetVisible(true);
  ClickOpening(MW().PBDateA(), DlgDate(), [] {
    EXPECT_EQ(DlgDate().STFullDate().Text(), "Tuesday, November 5, 2024");
    ClickCell(2, 2);  // 12 November
    Type(DlgDate().CEditNumMN(), "30");
    Click(DlgDate().BBCopy());
    Press(DlgDate().CEditNumMN(), Qt::Key_Return);
  });
  EXPECT_EQ(MW().LabelFullDateA().Text(), "Tuesday, November 12, 2024");
  EXPECT_EQ(MW().LabelFullTimeA().Text(), "10:30:00");
  EXPECT_EQ(MW().TA, Moment(2024, 11, 12, 10, 30));
  EXPECT_EQ(MW().LabelDiffTime2().Text(), "606 600 Second(s)");
  EXPECT_EQ(MW().LabelDiffTime3().Text(), "7.0208 Day(s)");

  ClickOpening(MW().PBDateB(), DlgDate(), [] {
    ClickCell(0, 5);
    PressCancel();
  });
  EXPECT_EQ(MW().LabelFullDateB().Text(), "Tuesday, November 5, 2024");
  EXPECT_EQ(MW().TB, kStart);

  ClickOpening(MW().PBDateB(), DlgDate(), [] {
    Click(DlgDate().BBPaste());
    PressOk();
  });
  EXPECT_EQ(MW().LabelFullDateB().Text(), "Tuesday, November 12, 2024");
  EXPECT_EQ(MW().LabelFullTimeB().Text(), "10:30:00");
  EXPECT_EQ(MW().LabelDiffTime2().Text(), "0 Second(s)");
}

}  // namespace
