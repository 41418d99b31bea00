// The update feed's reader judging the costliest feeds of the largest size a
// fetch takes, each read or refused; FeedReferencePass_bench passes over the
// same bytes under the same names:
//   benchmarks/compare.sh build/benchmarks/FeedReferencePass_bench build/benchmarks/Appcast_bench
#include "FeedShapes.h"
#include "update/framework/Appcast.h"

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterFeedShapes([](const QByteArray& feed) {
                                             const AppcastFormat::Verdict verdict =
                                                 AppcastFormat::Judge(feed, QStringLiteral("1.0"));
                                             benchmark::DoNotOptimize(verdict.feed.has_value());
                                           }),
                                           true);
}  // namespace
