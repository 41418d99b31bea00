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
