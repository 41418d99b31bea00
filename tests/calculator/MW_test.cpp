/*
 * Tests the main window MW: its tab order and starting focus, the labels for dates A and B, and
 * the three difference lines. It also covers the Now, Swap and Add buttons, the unit factors, the
 * layout of the quantity row, and the OvalDif indicator. The indicator is green when H times the
 * unit factor matches the span from A to B to within a whole second, and red otherwise. Tests act
 * on the window through NowA, NowB, button pushes, PopupUnits choices and typing into CEditNum1.
 * They then read the labels and the window's fields TA, TB, DA, DB, Factor and LastListIndex. Both
 * dates start at kStart.
 */
#include "calculator/MW.h"

#include <gtest/gtest.h>
#include <QTest>

#include "platform/Color.h"
#include "platform/TextField.h"
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"
#include "windows/SplashScreen.h"

namespace {

// The two fills the indicator is compared against.
constexpr Color kGreen = RGB(0, 255, 0);
constexpr Color kRed = RGB(255, 0, 0);

// Row indexes of PopupUnits in list order, as passed to Choose.
enum Unit { kSecond, kMinute, kHour, kDay, kWeek, kMonth, kYear };

class MWTest : public MainWindowTest {
protected:
  // Types H into the quantity field over its whole text, key by key.
  static void TypeH(const char* text) { TypeOver(MW().CEditNum1().EF(), text); }
};

TEST_F(MWTest, TabFollowsTheTabIndexesOfTheControls) {
  SplashScreen().CacheSplashScreen();
  // Starting at PBDateA, Tab visits these seven controls in this order.
  EXPECT_EQ(TabWalk(MW(), MW().PBDateA()),
            (std::vector<String>{"PBDateA", "PBDateB", "CEditNum1", "PBAdd", "PopupUnits", "PBNowA", "PBNowB"}));
}

// At start the keyboard is on date A, which shows it as after a Tab: its
// picture changes once the keyboard has moved on.
TEST_F(MWTest, AtStartDateAHasTheKeyboardAndShowsIt) {
  SplashScreen().CacheSplashScreen();
  QWidget* dateA = MW().PBDateA().Widget();
  // Focus arrives through events once the window is up, so the test waits for it instead of
  // checking at once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dateA->hasFocus(); }));
  const QImage marked = dateA->grab().toImage();
  MW().PBDateB().SetFocus();
  ASSERT_FALSE(dateA->hasFocus());
  // The control is drawn differently with and without focus, so the image taken while focused must
  // differ.
  EXPECT_NE(dateA->grab().toImage(), marked);
}

TEST_F(MWTest, AfterStartBothDatesAreNowAndMatch) {
  class MW& w = MW();
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.TA, kStart);
  EXPECT_EQ(w.TB, kStart);
  EXPECT_EQ(w.LabelFullDateA().Text(), "Tuesday, November 5, 2024");
  EXPECT_EQ(w.LabelFullTimeA().Text(), "10:00:00");
  EXPECT_EQ(w.LabelFullDateB().Text(), "Tuesday, November 5, 2024");
  EXPECT_EQ(w.LabelFullTimeB().Text(), "10:00:00");
  // A zero span gives zeros on all three lines.
  EXPECT_EQ(w.LabelDiffTime1().Text(), "0 Year(s) 0 Month(s) 0 Day(s) 0 Hour(s) 0 Minute(s) 0 Second(s)");
  EXPECT_EQ(w.LabelDiffTime2().Text(), "0 Second(s)");
  EXPECT_EQ(w.LabelDiffTime3().Text(), "0.0000 Day(s)");
  EXPECT_EQ(w.OvalDif().FillColor(), kGreen);
  EXPECT_EQ(w.PopupUnits().ListIndex(), 0);
  EXPECT_EQ(w.Factor, 1.0);
  EXPECT_EQ(w.LastListIndex, 0);
  EXPECT_EQ(w.PBDateA().Height(), 20);
  EXPECT_EQ(w.PBAdd().Height(), 20);
  EXPECT_EQ(w.PopupUnits().Height(), 20);
}

