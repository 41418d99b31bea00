// Calendar differences per second over the pairs of DatePairs.h. Its twin,
// DateDifferenceReference_bench, measures a plain days-from-civil reference
// under the same name, so that compare.sh sets the two side by side:
//   benchmarks/compare.sh build/benchmarks/DateDifferenceReference_bench build/benchmarks/DateDifference_bench
#include <benchmark/benchmark.h>

#include "DatePairs.h"
#include "calculator/DateDifference.h"

namespace {

void BM_DateDifference(benchmark::State& state) {
  const auto pairs = MakeDatePairs();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [a, b] = pairs[i++ & (kDatePairCount - 1)];
    DateDifference d(a, b);
    benchmark::DoNotOptimize(d);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["differences/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DateDifference);

}  // namespace
