#pragma once
// Local wall-clock moments counted in seconds from 1 January 1904 00:00:00, in the
// proleptic Gregorian calendar, with no time-zone or daylight-saving arithmetic.
#include <cstdint>
#include <functional>
#include "platform/String.h"

class Date {
public:
  // The current local time in whole seconds (see SetClockForTesting).
  Date();
  explicit Date(double totalSeconds);
  Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  double TotalSeconds() const { return totalSeconds_; }
  void SetTotalSeconds(double seconds) { totalSeconds_ = seconds; }

  // Fields are derived by floor from TotalSeconds. Setting Year, Month or Day keeps
  // the other fields and clamps a day the month lacks to the month's last day.
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // 1 = Sunday ... 7 = Saturday
  int DayOfYear() const;
  void SetYear(int year);
  void SetMonth(int month);  // months beyond 1..12 roll the year
  void SetDay(int day);      // days beyond the month roll over into the next months
  void SetHour(int hour);
  void SetMinute(int minute);
  void SetSecond(int second);

  String LongTime() const;   // "HH:MM:SS", 24-hour clock
  String ShortTime() const;  // "HH:MM"
  String LongDate() const;   // system locale, no time zone
  String ShortDate() const;  // system locale, no time zone

  static bool IsLeapYear(int64_t year);
  static int DaysInMonth(int64_t year, int month);
  // Seconds from the epoch to the midnight starting the given day.
  static double SecondsOf(int64_t year, int month, int day);

  // Replaces the clock read by Date() (seconds since the epoch); an empty
  // function restores the system clock.
  static void SetClockForTesting(std::function<double()> clock);

private:
  struct Fields {
    int64_t year;
    int month, day, hour, minute, second;
  };
  Fields Split() const;
  void Assign(int64_t year, int month, int day, int hour, int minute, int second);

  double totalSeconds_ = 0;
};