TEST_F(MWTest, TheThreeLines) {
  struct Case {
    double a, b;
    const char* calendar;
    const char* seconds;
    const char* days;
  };
  const Case cases[] = {
      {kStart, kStart + 1, "0 Year(s) 0 Month(s) 0 Day(s) 0 Hour(s) 0 Minute(s) 1 Second(s)", "1 Second(s)",
       "0.0000 Day(s)"},
      {kStart, kStart + 1234567, "0 Year(s) 0 Month(s) 14 Day(s) 6 Hour(s) 56 Minute(s) 7 Second(s)",
       "1 234 567 Second(s)", "14.2890 Day(s)"},
      {kStart + 1234567, kStart, "0 Year(s) 0 Month(s) -14 Day(s) -6 Hour(s) -56 Minute(s) -7 Second(s)",
       "1 234 567 Second(s)", "14.2890 Day(s)"},
      {Moment(1904, 1, 1), Moment(2240, 3, 1, 12, 30, 15),
       "336 Year(s) 2 Month(s) 0 Day(s) 12 Hour(s) 30 Minute(s) 15 Second(s)", "10 608 409 815 Second(s)",
       "122782.5210 Day(s)"},
  };
  class MW& w = MW();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calendar);
    NowA(c.a);
    NowB(c.b);
    EXPECT_EQ(w.LabelDiffTime1().Text(), c.calendar);
    EXPECT_EQ(w.LabelDiffTime2().Text(), c.seconds);
    EXPECT_EQ(w.LabelDiffTime3().Text(), c.days);
  }
}

TEST_F(MWTest, NowReplacesTheDateAndRewritesItsLabels) {
  class MW& w = MW();
  const Date* before = w.DA.get();
  NowA(Moment(2025, 3, 1, 8, 5, 9));
  // Now creates a new Date object for A rather than changing the old one, so the pointer changes.
  EXPECT_NE(w.DA.get(), before);
  EXPECT_EQ(w.TA, Moment(2025, 3, 1, 8, 5, 9));
  EXPECT_EQ(w.LabelFullDateA().Text(), "Saturday, March 1, 2025");
  EXPECT_EQ(w.LabelFullTimeA().Text(), "08:05:09");
  EXPECT_EQ(w.LabelFullDateB().Text(), "Tuesday, November 5, 2024");
  // Red, because H is 0 while A and B are months apart.
  EXPECT_EQ(w.OvalDif().FillColor(), kRed);

  NowB(Moment(2025, 3, 1, 8, 5, 10));
  EXPECT_EQ(w.TB, Moment(2025, 3, 1, 8, 5, 10));
  EXPECT_EQ(w.LabelFullTimeB().Text(), "08:05:10");
  EXPECT_EQ(w.LabelDiffTime2().Text(), "1 Second(s)");
  EXPECT_EQ(w.OvalDif().FillColor(), kGreen);  // H = 0 and one second apart
}

TEST_F(MWTest, SwapExchangesTheMomentsOfTheSameDates) {
  class MW& w = MW();
  const double a = Moment(2024, 1, 31, 12), b = Moment(2024, 3, 1, 11, 59, 59);
  NowA(a);
  NowB(b);
  const Date* dateA = w.DA.get();
  const Date* dateB = w.DB.get();

  w.BBSwap().Push();
  EXPECT_EQ(w.DA.get(), dateA);
  EXPECT_EQ(w.DB.get(), dateB);
  EXPECT_EQ(w.TA, b);
  EXPECT_EQ(w.TB, a);
  EXPECT_EQ(w.LabelFullDateA().Text(), "Friday, March 1, 2024");
  EXPECT_EQ(w.LabelFullTimeB().Text(), "12:00:00");
  EXPECT_EQ(w.LabelDiffTime1().Text(), "0 Year(s) 0 Month(s) -29 Day(s) -23 Hour(s) -59 Minute(s) -59 Second(s)");

  w.BBSwap().Push();
  EXPECT_EQ(w.DA->TotalSeconds(), a);
  EXPECT_EQ(w.DB->TotalSeconds(), b);
  EXPECT_EQ(w.LabelDiffTime1().Text(), "0 Year(s) 0 Month(s) 29 Day(s) 23 Hour(s) 59 Minute(s) 59 Second(s)");
}

