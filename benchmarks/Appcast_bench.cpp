// The update feed's reader judging the costliest feeds of the largest size a
// fetch takes, each read or refused, and the search for the newest item in
// the costliest feeds for it; FeedReferencePass_bench passes over the same
// bytes and versions under the same names:
//   benchmarks/compare.sh build/benchmarks/FeedReferencePass_bench build/benchmarks/Appcast_bench
// Besides, a real feed read as declared XML 1.0 and 1.3.
#include "FeedShapes.h"
#include "update/framework/Appcast.h"
#include "update/framework/UpdateTexts.h"

namespace {
// A feed as a generator writes it for a year of weekly releases: a channel's
// texts, then 52 items, each with notes in CDATA and a signed enclosure.
QByteArray RealFeed(const QByteArray& xmlVersion) {
  QByteArray feed = "<?xml version=\"" + xmlVersion +
                    "\" encoding=\"UTF-8\"?>\n"
                    "<rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\" version=\"2.0\">\n"
                    "<channel>\n<title>Orvalis Changelog</title>\n<link>https://orvalis.example/appcast.xml</link>\n"
                    "<language>en</language>\n";
  for (int week = 52; week > 0; --week) {
    const QByteArray version = "1." + QByteArray::number(week / 10) + "." + QByteArray::number(week % 10);
    feed += "<item>\n<title>Version " + version +
            "</title>\n"
            "<description><![CDATA[<h2>What is new</h2><ul><li>Week numbers in the picker</li>"
            "<li>The difference in <em>working days</em></li><li>Fixes after midnight</li></ul>]]></description>\n"
            "<pubDate>Mon, 14 Dec 2026 10:00:00 +0000</pubDate>\n"
            "<enclosure url=\"https://orvalis.example/download/Orvalis-" +
            version + ".tar.gz\" sparkle:version=\"" + version +
            "\" length=\"5242880\" type=\"application/octet-stream\" sparkle:edSignature=\"" + QByteArray(88, 'S') +
            "\"/>\n</item>\n";
  }
  return feed + "</channel>\n</rss>\n";
}

// The real feed read, as its XML 1.0 twin is: the same verdict, at the same cost.
void RegisterRealFeeds() {
  for (const char* xmlVersion : {"1.0", "1.3"}) {
    benchmark::RegisterBenchmark((std::string("RealFeed/Xml") + xmlVersion).c_str(),
                                 [feed = RealFeed(xmlVersion)](benchmark::State& state) {
                                   for (auto _ : state) {
                                     const AppcastFormat::Verdict verdict =
                                         AppcastFormat::Judge(feed, QStringLiteral("1.0"), UpdateLanguage::For({"en"}));
                                     if (!verdict.update) state.SkipWithError("the real feed gives no update");
                                   }
                                   state.SetBytesProcessed(state.iterations() * feed.size());
                                 });
  }
}

[[maybe_unused]] const bool kRegistered =
    (RegisterFeedShapes([](const QByteArray& feed) {
       const AppcastFormat::Verdict verdict =
           AppcastFormat::Judge(feed, QStringLiteral("1.0"), UpdateLanguage::For({"en"}));
       benchmark::DoNotOptimize(verdict.feed.has_value());
     }),
     RegisterVersionShapes([](const Appcast& feed) { benchmark::DoNotOptimize(AppcastFormat::Newest(feed)); }),
     RegisterRealFeeds(), true);
}  // namespace
