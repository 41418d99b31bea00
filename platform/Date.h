#pragma once
// Local wall-clock moments counted in seconds from 1 January 1904 00:00:00, in the
// proleptic Gregorian calendar, with no time-zone or daylight-saving arithmetic:
// every day has 86400 seconds. Years are numbered astronomically (year 0 is the
// year before year 1).
#include <cstdint>
#include <functional>
#include "platform/String.h"

class Date {
public:
  // The current local time in whole seconds (see SetClockForTesting).
  Date();
  explicit Date(double totalSeconds);
  // The month rolls into neighbouring years like SetMonth, the day is clamped to
  // the month like SetDay, and the time of day is counted as elapsed time from
  // midnight (hour 24 is midnight of the next day).
  Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  double TotalSeconds() const { return totalSeconds_; }
  void SetTotalSeconds(double seconds) { totalSeconds_ = seconds; }

  // Fields are derived by floor from TotalSeconds (-0.5 is 23:59:59 on the day
  // before the epoch). Setting Year, Month or Day keeps the other fields, the time
  // of day and the fraction of a second, and clamps a day the month lacks to the
  // month's last day (31 January plus one month is 28 or 29 February).
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // 1 = Sunday ... 7 = Saturday
  int DayOfYear() const;  // 1 = 1 January
  void SetYear(int year);
  void SetMonth(int month);  // months beyond 1..12 roll the year: 13 is January of the next year, 0 December of the previous
  void SetDay(int day);      // clamped to 1 .. the month's last day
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
  // 1 January 1904), for callers that need no Date object.
  static int64_t DaysFromCivil(int64_t year, int month, int day);
  static void CivilFromDays(int64_t days, int64_t& year, int& month, int& day);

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
  // elapsed seconds; keeps the current fraction of a second.
  void Assign(int64_t year, int64_t month, int day, int64_t hour, int64_t minute, int64_t second);

  double totalSeconds_ = 0;
};
