#pragma once
// The update feeds both feed benchmarks read: the shapes that cost an XML
// reader most, each as large as the largest feed a fetch takes, and one
// benchmark per shape under the same name in both programs, so that compare.sh
// sets the reader beside a plain pass over the same bytes.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "update/framework/Appcast.h"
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
      // 61,000 items of one element each.
      {"SmallElements", FilledFeed("<rss><channel>", "<item><x/></item>", "</channel></rss>")},
      // One release, then 150,000 items of nothing.
      {"EmptyItems", FilledFeed("<rss><channel><item><enclosure url=\"https://orvalis.example/a.zip\" version=\"1.0\"/>"
                                "</item>",
                                "<item/>", "</channel></rss>")},
      // Each item is long enough that as many as a feed may hold fill the
      // other half, all compared with the first.
      {"HighestReadFirst",
       FilledFeed("<rss><item><version>1" + QByteArray(kLongRun, 'z') + "</version></item>",
                  "<item><title>" + QByteArray(40, 't') + "</title><version>1a</version></item>", "</rss>")},
      {"LongCDataNotes", FilledFeed("<rss><item><description><![CDATA[", "<p>a</p>", "]]></description></item></rss>")},
      {"OneLongUnclosedTag", FilledFeed("<rss a=\"", "x", "")},
  };
  for (const auto& [name, feed] : shapes) {
    benchmark::RegisterBenchmark(name, [measure, feed = feed](benchmark::State& state) {
      for (auto _ : state) measure(feed);
      state.SetBytesProcessed(state.iterations() * feed.size());
    });
  }
}

// Feeds as read, of 30,000 items: the first holds the highest version, a long
// one, each other item a short one, so that finding the newest compares every
// item with the first.
inline Appcast HighestFirst(const QString& first, const QString& other) {
  Appcast feed;
  feed.items.resize(30000);
  feed.items[0].version = first;
  for (std::size_t i = 1; i < feed.items.size(); ++i) feed.items[i].version = other;
  return feed;
}

// Registers `measure` once per shape of the newest item's search, under the
// name "Newest/" and the shape's; it looks over the feed once per iteration.
inline void RegisterVersionShapes(const std::function<void(const Appcast&)>& measure) {
  const qsizetype kLong = 600000;
  const std::pair<const char*, Appcast> shapes[] = {
      {"ManyFields", HighestFirst("1" + QString(".0").repeated(kLong / 2), "1")},
      {"FieldsThenLetters", HighestFirst("1" + QString(".0").repeated(kLong / 2) + "b", "1")},
      {"LeadingZeros", HighestFirst(QString("0").repeated(kLong) + "2", "1")},
      {"LongLetters", HighestFirst("1" + QString("z").repeated(kLong), "1a")},
      {"LongSeparator", HighestFirst("1" + QString(".").repeated(kLong) + "9", "1.2")},
      {"LeadingSpaces", HighestFirst(QString(" ").repeated(kLong) + "2", "1")},
      {"ManyLetterRuns", HighestFirst("1.0" + QString("-beta").repeated(kLong / 5), "1")},
      {"ManyParts", HighestFirst("1" + QString("a1").repeated(kLong / 2), "1")},
  };
  for (const auto& [name, feed] : shapes) {
    benchmark::RegisterBenchmark((std::string("Newest/") + name).c_str(),
                                 [measure, feed = feed](benchmark::State& state) {
                                   for (auto _ : state) measure(feed);
                                 });
  }
}
