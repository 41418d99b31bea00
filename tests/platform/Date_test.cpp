/*
 * Checks the Date value type, which counts seconds from midnight of 1 January 1904. It covers
 * reading fields, the static day-count conversions, setters that clamp or roll over, saturation at
 * kMinSeconds and kMaxSeconds, the test clock and the text forms. Field rows go through
 * ExpectFields, and QDate and QLocale act as independent references for the calendar and the date
 * texts. DayOfWeek counts Sunday as 1, so the Friday epoch reads 6. A clock set with
 * SetClockForTesting stays installed until it is reset with an empty function, so its test resets
 * it before reading the system clock.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/Date.h"

namespace {

// One expected reading: totalSeconds is the count given to Date, and the other members are the
// fields Date must report for it, with dayOfWeek counted from Sunday as 1 and dayOfYear from 1.
struct Moment {
  double totalSeconds;
  int64_t year;
  int month, day, hour, minute, second, dayOfWeek, dayOfYear;
};

// Uses EXPECT rather than ASSERT so one row reports all of its wrong fields; the trace names the
// row by its seconds, printed fixed so large counts do not appear in exponent form.
void ExpectFields(const Date& d, const Moment& m) {
  SCOPED_TRACE(testing::Message() << "TotalSeconds " << std::fixed << m.totalSeconds);
  EXPECT_EQ(d.Year(), m.year);
  EXPECT_EQ(d.Month(), m.month);
  EXPECT_EQ(d.Day(), m.day);
  EXPECT_EQ(d.Hour(), m.hour);
  EXPECT_EQ(d.Minute(), m.minute);
  EXPECT_EQ(d.Second(), m.second);
  EXPECT_EQ(d.DayOfWeek(), m.dayOfWeek);
  EXPECT_EQ(d.DayOfYear(), m.dayOfYear);
}

TEST(Date, FieldsOfKnownMoments) {
  // Worked rows: 3813609600 s is 44139 days, landing on 5 November 2024, and 45296 = 12*3600 +
  // 34*60 + 56 gives 12:34:56. Negative fractions floor to the earlier second, so -0.5 and -1e-9
  // read as 23:59:59 on the day before the epoch, while 0.999 stays at 00:00:00. -2851200 s is -33
  // days: 31 back reach 1 December 1903, two more reach 29 November, which is day 333 of a
  // non-leap year.
  const Moment moments[] = {
      {0, 1904, 1, 1, 0, 0, 0, 6, 1},                // the epoch, a Friday
      {3813609600.0, 2024, 11, 5, 0, 0, 0, 3, 310},  // a Tuesday
      {3813609600.0 + 45296, 2024, 11, 5, 12, 34, 56, 3, 310},
      {-86400, 1903, 12, 31, 0, 0, 0, 5, 365},
      {-0.5, 1903, 12, 31, 23, 59, 59, 5, 365},  // fractions floor
      {-1e-9, 1903, 12, 31, 23, 59, 59, 5, 365},
      {0.999, 1904, 1, 1, 0, 0, 0, 6, 1},
      {86399.999, 1904, 1, 1, 23, 59, 59, 6, 1},
      {-695055.0 * 86400, 1, 1, 1, 0, 0, 0, 2, 1},  // 1 January of year 1, a Monday
      {5097600, 1904, 2, 29, 0, 0, 0, 2, 60},       // leap day of the epoch's year
      {-2851200, 1903, 11, 29, 0, 0, 0, 1, 333},
  };
  for (const auto& m : moments) ExpectFields(Date(m.totalSeconds), m);
}

// QDate serves as an independent calendar: every day from 1583 to 2500.
TEST(Date, CalendarAgreesWithQDateOverCenturies) {
  // Date day counts are Julian day numbers shifted so 1 January 1904 is zero, so one subtraction
  // converts QDate's numbering.
  const qint64 epochJulian = QDate(1904, 1, 1).toJulianDay();
  // Every day from 1583 to 2500 is checked in both directions; ASSERT stops at the first mismatch
  // so one error does not flood the output.
  for (qint64 day = QDate(1583, 1, 1).toJulianDay(); day <= QDate(2500, 12, 31).toJulianDay(); ++day) {
    const QDate expected = QDate::fromJulianDay(day);
    const int64_t ours = day - epochJulian;
    int64_t year;
    int month, dayOfMonth;
    Date::CivilFromDays(ours, year, month, dayOfMonth);
    // CivilFromDays must name the same day as QDate; the streamed value is our day count, to
    // locate a failure.
    ASSERT_EQ(QDate(static_cast<int>(year), month, dayOfMonth), expected) << ours;
    // DaysFromCivil must invert CivilFromDays exactly.
    ASSERT_EQ(Date::DaysFromCivil(year, month, dayOfMonth), ours);
    // Only every 97th Julian day builds a Date, to keep the run short. Noon (+43200 s) keeps an
    // error of under half a day from moving the date.
    if (day % 97 == 0) {  // the Date object on a sample, at noon
      const Date d(ours * 86400.0 + 43200);
      // QDate counts Monday as 1 and Sunday as 7, so % 7 + 1 maps Sunday 7 to 1 and Monday 1 to 2,
      // matching Date's Sunday-first numbering.
      ASSERT_EQ(d.DayOfWeek(), expected.dayOfWeek() % 7 + 1) << ours;
      ASSERT_EQ(d.DayOfYear(), expected.dayOfYear()) << ours;
    }
  }
}

TEST(Date, LeapYearsAndMonthLengths) {
  // Gregorian rule: centuries are leap only when divisible by 400, so 1900 and 2100 are not, 2000
  // is, 104000 = 260 * 400 is, and 105000 is not.
  const std::pair<int64_t, bool> years[] = {{1900, false}, {2000, true}, {2100, false},  {2024, true},
                                            {2023, false}, {1904, true}, {104000, true}, {105000, false}};
  for (const auto& [year, leap] : years) {
    EXPECT_EQ(Date::IsLeapYear(year), leap) << year;
    EXPECT_EQ(Date::DaysInMonth(year, 2), leap ? 29 : 28) << year;
  }
  EXPECT_EQ(Date::DaysInMonth(2023, 4), 30);
  EXPECT_EQ(Date::DaysInMonth(2023, 12), 31);
  // Months outside 1..12 report a length of 0 rather than wrapping.
  EXPECT_EQ(Date::DaysInMonth(2023, 0), 0);
  EXPECT_EQ(Date::DaysInMonth(2023, 13), 0);

  // 29 February exists in 2000 only; elsewhere the day clamps to the 28th.
  EXPECT_EQ(Date(2000, 2, 29).Day(), 29);
  // 1900 and 2100 have no 29 February, so the constructor clamps to the 28th, unlike SecondsOf,
  // which rolls day 32 into the next month.
  EXPECT_EQ(Date(1900, 2, 29).Day(), 28);
  EXPECT_EQ(Date(2100, 2, 29).Day(), 28);
  // The span across the end of February holds the leap day: two days in 2000, one in 1900.
  EXPECT_EQ(Date(2000, 3, 1).TotalSeconds() - Date(2000, 2, 28).TotalSeconds(), 2 * 86400.0);
  EXPECT_EQ(Date(1900, 3, 1).TotalSeconds() - Date(1900, 2, 28).TotalSeconds(), 86400.0);
}

TEST(Date, SecondsOfCountsFromTheEpoch) {
  EXPECT_EQ(Date::SecondsOf(1904, 1, 1), 0.0);
  EXPECT_EQ(Date::SecondsOf(2024, 11, 5), 3813609600.0);
  EXPECT_EQ(Date::SecondsOf(1903, 12, 31), -86400.0);
  // SecondsOf does not clamp: day 32 of January counts the same as 1 February.
  EXPECT_EQ(Date::SecondsOf(1904, 1, 32), Date::SecondsOf(1904, 2, 1));
  EXPECT_EQ(Date(2024, 11, 5, 12, 34, 56).TotalSeconds(), 3813609600.0 + 45296);
}

// One setter row: a label for the trace, an action that builds and alters a Date, and the year,
// month and day the result must show.
struct Change {
  std::string what;
  std::function<void(Date&)> apply;
  int year, month, day;
};

// Day 32 set in a month: the day clamps to that month's length.
Change DayPastTheEnd(int year, int month, int length) {
  // Sets day 32 in the given month, so the expected day is the month's length; the loop checks
  // that the time 08:09:10 stays untouched.
  return {"day 32 of " + std::to_string(month) + "/" + std::to_string(year),
          [=](Date& d) {
            d = Date(year, month, 1, 8, 9, 10);
            d.SetDay(32);
          },
          year, month, length};
}

TEST(Date, SettingAFieldClampsTheDayAndKeepsTheRest) {
  // Rows cover clamping (31 January set to February gives 29 or 28) and month rollover through the
  // year. Month 13 is January of the next year, and month 0 is December of the previous one. Month
  // 14 from January 2024 is February 2025, with day 31 clamped to 28, and month -12 from January
  // 2024 is December 2022. Day 0 clamps up to 1 rather than rolling back.
  const std::vector<Change> changes = {
      {"31 Jan 2024, month 2",
       [](Date& d) {
         d = Date(2024, 1, 31, 8, 9, 10);
         d.SetMonth(2);
       },
       2024, 2, 29},
      {"31 Jan 2023, month 2",
       [](Date& d) {
         d = Date(2023, 1, 31, 8, 9, 10);
         d.SetMonth(2);
       },
       2023, 2, 28},
      {"31 Mar 2023, month 4",
       [](Date& d) {
         d = Date(2023, 3, 31, 8, 9, 10);
         d.SetMonth(4);
       },
       2023, 4, 30},
      {"29 Feb 2024, year 2025",
       [](Date& d) {
         d = Date(2024, 2, 29, 8, 9, 10);
         d.SetYear(2025);
       },
       2025, 2, 28},
      {"29 Feb 2024, year 2028",
       [](Date& d) {
         d = Date(2024, 2, 29, 8, 9, 10);
         d.SetYear(2028);
       },
       2028, 2, 29},
      {"15 Dec 2023, month 13",
       [](Date& d) {
         d = Date(2023, 12, 15, 8, 9, 10);
         d.SetMonth(13);
       },
       2024, 1, 15},
      {"31 Jan 2024, month 0",
       [](Date& d) {
         d = Date(2024, 1, 31, 8, 9, 10);
         d.SetMonth(0);
       },
       2023, 12, 31},
      {"31 Jan 2024, month 14",
       [](Date& d) {
         d = Date(2024, 1, 31, 8, 9, 10);
         d.SetMonth(14);
       },
       2025, 2, 28},
      {"10 Jan 2024, month -12",
       [](Date& d) {
         d = Date(2024, 1, 10, 8, 9, 10);
         d.SetMonth(-12);
       },
       2022, 12, 10},
      {"10 Apr 2023, day 31",
       [](Date& d) {
         d = Date(2023, 4, 10, 8, 9, 10);
         d.SetDay(31);
       },
       2023, 4, 30},
      {"10 Apr 2023, day 0",
       [](Date& d) {
         d = Date(2023, 4, 10, 8, 9, 10);
         d.SetDay(0);
       },
       2023, 4, 1},
      {"10 Feb 2024, day 29",
       [](Date& d) {
         d = Date(2024, 2, 10, 8, 9, 10);
         d.SetDay(29);
       },
       2024, 2, 29},
      {"Feb 31 2023 built", [](Date& d) { d = Date(2023, 2, 31, 8, 9, 10); }, 2023, 2, 28},
      {"Month 13 built", [](Date& d) { d = Date(2023, 13, 1, 8, 9, 10); }, 2024, 1, 1},
      DayPastTheEnd(2023, 1, 31),
      DayPastTheEnd(2023, 2, 28),
      DayPastTheEnd(2024, 2, 29),
      DayPastTheEnd(2023, 3, 31),
      DayPastTheEnd(2023, 4, 30),
      DayPastTheEnd(2023, 5, 31),
      DayPastTheEnd(2023, 6, 30),
      DayPastTheEnd(2023, 7, 31),
      DayPastTheEnd(2023, 8, 31),
      DayPastTheEnd(2023, 9, 30),
      DayPastTheEnd(2023, 10, 31),
      DayPastTheEnd(2023, 11, 30),
      DayPastTheEnd(2023, 12, 31),
      DayPastTheEnd(1900, 2, 28),
      DayPastTheEnd(1903, 9, 30),
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    // Each row starts from the epoch and replaces it, so no state carries over between rows.
    Date d(0.0);
    c.apply(d);
    EXPECT_EQ(d.Year(), c.year);
    EXPECT_EQ(d.Month(), c.month);
    EXPECT_EQ(d.Day(), c.day);
    // The time of day must survive every field change.
    EXPECT_EQ(d.LongTime(), "08:09:10");
  }
}

TEST(Date, SettingFieldsKeepsTheFractionOfASecond) {
  // 3600.25 s past midnight of 31 January 2024: setting the month clamps the day to 29 February
  // and keeps the hour and the quarter second.
  Date d(Date::SecondsOf(2024, 1, 31) + 3600.25);
  d.SetMonth(2);
  EXPECT_EQ(d.TotalSeconds(), Date::SecondsOf(2024, 2, 29) + 3600.25);
  d.SetHour(13);
  d.SetMinute(14);
  d.SetSecond(15);
  EXPECT_EQ(d.TotalSeconds(), Date::SecondsOf(2024, 2, 29) + 13 * 3600 + 14 * 60 + 15.25);
  EXPECT_EQ(d.LongTime(), "13:14:15");
  EXPECT_EQ(d.ShortTime(), "13:14");
  // SetHour counts hours from midnight rather than clamping, so 24 on 29 February 2024 lands at
  // 00:00 on 1 March.
  d.SetHour(24);  // elapsed from midnight: the next day
  EXPECT_EQ(d.Day(), 1);
  EXPECT_EQ(d.Month(), 3);
  EXPECT_EQ(d.Hour(), 0);
}

TEST(Date, FarYearsStayExact) {
  // 100000 years added to a date of year 5000.
  Date d(5000, 3, 1, 23, 59, 59);
  // A jump of 100000 years must keep month, day and time exact, even with a count in the
  // quadrillions of seconds.
  d.SetYear(d.Year() + 100000);
  EXPECT_EQ(d.Year(), 105000);
  EXPECT_EQ(d.Month(), 3);
  EXPECT_EQ(d.Day(), 1);
  EXPECT_EQ(d.LongTime(), "23:59:59");
  // The calendar repeats every 400 years, weekdays included.
  const Date cycleEarlier(2600, 3, 1, 23, 59, 59);
  // 105000 - 2600 = 102400 years, which is 256 cycles of 400 years of 146097 days each, so the
  // difference is exact and the weekday repeats.
  EXPECT_EQ(d.TotalSeconds() - cycleEarlier.TotalSeconds(), 256.0 * 146097 * 86400);
  EXPECT_EQ(d.DayOfWeek(), cycleEarlier.DayOfWeek());
  EXPECT_EQ(Date(105000, 2, 29).Day(), 28);
  EXPECT_EQ(Date(104000, 2, 29).Day(), 29);
  // Month 0 still rolls back across the year boundary this far out.
  d.SetMonth(0);
  EXPECT_EQ(d.Year(), 104999);
  EXPECT_EQ(d.Month(), 12);
}

// The ends of the range and the years around 2^31, where doubles are 8 seconds
// apart: every field exact.
TEST(Date, FieldsAtTheLimits) {
  // The first two rows are the range ends. The rest straddle year 2^31, where counts near 6.8e16
  // lie between 2^55 and 2^56 and doubles step by 8 seconds, so 23:59:52, which is 86392 = 86400 -
  // 8, is the day's last second a double holds there.
  const Moment moments[] = {
      {Date::kMaxSeconds, 292277026530, 12, 4, 15, 13, 4, 2, 338},
      {Date::kMinSeconds, -292277022723, 1, 25, 8, 29, 52, 2, 25},
      {67767978316291200.0 + 86392, 2147483647, 12, 31, 23, 59, 52, 3, 365},
      {67767978316377600.0, 2147483648, 1, 1, 0, 0, 0, 4, 1},
      {-67768098516662400.0, -2147483649, 1, 1, 0, 0, 0, 2, 1},
  };
  for (const auto& m : moments) ExpectFields(Date(m.totalSeconds), m);
  // Building from fields must give the same counts, not one 8-second step off.
  EXPECT_EQ(Date(2147483648, 1, 1).TotalSeconds(), 67767978316377600.0);
  EXPECT_EQ(Date(292277026530, 12, 4, 15, 13, 4).TotalSeconds(), Date::kMaxSeconds);
}

// The calendar repeats every 400 years (146097 days): days far out, up to the
// bounds where the day arithmetic saturates, lay out like days near the epoch.
TEST(Date, FarDaysRepeatTheFourHundredYearCycle) {
  // Days in one 400-year Gregorian cycle: shifting a day count by k cycles shifts the year by 400k
  // and leaves month, day and weekday alone.
  constexpr int64_t kCycleDays = 146097;
  // The last entry is the largest cycle count that, with the sample days below, keeps every
  // shifted day inside ±2^58, the bound the day arithmetic saturates at.
  const int64_t cycles[] = {5376299, 730797097, 3946613393LL, (int64_t{1} << 58) / kCycleDays - 2};
  // Samples from 800 days before the epoch to 800 past one full cycle, in steps of 37, so they
  // fall on varied months and weekdays.
  for (int64_t near = -800; near <= 146097 + 800; near += 37) {
    int64_t year;
    int month, day;
    Date::CivilFromDays(near, year, month, day);
    for (const int64_t k : cycles) {
      for (const int64_t sign : {1, -1}) {
        SCOPED_TRACE(testing::Message() << "day " << near << ", cycles " << sign * k);
        int64_t farYear;
        int farMonth, farDay;
        const int64_t far = near + sign * k * kCycleDays;
        Date::CivilFromDays(far, farYear, farMonth, farDay);
        ASSERT_EQ(farYear, year + sign * k * 400);
        ASSERT_EQ(farMonth, month);
        ASSERT_EQ(farDay, day);
        ASSERT_EQ(Date::DaysFromCivil(farYear, farMonth, farDay), far);
        ASSERT_EQ(Date::DayOfWeekOf(far), Date::DayOfWeekOf(near));
      }
    }
  }
}

// A named saturation case: result computes a total seconds count, and expected is the value it
// must equal.
struct Saturation {
  const char* what;
  double (*result)();
  double expected;
};

// Counts outside the range are its nearer end; arithmetic that would leave it
// stops at its ends.
TEST(Date, ArithmeticSaturatesAtTheEndsOfTheRange) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Inputs beyond the range, infinities included, take the nearer end, and NaN becomes 0.0, the
  // epoch. Setters and AddSeconds that would step past an end stop on it.
  const Saturation cases[] = {
      {"1e300", [] { return Date(1e300).TotalSeconds(); }, Date::kMaxSeconds},
      {"2^63", [] { return Date(9223372036854775808.0).TotalSeconds(); }, Date::kMaxSeconds},
      {"infinity", [] { return Date(kInf).TotalSeconds(); }, Date::kMaxSeconds},
      {"-infinity", [] { return Date(-kInf).TotalSeconds(); }, Date::kMinSeconds},
      {"-1e300 set",
       [] {
         Date d;
         d.SetTotalSeconds(-1e300);
         return d.TotalSeconds();
       },
       Date::kMinSeconds},
      {"NaN", [] { return Date(std::nan("")).TotalSeconds(); }, 0.0},
      {"year after the last",
       [] {
         Date d(Date::kMaxSeconds);
         d.SetYear(d.Year() + 1);
         return d.TotalSeconds();
       },
       Date::kMaxSeconds},
      {"month after the last",
       [] {
         Date d(Date::kMaxSeconds);
         d.SetMonth(13);
         return d.TotalSeconds();
       },
       Date::kMaxSeconds},
      {"last day of the last month",
       [] {
         Date d(Date::kMaxSeconds);
         d.SetDay(31);
         return d.TotalSeconds();
       },
       Date::kMaxSeconds},
      {"hours beyond the last",
       [] {
         Date d(Date::kMaxSeconds);
         d.SetHour(INT_MAX);
         return d.TotalSeconds();
       },
       Date::kMaxSeconds},
      {"year before the first",
       [] {
         Date d(Date::kMinSeconds);
         d.SetYear(d.Year() - 1);
         return d.TotalSeconds();
       },
       Date::kMinSeconds},
      {"month before the first",
       [] {
         Date d(Date::kMinSeconds);
         d.SetMonth(0);
         return d.TotalSeconds();
       },
       Date::kMinSeconds},
      {"seconds before the first",
       [] {
         Date d(Date::kMinSeconds);
         d.SetSecond(INT_MIN);
         return d.TotalSeconds();
       },
       Date::kMinSeconds},
      {"largest year", [] { return Date(INT64_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX).TotalSeconds(); },
       Date::kMaxSeconds},
      {"smallest year", [] { return Date(INT64_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN).TotalSeconds(); },
       Date::kMinSeconds},
      {"add the most",
       [] {
         // Starting half a second past zero, adding the largest count must still end exactly at
         // kMaxSeconds.
         Date d(0.5);
         d.AddSeconds(INT64_MAX);
         return d.TotalSeconds();
       },
       Date::kMaxSeconds},
      {"subtract the most",
       [] {
         Date d(-0.5);
         d.AddSeconds(INT64_MIN);
         return d.TotalSeconds();
       },
       Date::kMinSeconds},
      {"add keeps the fraction",
       [] {
         // 10.25 - 20 = -9.75: whole seconds are added and the fraction stays.
         Date d(10.25);
         d.AddSeconds(-20);
         return d.TotalSeconds();
       },
       -9.75},
      {"one year past 2^31",
       [] {
         // 2147483648 is divisible by 4 but not by 100, so it is a leap year, and its 31 December
         // is 365 days after its 1 January.
         Date d(2147483647, 12, 31);
         d.SetYear(d.Year() + 1);
         return d.TotalSeconds();
       },
       67767978316377600.0 + 365 * 86400.0},
      {"one month past 2^31",
       [] {
         // Month 13 of 2147483647 is January 2147483648; day 31 is kept, which is 30 days past
         // that year's start.
         Date d(2147483647, 12, 31);
         d.SetMonth(13);
         return d.TotalSeconds();
       },
       67767978316377600.0 + 30 * 86400.0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result(), c.expected) << c.what;

  // The day arithmetic takes any input without overflow.
  int64_t year;
  int month, day;
  // INT64_MAX days saturates at 2^58 days, as the round trip through DaysFromCivil shows.
  Date::CivilFromDays(INT64_MAX, year, month, day);
  EXPECT_EQ(Date::DaysFromCivil(year, month, day), int64_t{1} << 58);
  Date::CivilFromDays(INT64_MIN, year, month, day);
  EXPECT_EQ(Date::DaysFromCivil(year, month, day), -(int64_t{1} << 58));
  // DaysFromCivil clamps years to 2^50, so any larger year gives the same count.
  EXPECT_EQ(Date::DaysFromCivil(INT64_MAX, 1, 1), Date::DaysFromCivil(int64_t{1} << 50, 1, 1));
  // Days are not clamped to the month: INT_MAX days after 1 January are counted straight through.
  EXPECT_EQ(Date::DaysFromCivil(2024, 1, INT_MAX), Date::DaysFromCivil(2024, 1, 1) + INT_MAX - 1);
  // Month INT_MIN lies 2147483649 months before January, and -2147483649 = -178956971 * 12 + 3, so
  // it is April of year 2024 - 178956971.
  EXPECT_EQ(Date::DaysFromCivil(2024, INT_MIN, 1), Date::DaysFromCivil(2024 - 178956971, 4, 1));
}

TEST(Date, NewDateReadsTheClockInWholeSeconds) {
  // The test clock returns three quarters past a whole second, and a new Date drops the fraction.
  Date::SetClockForTesting([] { return 3813609600.0 + 45296.75; });
  EXPECT_EQ(Date().TotalSeconds(), 3813609600.0 + 45296);
  // An empty function removes the test clock, so later Dates read the system clock.
  Date::SetClockForTesting({});

  // The system clock: the local wall-clock fields of the moment.
  const QDateTime before = QDateTime::currentDateTime();
  const Date now;
  const QDateTime after = QDateTime::currentDateTime();
  // Builds the expected count from QDateTime's local date and time fields, the same wall-clock
  // reading Date is expected to take.
  const auto count = [](const QDateTime& t) {
    return Date::SecondsOf(t.date().year(), t.date().month(), t.date().day()) + t.time().hour() * 3600 +
           t.time().minute() * 60 + t.time().second();
  };
  // The reading must fall between the two QDateTime samples taken around it, which allows for a
  // second boundary in between.
  EXPECT_GE(now.TotalSeconds(), count(before));
  EXPECT_LE(now.TotalSeconds(), count(after));
  // The count is unchanged by truncation to int64, so it holds no fraction.
  EXPECT_EQ(now.TotalSeconds(), static_cast<double>(static_cast<int64_t>(now.TotalSeconds())));
}

TEST(Date, TextsOfTheDate) {
  const Date d(2024, 11, 5, 7, 3, 9);
  EXPECT_EQ(d.LongTime(), "07:03:09");
  EXPECT_EQ(d.ShortTime(), "07:03");
  EXPECT_EQ(Date(2024, 11, 5, 23, 0, 0).LongTime(), "23:00:00");
  // Within QDate's years the texts are the system locale's long and short formats, so the test
  // holds under any locale.
  EXPECT_EQ(d.LongDate(), QLocale::system().toString(QDate(2024, 11, 5), QLocale::LongFormat));
  EXPECT_EQ(d.ShortDate(), QLocale::system().toString(QDate(2024, 11, 5), QLocale::ShortFormat));
  EXPECT_TRUE(Date(105000, 6, 1).LongDate().contains("105000"));
  // This year is written as year-month-day digits, with month and day padded to two digits.
  EXPECT_EQ(Date(3000000000, 6, 1).LongDate(), "3000000000-06-01");
  // Year 1 is the first the locale writes; year 0 and before are written as numbers.
  EXPECT_EQ(Date(1, 1, 1).LongDate(), QLocale::system().toString(QDate(1, 1, 1), QLocale::LongFormat));
  EXPECT_EQ(Date(1, 1, 1).ShortDate(), QLocale::system().toString(QDate(1, 1, 1), QLocale::ShortFormat));
  // Year 0 is written unpadded, followed by two-digit month and day.
  EXPECT_EQ(Date(0, 12, 31).LongDate(), "0-12-31");
  EXPECT_EQ(Date(0, 12, 31).ShortDate(), "0-12-31");
}

}  // namespace