TEST_F(MWTest, AddWithNoQuantitySetsBToA) {
  class MW& w = MW();
  NowB(kStart + 5000);
  // With nothing typed, H is 0, so Add puts B at exactly A and removes the 5000 s gap.
  w.PBAdd().Push();
  EXPECT_EQ(w.DB->TotalSeconds(), kStart);
  EXPECT_EQ(w.TB, kStart);
  EXPECT_EQ(w.LabelFullTimeB().Text(), "10:00:00");
  EXPECT_EQ(w.LabelDiffTime2().Text(), "0 Second(s)");
  EXPECT_EQ(w.OvalDif().FillColor(), kGreen);
}

TEST_F(MWTest, UnitRowsSetTheFactor) {
  // The month row is 30 days (30 * 86400 = 2592000); the year row is 31558149.7635456 s.
  const double factors[] = {1, 60, 3600, 86400, 604800, 2592000, 31558149.7635456};
  class MW& w = MW();
  for (int row = 0; row < 7; ++row) {
    w.PopupUnits().Choose(row);
    EXPECT_EQ(w.Factor, factors[row]) << row;
    EXPECT_EQ(w.LastListIndex, row);
  }
  // Indexes -1 and 7 lie outside the list, and SetFactor gives them the year factor.
  for (int outside : {-1, 7}) {
    w.SetFactor(outside);
    EXPECT_EQ(w.Factor, factors[6]) << outside;
  }
}

TEST_F(MWTest, QuantityRowIsCentredBelowTheAddButton) {
  class MW& w = MW();
  EXPECT_EQ(w.CEditNum1().Width(), 110);
  EXPECT_EQ(w.LabelH().Left(), 142);
  // The field starts at 169 and is 110 wide, so it ends at 279, where PopupUnits begins.
  EXPECT_EQ(w.CEditNum1().Left(), 169);
  EXPECT_EQ(w.PopupUnits().Left(), 279);
  EXPECT_EQ(w.CEditNum1().Top(), 284);
  EXPECT_EQ(w.PopupUnits().Top(), 290);
  EXPECT_EQ(w.LabelH().Top(), 292);
  EXPECT_EQ(w.CEditNum1().GetValue(), 0.0);
}

TEST_F(MWTest, IndicatorFollowsEveryKeystrokeToWithinOneSecond) {
  struct Case {
    double span;
    const char* h;
    Color colour;
  };
  const Case cases[] = {
      {86400, "1", kGreen},         {86400, "0.9999885", kGreen},  // 86399.0064 s
      {86400, "1.0000116", kGreen},                                // 86401.0022 s
      {86400, "0.9999769", kRed},                                  // 86398.0042 s
      {86400, "1.0000232", kRed},                                  // 86402.0045 s
      {86400, "2", kRed},           {-86400, "-1", kGreen},       {-86400, "1", kRed}, {-86400, "-0.9999769", kRed},
  };
  class MW& w = MW();
  w.PopupUnits().Choose(kDay);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.span << " " << c.h);
    NowB(kStart + c.span);
    TypeH(c.h);
    EXPECT_EQ(w.CEditNum1().EF().Text(), c.h);
    EXPECT_EQ(w.OvalDif().FillColor(), c.colour);
  }
  // A rejected key keeps H and the colour it gives.
  NowB(kStart + 86400);
  TypeH("1");
  // keyClicks appends after the "1" instead of typing over it as TypeH does, so the field keeps
  // its text and the indicator its colour.
  QTest::keyClicks(w.CEditNum1().EF().Widget(), "x");
  EXPECT_EQ(w.CEditNum1().EF().Text(), "1");
  EXPECT_EQ(w.OvalDif().FillColor(), kGreen);
}

TEST_F(MWTest, UnitChangeReevaluatesOnlyTheIndicator) {
  class MW& w = MW();
  NowB(kStart + 60);
  TypeH("1");
  // H = 1 day against a 60 s span is red; the same H in minutes is 60 s and turns green.
  EXPECT_EQ(w.OvalDif().FillColor(), kRed);
  const String lines = w.LabelDiffTime1().Text() + w.LabelDiffTime2().Text() + w.LabelDiffTime3().Text();
  w.PopupUnits().Choose(kMinute);
  EXPECT_EQ(w.OvalDif().FillColor(), kGreen);
  EXPECT_EQ(w.LabelDiffTime1().Text() + w.LabelDiffTime2().Text() + w.LabelDiffTime3().Text(), lines);
}

