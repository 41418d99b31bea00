// The yardstick of Appcast_bench: a plain pass over the same feeds, counting
// their tags' `<`, under the same names, so that compare.sh gives the reader's
// cost as a multiple of it:
//   benchmarks/compare.sh build/benchmarks/FeedReferencePass_bench build/benchmarks/Appcast_bench
#include <algorithm>

#include "FeedShapes.h"

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterFeedShapes([](const QByteArray& feed) {
                                             benchmark::DoNotOptimize(std::count(feed.begin(), feed.end(), '<'));
                                           }),
                                           true);
}  // namespace
