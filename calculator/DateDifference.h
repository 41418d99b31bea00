#pragma once
// The calendar difference of two dates: years, months, days, hours, minutes and
// seconds from date A to date B, on the whole seconds of the two wall-clock
// moments.
//
// From the earlier date S to the later date E:
// - when E's time of day is earlier than S's, E's date counts one day earlier and
//   the hours take the borrowed day;
// - months are counted between the month of S and that of E, one fewer when E's
//   day of the month is smaller than S's (31 January to 28 February is 0 months
//   and 28 days, 31 January to 1 March 1 month and 1 day);
// - days run from S plus those months, its day clamped to the month's length, to
//   E's date; hours, minutes and seconds are the rest of the span.
// So S plus the years and months, then the days, hours, minutes and seconds,
// gives E exactly. When B is earlier than A, every count is that from B to A,
// negated: the six counts always carry the same sign.
#include <cstdint>

class Date;

class DateDifference {
public:
  DateDifference() = default;  // all counts 0
  DateDifference(const Date& a, const Date& b);
  // The same on whole seconds from the epoch.
  static DateDifference BetweenSeconds(int64_t a, int64_t b);

  int64_t Year() const { return year_; }
  int64_t Month() const { return month_; }
  int64_t Day() const { return day_; }
  int64_t Hour() const { return hour_; }
  int64_t Minute() const { return minute_; }
  int64_t Second() const { return second_; }

private:
  int64_t year_ = 0, month_ = 0, day_ = 0, hour_ = 0, minute_ = 0, second_ = 0;
};
