/*
 * Implements Date on a double count of seconds. Every field is read by splitting the floored count
 * into a day number and a time of day, and every setter splits, replaces one field and rebuilds
 * the count through Assign. Sums that can leave 64 bits are formed in 128 bits and saturated by
 * WholeInRange, then clamped again by InRange once the fraction of a second is added back. The
 * current time comes from a replaceable clock, and dates are written in the system locale where
 * QDate can hold them.
 */
#include "platform/Date.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "platform/NumberText.h"

namespace {

using CalendarArithmetic::FloorDiv;
using CalendarArithmetic::FloorMod;
using CalendarArithmetic::kYearBound;

// The last whole second a Date holds, as an integer.
constexpr int64_t kMaxWhole = static_cast<int64_t>(Date::kMaxSeconds);

// Sums of whole seconds are formed in 128 bits and then saturated.
using WideSeconds = __int128;

std::function<double()>& Clock() {
  // Empty until SetClockForTesting stores a function; until then, Date() falls back on
  // SystemClock.
  static std::function<double()> clock;
  return clock;
}

double SystemClock() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate day = now.date();
  const QTime time = now.time();
  // Built from local calendar fields only, so milliseconds are dropped and no time zone enters the
  // count.
  return Date::SecondsOf(day.year(), day.month(), day.day()) + time.hour() * 3600.0 + time.minute() * 60.0 +
         time.second();
}

// A count outside the range is the nearer end; NaN is the epoch.
double InRange(double seconds) {
  if (std::isnan(seconds)) return 0.0;
  return std::clamp(seconds, Date::kMinSeconds, Date::kMaxSeconds);
}

double WholeInRange(WideSeconds whole) {
  if (whole > kMaxWhole) return Date::kMaxSeconds;
  // INT64_MIN is exactly kMinSeconds, so only the upper end needs the narrower bound kMaxWhole:
  // 2^63 - 1, which lies above kMaxSeconds, becomes kMaxSeconds.
  if (whole < INT64_MIN) return Date::kMinSeconds;
  return static_cast<double>(static_cast<int64_t>(whole));
}

}  // namespace

double Date::SecondsOf(int64_t year, int month, int day) {
  return static_cast<double>(DaysFromCivil(year, month, day)) * kSecondsPerDay;
}

// Day 0 gives (0 + 5) % 7 + 1 = 6, Friday; day -1 gives FloorMod 6, then (6 + 5) % 7 + 1 = 5,
// Thursday.
int Date::DayOfWeekOf(int64_t days) { return static_cast<int>((FloorMod(days, 7) + 5) % 7) + 1; }  // day 0 is a Friday

void Date::SetClockForTesting(std::function<double()> clock) { Clock() = std::move(clock); }

Date::Date() {
  const auto& clock = Clock();
  // Floored, so a Date made now has no fraction of a second.
  totalSeconds_ = InRange(std::floor(clock ? clock() : SystemClock()));
}

Date::Date(double totalSeconds) : totalSeconds_(InRange(totalSeconds)) {}

Date::Date(int64_t year, int month, int day, int hour, int minute, int second) {
  Assign(year, month, day, hour, minute, second);
}

void Date::SetTotalSeconds(double seconds) { totalSeconds_ = InRange(seconds); }

double Date::Fraction() const { return totalSeconds_ - std::floor(totalSeconds_); }

void Date::AddSeconds(int64_t seconds) {
  const WideSeconds whole = ToInt64(std::floor(totalSeconds_));
  // 128 bits hold the sum of any two 64-bit counts; adding the fraction back can pass kMaxSeconds,
  // hence the second clamp.
  totalSeconds_ = InRange(WholeInRange(whole + seconds) + Fraction());
}

Date::Fields Date::Split() const {
  const int64_t whole = ToInt64(std::floor(totalSeconds_));
  // Floor division keeps the time of day in 0..86399 for moments before the epoch: whole -1 gives
  // day -1 and 86399 seconds, 23:59:59 on 31 December 1903.
  const int64_t days = FloorDiv(whole, kSecondsPerDay);
  const int64_t timeOfDay = FloorMod(whole, kSecondsPerDay);
  Fields f{};
  CivilFromDays(days, f.year, f.month, f.day);
  f.hour = static_cast<int>(timeOfDay / 3600);
  f.minute = static_cast<int>(timeOfDay / 60 % 60);
  f.second = static_cast<int>(timeOfDay % 60);
  return f;
}

