#pragma once
// The update feeds both feed benchmarks read: the shapes that cost an XML
// reader most, each as large as the largest feed a fetch takes, and one
// benchmark per shape under the same name in both programs, so that compare.sh
// sets the reader beside a plain pass over the same bytes.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <functional>

#include "update/framework/FrameworkUpdater.h"

// `head`, then `part` as often as it fits in the largest feed, then `tail`.
inline QByteArray FilledFeed(const QByteArray& head, const QByteArray& part, const QByteArray& tail) {
  const qsizetype room = FrameworkUpdater::kMaxFeedBytes - head.size() - tail.size();
  return head + part.repeated(room / part.size()) + tail;
}

inline QByteArray NumberedAttributes(int count) {
  QByteArray attributes;
  for (int i = 0; i < count; ++i) attributes += " a" + QByteArray::number(i) + "=\"\"";
  return attributes;
}

inline QByteArray AttributeDefaults(int count) {
  QByteArray declarations;
  for (int i = 0; i < count; ++i) declarations += "<!ATTLIST x a" + QByteArray::number(i) + " CDATA 'v'>";
  return declarations;
}

// As long as a version gets: half the largest feed, the rest being items
// that are each compared with it.
constexpr qsizetype kLongRun = FrameworkUpdater::kMaxFeedBytes / 2;

// Registers `measure` once per shape; it reads the feed once per iteration.
inline void RegisterFeedShapes(const std::function<void(const QByteArray&)>& measure) {
  const std::pair<const char*, QByteArray> shapes[] = {
      {"OneTagManyAttributes", FilledFeed("<rss><item", " a=\"\"", "/></rss>")},
      {"DocumentTypeDefaults", FilledFeed("<!DOCTYPE rss [" + AttributeDefaults(6000) + "]><rss>", "<x/>", "</rss>")},
      {"TagsAtTheAttributeLimit", FilledFeed("<rss>", "<x" + NumberedAttributes(64) + "/>", "</rss>")},
      {"SmallElements", FilledFeed("<rss><channel>", "<item><x/></item>", "</channel></rss>")},
      {"HighestReadFirst", FilledFeed("<rss><item><version>1" + QByteArray(kLongRun, 'z') + "</version></item>",
                                      "<item><version>1a</version></item>", "</rss>")},
      {"LongCDataNotes", FilledFeed("<rss><item><description><![CDATA[", "<p>a</p>", "]]></description></item></rss>")},
  };
  for (const auto& [name, feed] : shapes) {
    benchmark::RegisterBenchmark(name, [measure, feed = feed](benchmark::State& state) {
      for (auto _ : state) measure(feed);
      state.SetBytesProcessed(state.iterations() * feed.size());
    });
  }
}
