// The yardstick of DateDifference_bench: the same six counts over the same
// pairs, from a plain days-from-civil calendar written in this file, so that
// the compiler sees all of it. It registers under the calendar difference's own
// name, so that compare.sh matches the two:
//   benchmarks/compare.sh build/benchmarks/DateDifferenceReference_bench build/benchmarks/DateDifference_bench
// Before measuring, it checks that it counts exactly as DateDifference does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "DatePairs.h"
#include "calculator/DateDifference.h"

namespace {

// Days from 1 March of year 0 to 1 January 1904, the day the seconds count from.
constexpr int64_t kEpochShift = 695361;

struct Civil {
  int64_t year;
  unsigned month, day;
};

struct Counts {
  int64_t year, month, day, hour, minute, second;
  bool operator==(const Counts&) const = default;
};

int64_t FloorDiv(int64_t a, int64_t b) { return (a >= 0 ? a : a - (b - 1)) / b; }  // b > 0

int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
  year -= month <= 2;
  const int64_t era = FloorDiv(year, 400);
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - kEpochShift;
}

Civil CivilFromDays(int64_t days) {
  const int64_t z = days + kEpochShift;
  const int64_t era = FloorDiv(z, 146097);
  const auto dayOfEra = static_cast<unsigned>(z - era * 146097);
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned fromMarch = (5 * dayOfYear + 2) / 153;
  const unsigned month = fromMarch < 10 ? fromMarch + 3 : fromMarch - 9;
  return {yearOfEra + era * 400 + (month <= 2), month, dayOfYear - (153 * fromMarch + 2) / 5 + 1};
}

unsigned DaysInMonth(int64_t year, unsigned month) {
  static constexpr unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The counts from a to b, as DateDifference defines them.
Counts Difference(int64_t a, int64_t b) {
  const bool negative = b < a;
  const int64_t start = negative ? b : a, end = negative ? a : b;
  const int64_t startDay = FloorDiv(start, 86400), startTime = start - startDay * 86400;
  int64_t endDay = FloorDiv(end, 86400), endTime = end - endDay * 86400;
  if (endTime < startTime) {
    --endDay;
    endTime += 86400;
  }
  const Civil s = CivilFromDays(startDay), e = CivilFromDays(endDay);
  int64_t months = (e.year - s.year) * 12 + (int64_t{e.month} - s.month) - (e.day < s.day ? 1 : 0);
  const int64_t monthIndex = s.year * 12 + (s.month - 1) + months;
  const int64_t midYear = FloorDiv(monthIndex, 12);
  const auto midMonth = static_cast<unsigned>(monthIndex - midYear * 12) + 1;
  const unsigned lastDay = DaysInMonth(midYear, midMonth);
  const int64_t rest = endTime - startTime;
  Counts c{months / 12, months % 12,    endDay - DaysFromCivil(midYear, midMonth, s.day < lastDay ? s.day : lastDay),
           rest / 3600, rest / 60 % 60, rest % 60};
  if (negative) c = {-c.year, -c.month, -c.day, -c.hour, -c.minute, -c.second};
  return c;
}

int64_t WholeSeconds(const Date& d) { return static_cast<int64_t>(std::floor(d.TotalSeconds())); }

bool CountsAsDateDifference(const std::vector<std::pair<Date, Date>>& pairs) {
  for (const auto& [a, b] : pairs) {
    const DateDifference d(a, b);
    const Counts expected{d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second()};
    if (Difference(WholeSeconds(a), WholeSeconds(b)) != expected) return false;
  }
  return true;
}

void BM_DateDifference(benchmark::State& state) {
  const auto pairs = MakeDatePairs();
  if (!CountsAsDateDifference(pairs)) {
    state.SkipWithError("the reference counts differently from DateDifference");
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [a, b] = pairs[i++ & (kDatePairCount - 1)];
    Counts c = Difference(WholeSeconds(a), WholeSeconds(b));
    benchmark::DoNotOptimize(c);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["differences/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DateDifference);

}  // namespace
