/*
 * Tests DateDifference, which splits the span between two Dates into signed years, months, days,
 * hours, minutes and seconds. A table of calendar cases is checked in both directions, and the
 * reversed direction must give exactly the negated counts. Random pairs of whole seconds are then
 * rebuilt by Replay: it starts from the earlier moment, adds the years and months, then adds the
 * rest, and must land on the later moment. Each count must also stay inside its field's range. The
 * last test draws pairs near both ends of the 64-bit range, which is why Replay works in 128 bits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <random>

#include "calculator/DateDifference.h"
#include "platform/Date.h"

namespace {

using Counts = std::array<int64_t, 6>;

// Packs the six fields from year down to second, so a whole difference is compared with one
// EXPECT_EQ.
Counts CountsOf(const DateDifference& d) { return {d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second()}; }

// The expected counts of the reversed pair: each field just changes sign, with no new borrows, so
// the difference must be antisymmetric field by field.
Counts Negated(Counts c) {
  for (auto& v : c) v = -v;
  return c;
}

// `what` labels the case in SCOPED_TRACE; `expected` is for the order a to b.
struct Case {
  const char* what;
  Date a, b;
  Counts expected;
};

TEST(DateDifference, CalendarCases) {
  const Case cases[] = {
      {"month end to shorter month", Date(2023, 1, 31), Date(2023, 2, 28), {0, 0, 28, 0, 0, 0}},
      {"month end past shorter month", Date(2023, 1, 31), Date(2023, 3, 1), {0, 1, 1, 0, 0, 0}},
      {"month end to leap day", Date(2024, 1, 31), Date(2024, 2, 29), {0, 0, 29, 0, 0, 0}},
      {"month end to 30-day month", Date(2023, 3, 31), Date(2023, 4, 30), {0, 0, 30, 0, 0, 0}},
      {"30th to 31st next month", Date(2023, 4, 30), Date(2023, 5, 31), {0, 1, 1, 0, 0, 0}},
      {"leap day to day before", Date(2024, 2, 29), Date(2025, 2, 28), {0, 11, 30, 0, 0, 0}},
      {"leap day to 1 March", Date(2024, 2, 29), Date(2025, 3, 1), {1, 0, 1, 0, 0, 0}},
      {"leap day to leap day", Date(2024, 2, 29), Date(2028, 2, 29), {4, 0, 0, 0, 0, 0}},
      {"1900 is not leap", Date(1900, 2, 28), Date(1900, 3, 1), {0, 0, 1, 0, 0, 0}},
      {"2000 is leap", Date(2000, 2, 28), Date(2000, 3, 1), {0, 0, 2, 0, 0, 0}},
      {"2100 is not leap", Date(2100, 2, 28), Date(2100, 3, 1), {0, 0, 1, 0, 0, 0}},
      {"across a year end", Date(2023, 12, 15), Date(2024, 1, 14), {0, 0, 30, 0, 0, 0}},
      {"epoch to a Tuesday", Date(1904, 1, 1), Date(2024, 11, 5), {120, 10, 4, 0, 0, 0}},
      {"across the epoch", Date(1903, 12, 31), Date(1904, 1, 1), {0, 0, 1, 0, 0, 0}},
      {"across the epoch, not at midnight",
       Date(1903, 12, 31, 23, 59, 30),
       Date(1904, 1, 1, 0, 0, 15),
       {0, 0, 0, 0, 0, 45}},
      {"across the epoch by years", Date(1902, 3, 10, 12, 0, 0), Date(1905, 3, 10, 11, 0, 0), {2, 11, 27, 23, 0, 0}},
      {"before the epoch, at midnight", Date(1903, 1, 31), Date(1903, 3, 1), {0, 1, 1, 0, 0, 0}},
      {"before the epoch, not at midnight",
       Date(1903, 6, 15, 22, 30, 0),
       Date(1903, 7, 1, 6, 15, 30),
       {0, 0, 15, 7, 45, 30}},
      {"before the epoch, centuries", Date(1800, 2, 28, 6, 0, 0), Date(1900, 3, 1, 6, 0, 0), {100, 0, 1, 0, 0, 0}},
      {"100000 years", Date(5000, 3, 1), Date(105000, 3, 1), {100000, 0, 0, 0, 0, 0}},
      {"same day", Date(2024, 1, 1, 8, 0, 0), Date(2024, 1, 1, 17, 45, 30), {0, 0, 0, 9, 45, 30}},
      {"time borrow over midnight", Date(2024, 1, 1, 23, 0, 0), Date(2024, 1, 2, 1, 0, 0), {0, 0, 0, 2, 0, 0}},
      {"one second over new year", Date(2023, 12, 31, 23, 59, 59), Date(2024, 1, 1), {0, 0, 0, 0, 0, 1}},
      {"time borrow at month end", Date(2024, 1, 31, 12, 0, 0), Date(2024, 3, 1, 11, 59, 59), {0, 0, 29, 23, 59, 59}},
      {"time borrow of a whole year", Date(2023, 6, 15, 10, 0, 0), Date(2024, 6, 15, 9, 0, 0), {0, 11, 30, 23, 0, 0}},
      {"equal dates", Date(2023, 3, 15, 10, 30, 15), Date(2023, 3, 15, 10, 30, 15), {0, 0, 0, 0, 0, 0}},
      {"B before A", Date(2023, 3, 1), Date(2023, 1, 31), {0, -1, -1, 0, 0, 0}},
      {"B before A by a borrow", Date(2024, 1, 2, 1, 0, 0), Date(2024, 1, 1, 23, 0, 0), {0, 0, 0, -2, 0, 0}},
      {"B before A, far", Date(2024, 11, 5, 6, 7, 8), Date(1904, 1, 1), {-120, -10, -4, -6, -7, -8}},
      {"fractions dropped", Date(0.9), Date(1.2), {0, 0, 0, 0, 0, 1}},
      {"fractions floor below zero", Date(-0.5), Date(0.5), {0, 0, 0, 0, 0, 1}},
      {"within one second", Date(10.1), Date(10.9), {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CountsOf(DateDifference(c.a, c.b)), c.expected);
    // Every case is also run with its dates swapped, so each row checks both signs.
    EXPECT_EQ(CountsOf(DateDifference(c.b, c.a)), Negated(c.expected)) << "reversed";
  }
  // A default-constructed difference has all six counts zero.
  EXPECT_EQ(CountsOf(DateDifference()), Counts{});
}

// S plus the years and months (day clamped), then the rest, gives E; in 128 bits,
// so that the ends of the 64-bit range replay too.
using Wide = __int128;

// Rounds toward minus infinity where C++ division truncates toward zero, for the positive divisors
// used here. FloorDiv(-1, 86400) gives 0 - 1 = -1, so second -1 falls on day -1 at time 86399.
Wide FloorDiv(Wide a, Wide b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }

Wide Replay(int64_t start, const Counts& c) {
  const Wide day = FloorDiv(start, 86400);
  // Always in 0..86399 because of the floor division above, even for moments before day 0.
  const Wide timeOfDay = start - day * 86400;
  int64_t year;
  int month, date;
  Date::CivilFromDays(static_cast<int64_t>(day), year, month, date);
  // Counts months from month 1 of year 0 and adds the whole years and months of the difference.
  // From 2024-01 with {0, 1, ...}: 2024*12 + 0 + 1 gives toYear 2024 and toMonth 2.
  const Wide monthIndex = Wide{year} * 12 + (month - 1) + c[0] * 12 + c[1];
  const auto toYear = static_cast<int64_t>(FloorDiv(monthIndex, 12));
  const int toMonth = static_cast<int>(monthIndex - Wide{toYear} * 12) + 1;
  // The day is clamped to the target month's length. The counts are then added as plain seconds.
  // Take 2024-01-31 12:00 plus {0,0,29,23,59,59}: there is no month to add, so day 31 stays.
  // Adding 29 days gives Feb 29 12:00, and 23:59:59 more gives Mar 1 11:59:59.
  const int toDate = std::min(date, Date::DaysInMonth(toYear, toMonth));
  return Wide{Date::DaysFromCivil(toYear, toMonth, toDate)} * 86400 + timeOfDay + Wide{c[2]} * 86400 + c[3] * 3600 +
         c[4] * 60 + c[5];
}

void ExpectReplayAndAntisymmetry(int64_t a, int64_t b) {
  const Counts forward = CountsOf(DateDifference::BetweenSeconds(a, b));
  const Counts backward = CountsOf(DateDifference::BetweenSeconds(b, a));
  SCOPED_TRACE(testing::Message() << "A " << a << ", B " << b);
  ASSERT_EQ(backward, Negated(forward));
  // The direction from the earlier moment to the later one, whose counts must all be non-negative.
  const Counts positive = b < a ? backward : forward;
  ASSERT_TRUE(Replay(std::min(a, b), positive) == Wide{std::max(a, b)});
  for (int64_t v : positive) ASSERT_GE(v, 0);
  ASSERT_LT(positive[1], 12);
  // Days stay below 31: they are what remains after the whole months are taken, and that is less
  // than a month.
  ASSERT_LT(positive[2], 31);
  ASSERT_LT(positive[3], 24);
  ASSERT_LT(positive[4], 60);
  ASSERT_LT(positive[5], 60);
}

TEST(DateDifference, RandomPairsReplayAndAreAntisymmetric) {
  // A fixed seed, so a failing pair repeats on every run.
  std::mt19937_64 random(20240229);
  const auto from = static_cast<int64_t>(Date::SecondsOf(1904, 1, 1));
  // Adding 86399 makes the range end at the last second of 5000-12-31.
  const auto to = static_cast<int64_t>(Date::SecondsOf(5000, 12, 31)) + 86399;
  std::uniform_int_distribution<int64_t> anySecond(from, to);
  // Half the pairs lie within about two months, where borrows and clamps are common.
  std::uniform_int_distribution<int64_t> nearby(-62 * 86400, 62 * 86400);
  for (int i = 0; i < 200000; ++i) {
    const int64_t a = anySecond(random);
    // Even draws pair two independent seconds; odd draws put B within 62 days of A.
    ASSERT_NO_FATAL_FAILURE(ExpectReplayAndAntisymmetry(a, i % 2 == 0 ? anySecond(random) : a + nearby(random)));
  }
}

// Whole seconds anywhere in 64 bits, the ends included: nothing overflows.
TEST(DateDifference, PairsAtTheEndsOfTheRangeReplay) {
  std::mt19937_64 random(292277026596);
  std::uniform_int_distribution<int64_t> anySecond(INT64_MIN, INT64_MAX);
  std::uniform_int_distribution<int64_t> nearEnd(0, 400 * 86400);
  // Returns a second within 400 days of INT64_MAX when `last` is true, otherwise within 400 days
  // of INT64_MIN.
  const auto nearTheEnd = [&](bool last) { return last ? INT64_MAX - nearEnd(random) : INT64_MIN + nearEnd(random); };
  for (int i = 0; i < 20000; ++i) {
    // Alternates so that A falls near each end on every other draw.
    const bool last = i % 2 == 0;
    const int64_t a = nearTheEnd(last);
    // B anywhere, near the same end or near the other one.
    const int64_t b = i % 3 == 0 ? anySecond(random) : nearTheEnd(i % 3 == 1 ? last : !last);
    ASSERT_NO_FATAL_FAILURE(ExpectReplayAndAntisymmetry(a, b));
  }
  // The two extremes of int64_t, in both orders.
  ASSERT_NO_FATAL_FAILURE(ExpectReplayAndAntisymmetry(INT64_MIN, INT64_MAX));
  const Counts widest = CountsOf(DateDifference(Date(Date::kMinSeconds), Date(Date::kMaxSeconds)));
  // The same counts appear in the main window's calendar line when A and B are at the Date limits.
  EXPECT_EQ(widest, (Counts{584554049253, 10, 9, 6, 43, 12}));
}

}  // namespace
