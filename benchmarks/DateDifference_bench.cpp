// Calendar differences per second, over pairs of dates spread from 1904 to 5000
// (both orders, so half the differences are negative).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "calculator/DateDifference.h"
#include "platform/Date.h"

namespace {

std::vector<std::pair<Date, Date>> MakePairs() {
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> seconds(Date::SecondsOf(1904, 1, 1), Date::SecondsOf(5001, 1, 1));
  std::vector<std::pair<Date, Date>> pairs;
  pairs.reserve(4096);
  for (int i = 0; i < 4096; ++i) pairs.emplace_back(Date(seconds(random)), Date(seconds(random)));
  return pairs;
}

void BM_DateDifference(benchmark::State& state) {
  const auto pairs = MakePairs();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [a, b] = pairs[i++ & 4095];
    DateDifference d(a, b);
    benchmark::DoNotOptimize(d);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["differences/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DateDifference);

}  // namespace
