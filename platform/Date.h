#pragma once
// Local wall-clock moments counted in seconds from 1 January 1904 00:00:00, in the
// proleptic Gregorian calendar, with no time-zone or daylight-saving arithmetic:
// every day has kSecondsPerDay seconds. Years are numbered astronomically (year 0 is the
// year before year 1).
//
// A Date holds the moments of a signed 64-bit count of seconds, as far as a
// double reaches: every field is exact for every whole second in that range
// (some 292 billion years either side of the epoch). Arithmetic that would leave
// it saturates at its ends, and a count outside it is taken as the nearer end.
#include <algorithm>
#include <cstdint>
#include <functional>
#include "platform/String.h"

constexpr int64_t kSecondsPerDay = 86400;

class Date {
public:
  // The first and the last moment a Date holds: -2^63 seconds, and the largest
  // double below 2^63.
  static constexpr double kMinSeconds = -9223372036854775808.0;
  static constexpr double kMaxSeconds = 9223372036854774784.0;

  // The current local time in whole seconds (see SetClockForTesting).
  Date();
  // Clamped to kMinSeconds .. kMaxSeconds; NaN is the epoch.
  explicit Date(double totalSeconds);
  // The month rolls into neighbouring years like SetMonth, the day is clamped to
  // the month like SetDay, and the time of day is counted as elapsed time from
  // midnight (hour 24 is midnight of the next day).
  Date(int64_t year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  double TotalSeconds() const { return totalSeconds_; }
  void SetTotalSeconds(double seconds);  // clamped like the constructor
  // Moves the moment by whole seconds, saturating at the ends of the range; the
  // fraction of a second stays.
  void AddSeconds(int64_t seconds);

  // Fields are derived by floor from TotalSeconds (-0.5 is 23:59:59 on the day
  // before the epoch). Setting Year, Month or Day keeps the other fields, the time
  // of day and the fraction of a second, and clamps a day the month lacks to the
  // month's last day (31 January plus one month is 28 or 29 February).
  int64_t Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // 1 = Sunday ... 7 = Saturday
  int DayOfYear() const;  // 1 = 1 January
  void SetYear(int64_t year);
  void SetMonth(
      int month);  // months beyond 1..12 roll the year: 13 is January of the next year, 0 December of the previous
  void SetDay(int day);  // clamped to 1 .. the month's last day
  // The time of day is rebuilt from the fields as elapsed time from midnight, so a
  // value out of its range carries into the neighbouring field (hour 24 is
  // midnight of the next day, second -1 the last second of the previous minute).
  void SetHour(int hour);
  void SetMinute(int minute);
  void SetSecond(int second);

  String LongTime() const;   // "HH:MM:SS", 24-hour clock
  String ShortTime() const;  // "HH:MM"
  String LongDate() const;   // system locale, no time zone
  String ShortDate() const;  // system locale, no time zone

  static bool IsLeapYear(int64_t year);
  // 28 to 31; 0 for a month outside 1..12.
  static int DaysInMonth(int64_t year, int month);
  // Seconds from the epoch to the midnight starting the given day (month 1..12,
  // day from 1; a day beyond the month counts on into the next days).
  static double SecondsOf(int64_t year, int month, int day);

  // Pure integer calendar arithmetic on days counted from the epoch (day 0 is
  // 1 January 1904), for callers that need no Date object. Both saturate far
  // beyond the days a Date holds (years beyond 2^50 count as 2^50, days beyond
  // 2^58 as 2^58), so no input overflows.
  static int64_t DaysFromCivil(int64_t year, int month, int day);
  static void CivilFromDays(int64_t days, int64_t& year, int& month, int& day);
  // 1 = Sunday ... 7 = Saturday of a day counted from the epoch.
  static int DayOfWeekOf(int64_t days);

  // Replaces the clock read by Date() (seconds since the epoch); an empty
  // function restores the system clock.
  static void SetClockForTesting(std::function<double()> clock);

private:
  struct Fields {
    int64_t year;
    int month, day, hour, minute, second;
  };
  Fields Split() const;
  // Sets the moment from fields: month rolled, day clamped, time of day as
  // elapsed seconds, the result saturated to the range; keeps the current
  // fraction of a second.
  void Assign(int64_t year, int64_t month, int day, int64_t hour, int64_t minute, int64_t second);
  double Fraction() const;

  double totalSeconds_ = 0;
};

// The calendar arithmetic is defined here, where callers see it whole: the
// calendar difference runs it for every keystroke and is as fast as the
// compiler can make it only when it can inline it.
namespace CalendarArithmetic {

// Days from 1 March of year 0 (the start of the calendar's 400-year cycles, as
// counted below) to 1 January 1904.
inline constexpr int64_t kEpochShift = 695361;
// Far beyond the days a Date holds; within them every step of the calendar
// arithmetic fits in 64 bits.
inline constexpr int64_t kYearBound = int64_t{1} << 50;
inline constexpr int64_t kDayBound = int64_t{1} << 58;  // within the years of kYearBound

constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// From the remainder, so that no product leaves 64 bits at the ends of the range.
constexpr int64_t FloorMod(int64_t a, int64_t b) {
  const int64_t r = a % b;
  return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}

}  // namespace CalendarArithmetic

// Calendar arithmetic counts years from March, so that the leap day ends the year
// and a 400-year cycle has exactly 146097 days.
inline int64_t Date::DaysFromCivil(int64_t year, int month, int day) {
  using namespace CalendarArithmetic;
  year = std::clamp(year, -kYearBound, kYearBound);
  if (month < 1 || month > 12) {
    year += FloorDiv(int64_t{month} - 1, 12);
    month = static_cast<int>(FloorMod(int64_t{month} - 1, 12)) + 1;
  }
  if (month <= 2) --year;
  const int64_t era = FloorDiv(year, 400);
  const auto yearOfEra = static_cast<uint32_t>(year - era * 400);  // 0..399
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + int64_t{day} - 1;
  const int64_t dayOfEra = int64_t{yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100} + dayOfYear;
  return era * 146097 + dayOfEra - kEpochShift;
}

inline void Date::CivilFromDays(int64_t days, int64_t& year, int& month, int& day) {
  using namespace CalendarArithmetic;
  const int64_t z = std::clamp(days, -kDayBound, kDayBound) + kEpochShift;
  const int64_t era = FloorDiv(z, 146097);
  // Within an era the counts are small: 32-bit arithmetic is cheaper.
  const auto dayOfEra = static_cast<uint32_t>(z - era * 146097);                                         // 0..146096
  const uint32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
  const uint32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);             // 0..365
  const uint32_t mp = (5 * dayOfYear + 2) / 153;  // 0..11 from March
  day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = int64_t{yearOfEra} + era * 400 + (month <= 2 ? 1 : 0);
}

inline bool Date::IsLeapYear(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

inline int Date::DaysInMonth(int64_t year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}