void Date::Assign(int64_t year, int64_t month, int day, int64_t hour, int64_t minute, int64_t second) {
  // The year is clamped before the month's carry, and the carry is worked in 64 bits, so any int
  // month rolls without overflow: month 14 of 1904 is February 1905, and month 0 is December 1903.
  year = std::clamp(year, -kYearBound, kYearBound) + FloorDiv(month - 1, 12);
  const int m = static_cast<int>(FloorMod(month - 1, 12)) + 1;
  // m is 1..12 here, so the upper bound is 28 to 31: day 31 in February 1905 becomes 28.
  const int d = std::clamp(day, 1, DaysInMonth(year, m));
  const WideSeconds whole =
      WideSeconds{DaysFromCivil(year, m, d)} * kSecondsPerDay + hour * 3600 + minute * 60 + second;
  // In the constructor the fraction is 0, since totalSeconds_ starts at 0.
  totalSeconds_ = InRange(WholeInRange(whole) + Fraction());
}

int64_t Date::Year() const { return Split().year; }
int Date::Month() const { return Split().month; }
int Date::Day() const { return Split().day; }
int Date::Hour() const { return Split().hour; }
int Date::Minute() const { return Split().minute; }
int Date::Second() const { return Split().second; }

int Date::DayOfWeek() const { return DayOfWeekOf(FloorDiv(ToInt64(std::floor(totalSeconds_)), kSecondsPerDay)); }

int Date::DayOfYear() const {
  const Fields f = Split();
  // The day count of 1 January is subtracted; 1 March 1904, a leap year, is 31 + 29 days later, so
  // it is day 61.
  return static_cast<int>(DaysFromCivil(f.year, f.month, f.day) - DaysFromCivil(f.year, 1, 1)) + 1;
}

void Date::SetYear(int64_t year) {
  // Split floors away the fraction and Assign adds it back, so only the chosen field changes.
  const Fields f = Split();
  Assign(year, f.month, f.day, f.hour, f.minute, f.second);
}

void Date::SetMonth(int month) {
  const Fields f = Split();
  Assign(f.year, month, f.day, f.hour, f.minute, f.second);
}

void Date::SetDay(int day) {
  const Fields f = Split();
  Assign(f.year, f.month, day, f.hour, f.minute, f.second);
}

void Date::SetHour(int hour) {
  const Fields f = Split();
  Assign(f.year, f.month, f.day, hour, f.minute, f.second);
}

void Date::SetMinute(int minute) {
  const Fields f = Split();
  Assign(f.year, f.month, f.day, f.hour, minute, f.second);
}

void Date::SetSecond(int second) {
  const Fields f = Split();
  Assign(f.year, f.month, f.day, f.hour, f.minute, second);
}

String Date::LongTime() const {
  const Fields f = Split();
  return QString::asprintf("%02d:%02d:%02d", f.hour, f.minute, f.second);
}

String Date::ShortTime() const {
  const Fields f = Split();
  return QString::asprintf("%02d:%02d", f.hour, f.minute);
}

namespace {

// QDate knows no year 0 and nothing before it in our numbering: such days, out
// of the program's reach, are written as year-month-day.
String LocaleDate(int64_t year, int month, int day, QLocale::FormatType format) {
  // Year -5, month 3, day 7 is written -5-03-07, and year 0 as 0-01-01; years from 1 to INT_MAX go
  // through QDate and the locale.
  if (year >= 1 && year <= INT_MAX) {
    return QLocale::system().toString(QDate(static_cast<int>(year), month, day), format);
  }
  return QString::asprintf("%lld-%02d-%02d", static_cast<long long>(year), month, day);
}

}  // namespace

String Date::LongDate() const {
  const Fields f = Split();
  return LocaleDate(f.year, f.month, f.day, QLocale::LongFormat);
}

String Date::ShortDate() const {
  const Fields f = Split();
  return LocaleDate(f.year, f.month, f.day, QLocale::ShortFormat);
}
