// The update feed's reader judging the costliest feeds of the largest size a
// fetch takes, each read or refused, and the search for the newest item in
// the costliest feeds for it; FeedReferencePass_bench passes over the same
// bytes and versions under the same names:
//   benchmarks/compare.sh build/benchmarks/FeedReferencePass_bench build/benchmarks/Appcast_bench
#include "FeedShapes.h"
#include "update/framework/Appcast.h"
#include "update/framework/UpdateTexts.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    (RegisterFeedShapes([](const QByteArray& feed) {
       const AppcastFormat::Verdict verdict =
           AppcastFormat::Judge(feed, QStringLiteral("1.0"), UpdateLanguage::For({"en"}));
       benchmark::DoNotOptimize(verdict.feed.has_value());
     }),
     RegisterVersionShapes([](const Appcast& feed) { benchmark::DoNotOptimize(AppcastFormat::Newest(feed)); }), true);
}  // namespace
