#include "calculator/DateDifference.h"

#include <cmath>

#include "platform/Date.h"

namespace {

using CalendarArithmetic::FloorDiv;
using CalendarArithmetic::FloorMod;

// A Date holds no NaN and no count beyond a signed 64-bit integer, so its whole
// seconds convert as they are.
int64_t WholeSeconds(const Date& d) { return static_cast<int64_t>(std::floor(d.TotalSeconds())); }

}  // namespace

DateDifference::DateDifference(const Date& a, const Date& b) {
  *this = BetweenSeconds(WholeSeconds(a), WholeSeconds(b));
}

DateDifference DateDifference::BetweenSeconds(int64_t a, int64_t b) {
  const bool negative = b < a;
  const int64_t start = negative ? b : a;
  const int64_t end = negative ? a : b;

  const int64_t startDay = FloorDiv(start, kSecondsPerDay);
  const int64_t startTime = FloorMod(start, kSecondsPerDay);
  int64_t endDay = FloorDiv(end, kSecondsPerDay);
  int64_t endTime = FloorMod(end, kSecondsPerDay);
  if (endTime < startTime) {  // borrow a day for the time of day
    --endDay;
    endTime += kSecondsPerDay;
  }

  int64_t startYear, endYear;
  int startMonth, startDate, endMonth, endDate;
  Date::CivilFromDays(startDay, startYear, startMonth, startDate);
  Date::CivilFromDays(endDay, endYear, endMonth, endDate);

  int64_t months = (endYear * 12 + endMonth) - (startYear * 12 + startMonth);
  if (endDate < startDate) --months;

  // The start moved on by those months, its day clamped to the month's length.
  const int64_t monthIndex = startYear * 12 + (startMonth - 1) + months;
  const int64_t midYear = FloorDiv(monthIndex, 12);
  const int midMonth = static_cast<int>(monthIndex - midYear * 12) + 1;
  const int lastDay = Date::DaysInMonth(midYear, midMonth);
  const int midDate = startDate < lastDay ? startDate : lastDay;

  DateDifference d;
  d.year_ = months / 12;
  d.month_ = months % 12;
  d.day_ = endDay - Date::DaysFromCivil(midYear, midMonth, midDate);
  const int64_t rest = endTime - startTime;
  d.hour_ = rest / 3600;
  d.minute_ = rest / 60 % 60;
  d.second_ = rest % 60;
  if (negative) {
    d.year_ = -d.year_;
    d.month_ = -d.month_;
    d.day_ = -d.day_;
    d.hour_ = -d.hour_;
    d.minute_ = -d.minute_;
    d.second_ = -d.second_;
  }
  return d;
}
