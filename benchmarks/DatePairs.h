#pragma once
// The pairs of moments both calendar-difference benchmarks measure: whole and
// fractional seconds spread from 1904 to 5000, in both orders (so half the
// differences are negative), the same pairs at every run.
#include <random>
#include <utility>
#include <vector>

#include "platform/Date.h"

constexpr std::size_t kDatePairCount = 4096;  // a power of two: the loops wrap with a mask

inline std::vector<std::pair<Date, Date>> MakeDatePairs() {
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> seconds(Date::SecondsOf(1904, 1, 1), Date::SecondsOf(5001, 1, 1));
  std::vector<std::pair<Date, Date>> pairs;
  pairs.reserve(kDatePairCount);
  for (std::size_t i = 0; i < kDatePairCount; ++i) pairs.emplace_back(Date(seconds(random)), Date(seconds(random)));
  return pairs;
}
