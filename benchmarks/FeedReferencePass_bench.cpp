// The yardstick of Appcast_bench: a plain pass over the same feeds, counting
// their tags' `<`, and over the same items' versions, counting their digits,
// under the same names, so that compare.sh gives the reader's cost as a
// multiple of it:
//   benchmarks/compare.sh build/benchmarks/FeedReferencePass_bench build/benchmarks/Appcast_bench
#include <algorithm>

#include "FeedShapes.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    (RegisterFeedShapes(
         [](const QByteArray& feed) { benchmark::DoNotOptimize(std::count(feed.begin(), feed.end(), '<')); }),
     RegisterVersionShapes([](const Appcast& feed) {
       qsizetype digits = 0;
       for (const AppcastItem& item : feed.items) {
         digits += std::count_if(item.version.begin(), item.version.end(), [](QChar c) { return c.isDigit(); });
       }
       benchmark::DoNotOptimize(digits);
     }),
     true);
}  // namespace