// H = 2 days gives B = A + 172800. After the swap, A is 2 days after B, so the span is -2 days
// while H is still +2 days, which turns the indicator red. Putting B 4 days after kStart puts it 2
// days after the new A, and the indicator is green again.
TEST_F(MWTest, AddThenSwapThenNow) {
  class MW& w = MW();
  TypeH("2");
  w.PopupUnits().Choose(kDay);
  w.PBAdd().Push();
  EXPECT_EQ(w.TB, kStart + 2 * 86400);
  EXPECT_EQ(w.DB->TotalSeconds(), w.TB);
  EXPECT_EQ(w.LabelFullDateB().Text(), "Thursday, November 7, 2024");
  EXPECT_EQ(w.LabelDiffTime1().Text(), "0 Year(s) 0 Month(s) 2 Day(s) 0 Hour(s) 0 Minute(s) 0 Second(s)");
  EXPECT_EQ(w.LabelDiffTime2().Text(), "172 800 Second(s)");
  EXPECT_EQ(w.LabelDiffTime3().Text(), "2.0000 Day(s)");
  EXPECT_EQ(w.OvalDif().FillColor(), kGreen);

  w.BBSwap().Push();
  EXPECT_EQ(w.TA, kStart + 2 * 86400);
  EXPECT_EQ(w.TB, kStart);
  EXPECT_EQ(w.LabelDiffTime1().Text(), "0 Year(s) 0 Month(s) -2 Day(s) 0 Hour(s) 0 Minute(s) 0 Second(s)");
  EXPECT_EQ(w.LabelDiffTime2().Text(), "172 800 Second(s)");
  EXPECT_EQ(w.OvalDif().FillColor(), kRed);

  NowB(kStart + 4 * 86400);
  EXPECT_EQ(w.LabelFullDateB().Text(), "Saturday, November 9, 2024");
  EXPECT_EQ(w.LabelDiffTime1().Text(), "0 Year(s) 0 Month(s) 2 Day(s) 0 Hour(s) 0 Minute(s) 0 Second(s)");
  EXPECT_EQ(w.OvalDif().FillColor(), kGreen);
}

TEST_F(MWTest, AddANegativeQuantityPutsBBeforeA) {
  class MW& w = MW();
  TypeH("-1.5");
  w.PopupUnits().Choose(kHour);
  w.PBAdd().Push();
  // -1.5 h is -5400 s, so 10:00:00 becomes 08:30:00, and 5400 / 86400 = 0.0625 days.
  EXPECT_EQ(w.TB, kStart - 5400);
  EXPECT_EQ(w.LabelFullTimeB().Text(), "08:30:00");
  EXPECT_EQ(w.LabelDiffTime1().Text(), "0 Year(s) 0 Month(s) 0 Day(s) -1 Hour(s) -30 Minute(s) 0 Second(s)");
  EXPECT_EQ(w.LabelDiffTime2().Text(), "5 400 Second(s)");
  EXPECT_EQ(w.LabelDiffTime3().Text(), "0.0625 Day(s)");
  EXPECT_EQ(w.OvalDif().FillColor(), kGreen);
}

TEST_F(MWTest, AddAMonthAndAYear) {
  class MW& w = MW();
  TypeH("1");
  w.PopupUnits().Choose(kMonth);
  w.PBAdd().Push();
  // A month adds exactly 2592000 s (30 days), which moves November 5 to December 5 because
  // November has 30 days.
  EXPECT_EQ(w.DB->TotalSeconds(), kStart + 2592000);
  EXPECT_EQ(w.LabelFullDateB().Text(), "Thursday, December 5, 2024");

  w.PopupUnits().Choose(kYear);
  w.PBAdd().Push();
  EXPECT_EQ(w.DB->TotalSeconds(), kStart + 31558149.7635456);
  EXPECT_EQ(w.LabelFullDateB().Text(), "Wednesday, November 5, 2025");
  EXPECT_EQ(w.LabelFullTimeB().Text(), "16:09:09");
  EXPECT_EQ(w.LabelDiffTime1().Text(), "1 Year(s) 0 Month(s) 0 Day(s) 6 Hour(s) 9 Minute(s) 9 Second(s)");
  EXPECT_EQ(w.OvalDif().FillColor(), kGreen);
}

// 100000 years of 31558149.7635456 seconds are 100000 calendar years (a whole
// number of 400-year cycles, weekdays included) and 1386 days 7:12:34.56 more.
TEST_F(MWTest, AddTheLargestQuantities) {
  struct Case {
    const char* h;
    const char* fullDateB;
    const char* timeB;
  };
  const Case cases[] = {
      {"100000", "Tuesday, August 22, 102028", "17:12:34"},
      {"-100000", "Tuesday, January 19, -97979", "02:47:25"},
  };
  class MW& w = MW();
  w.PopupUnits().Choose(kYear);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    TypeH(c.h);
    w.PBAdd().Push();
    EXPECT_EQ(w.LabelFullDateB().Text(), c.fullDateB);
    EXPECT_EQ(w.LabelFullTimeB().Text(), c.timeB);
    EXPECT_EQ(w.LabelDiffTime2().Text(), "3 155 814 976 355 Second(s)");
    EXPECT_EQ(w.LabelDiffTime3().Text(), "36525636.3004 Day(s)");
    EXPECT_EQ(w.OvalDif().FillColor(), kGreen);
  }
}

// Years beyond 32 bits are shown whole; an add that would leave the dates a Date
// holds stops at the last moment.
TEST_F(MWTest, DatesAtTheLimitsKeepTheirYears) {
  class MW& w = MW();
  // The year is one past the largest 32-bit int.
  NowA(Date(2147483648, 1, 1, 12).TotalSeconds());
  EXPECT_EQ(w.LabelFullDateA().Text(), "Wednesday, January 1, 2147483648");

  NowA(Date::kMaxSeconds);
  TypeH("100000");
  w.PopupUnits().Choose(kYear);
  w.PBAdd().Push();
  EXPECT_EQ(w.DB->TotalSeconds(), Date::kMaxSeconds);
  EXPECT_EQ(w.LabelFullDateB().Text(), "Monday, December 4, 292277026530");
  EXPECT_EQ(w.LabelFullTimeB().Text(), "15:13:04");
  EXPECT_EQ(w.LabelDiffTime1().Text(), "0 Year(s) 0 Month(s) 0 Day(s) 0 Hour(s) 0 Minute(s) 0 Second(s)");
  // Red, because H times the factor is 100000 years while the span is 0.
  EXPECT_EQ(w.OvalDif().FillColor(), kRed);

  NowB(Date::kMinSeconds);
  EXPECT_EQ(w.LabelFullDateB().Text(), "Monday, January 25, -292277022723");
  // Matches the widest difference in the DateDifference tests, negated because B is before A.
  EXPECT_EQ(w.LabelDiffTime1().Text(),
            "-584554049253 Year(s) -10 Month(s) -9 Day(s) -6 Hour(s) -43 Minute(s) -12 Second(s)");
  EXPECT_EQ(w.LabelDiffTime2().Text(), "18 446 744 073 709 552 000 Second(s)");
  EXPECT_EQ(w.OvalDif().FillColor(), kRed);
}

// A pair matches when its whole-second parts differ by at most one. For example, 86399.9 and
// 86401.9 have whole seconds 86399 and 86401, two apart, so they do not match. A sign change does
// not match either: 86400 and -86400 are far apart.
TEST(MWSpansMatch, WithinOneWholeSecond) {
  struct Case {
    double h, d;
    bool match;
  };
  const Case cases[] = {
      {86400, 86400, true},    {86399, 86400, true},      {86401, 86400, true},   {86398, 86400, false},
      {86402, 86400, false},   {86399.9, 86401.9, false},  // whole seconds 86399 and 86401: 2 apart
      {86398.9, 86400, false}, {-86400, -86400, true},    {86400, -86400, false}, {-0.5, 0.9, true},
      {-1.5, 1.5, false},      {1e300, 1e300, true},      {1e300, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(MW::SpansMatch(c.h, c.d), c.match) << c.h << " " << c.d;
}

}  // namespace
