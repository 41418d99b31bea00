// The look over a feed before the XML reader: what it lets through (every
// shape a real feed writes) and what it refuses, at the edges of its limits
// and before the reader says anything, and the costliest feeds of the
// largest size a fetch takes, each read or refused (what each costs is
// measured by the feed benchmarks).
#include <gtest/gtest.h>

#include "update/framework/Appcast.h"
#include "update/framework/FeedPrescan.h"
#include "update/framework/FrameworkUpdater.h"
#include "update/framework/UpdateTexts.h"

namespace {
QString Repeated(const QString& part, qsizetype times) { return part.repeated(times); }

const UpdateTexts& English() { return UpdateLanguage::For({"en"}); }

// `count` attributes with distinct names, as a tag would carry them.
QString Attributes(int count) {
  QString attributes;
  for (int i = 0; i < count; ++i) attributes += QStringLiteral(" a%1=\"\"").arg(i);
  return attributes;
}

struct Shape {
  const char* name;
  QString text;
};

const Shape kPassed[] = {
    {"PlainFeed", "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><item/></channel></rss>"},
    {"DocumentTypeWithoutDeclarations", "<!DOCTYPE rss PUBLIC \"-//x//a[b]>\" 'rss.dtd'><rss/>"},
    {"TagsInAComment", "<rss><!-- <x" + Attributes(100) + "> <!DOCTYPE x [ ]> --></rss>"},
    {"TagsInCData", "<rss><description><![CDATA[<p" + Attributes(100) + "> ]] > ]]></description></rss>"},
    {"TagsInAnInstruction", "<?style href=\"a>b\" <x" + Attributes(100) + ">?><rss/>"},
    {"QuotedGreaterThanAndEquals",
     "<rss><enclosure url=\"https://a.example/?x=1&amp;y=>\" t='\">=\"'" + Attributes(62) + "/></rss>"},
    {"AsManyAttributesAsAllowed", "<rss" + Attributes(64) + "/>"},
    {"AsLongATagAsAllowed", "<rss a=\"" + Repeated("x", FeedPrescan::kMaxTagLength - 11) + "\"/>"},
    {"LongEndTagsAndText", "<rss>" + Repeated("=", 200000) + "</rss " + Repeated(" ", 200000) + ">"},
    {"Unclosed", "<rss><!-- never closed"},
};

class Passed : public ::testing::TestWithParam<Shape> {};

TEST_P(Passed, IsLeftToTheReader) { EXPECT_EQ(FeedPrescan::Refusal(GetParam().text, English()), QString()); }

INSTANTIATE_TEST_SUITE_P(Shapes, Passed, ::testing::ValuesIn(kPassed),
                         [](const auto& row) { return std::string(row.param.name); });

struct RefusedShape {
  const char* name;
  QString text;
  const char* refusal;
};

const RefusedShape kRefused[] = {
    {"InternalSubset", "<!DOCTYPE rss [ ]><rss/>",
     "line 1: the document type declares definitions of its own, which no feed needs"},
    {"InternalSubsetAfterIdentifiers", "<?xml version=\"1.0\"?>\n<!DOCTYPE rss SYSTEM 'a>' [<!ATTLIST x y 'z'>]><rss/>",
     "line 2: the document type declares definitions of its own, which no feed needs"},
    {"OneAttributeTooMany", "<rss>\n<!-- a -->\n<item" + Attributes(65) + "/></rss>",
     "line 3: a tag has more than 64 attributes"},
    {"TooLongATag", "<rss a=\"" + Repeated("x", FeedPrescan::kMaxTagLength) + "\"/>",
     "line 1: a tag is longer than 65536 characters"},
    {"UnclosedQuote", "<rss a=\"" + Repeated("x>", FeedPrescan::kMaxTagLength), "line 1: a tag is longer"},
    {"AfterAComment", "<!-- <x> -->\n<rss" + Attributes(65) + ">", "line 2: a tag has more than"},
};

class Refused : public ::testing::TestWithParam<RefusedShape> {};

TEST_P(Refused, SaysWhyAndWhere) {
  EXPECT_EQ(FeedPrescan::Refusal(GetParam().text, English()).left(qstrlen(GetParam().refusal)),
            QString::fromUtf8(GetParam().refusal));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Refused, ::testing::ValuesIn(kRefused),
                         [](const auto& row) { return std::string(row.param.name); });

// Feeds at the edges of the look's limits, as the feed reader meets them: read,
// or refused with the look's own reason, never the XML reader's.
struct EdgeShape {
  const char* name;
  QString text;
  const char* refusal;  // the whole of it; null when the feed is read
};

// A tag of `length` characters, `<` and `>` included.
QString TagOfLength(qsizetype length) {
  const QString open = "<rss a=\"", close = "\"/>";
  return open + Repeated("x", length - open.size() - close.size()) + close;
}

const EdgeShape kEdges[] = {
    {"ATagOfTheMostCharacters", TagOfLength(FeedPrescan::kMaxTagLength), nullptr},
    {"ATagOfOneCharacterMore", TagOfLength(FeedPrescan::kMaxTagLength + 1),
     "line 1: a tag is longer than 65536 characters"},
    {"ARunOfEqualSigns", "<rss " + Repeated("=", FeedPrescan::kMaxAttributes + 1) + "/>",
     "line 1: a tag has more than 64 attributes"},
    {"AnEndInsideTheDocumentTypesDefinitions", "<!DOCTYPE rss [",
     "line 1: the document type declares definitions of its own, which no feed needs"},
    {"AnEndInsideADefinition", "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [<!ENTITY a \"",
     "line 2: the document type declares definitions of its own, which no feed needs"},
    // A document type ends at its ">": the markup after it is looked at as
    // any feed's, a CDATA section's "[" no definition and each tag within
    // the bounds.
    {"DocumentTypeThenCData",
     "<!DOCTYPE rss>\n<rss><item><description><![CDATA[<p>Notes</p>]]></description></item></rss>", nullptr},
    {"DocumentTypeThenATagWithTooManyAttributes", "<!DOCTYPE rss>\n<rss><item" + Attributes(65) + "/></rss>",
     "line 2: a tag has more than 64 attributes"},
};

class Edge : public ::testing::TestWithParam<EdgeShape> {};

TEST_P(Edge, IsReadOrRefusedByTheLook) {
  const EdgeShape& e = GetParam();
  QString refusal;
  const std::optional<Appcast> feed = AppcastFormat::Parse(e.text.toUtf8(), English(), refusal);
  EXPECT_EQ(feed.has_value(), e.refusal == nullptr);
  EXPECT_EQ(refusal.toStdString(), e.refusal ? e.refusal : "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, Edge, ::testing::ValuesIn(kEdges),
                         [](const auto& row) { return std::string(row.param.name); });

// Feeds of the largest size a fetch takes, in the shapes that cost the XML
// reader most; unguarded, the first two held the program for 20 to 30 s, and
// the empty items 2 s.
struct Costly {
  const char* name;
  QByteArray feed;
  const char* refusal;  // the start of it; null when the feed is read
};

QByteArray Filled(const QByteArray& head, const QByteArray& part, const QByteArray& tail) {
  const qsizetype room = FrameworkUpdater::kMaxFeedBytes - head.size() - tail.size();
  return head + part.repeated(room / part.size()) + tail;
}

const Costly kCostly[] = {
    {"OneTagWithAHundredThousandAttributes", Filled("<rss><item", " a=\"\"", "/></rss>"),
     "line 1: a tag has more than 64 attributes"},
    {"AttributeDefaultsThenManyElements",
     Filled("<!DOCTYPE rss [" + QByteArray("<!ATTLIST x a0 CDATA 'v'>").repeated(6000) + "]><rss>", "<x/>", "</rss>"),
     "line 1: the document type declares"},
    {"TagsWithAsManyAttributesAsAllowed",
     Filled("<rss>", "<x" + Attributes(FeedPrescan::kMaxAttributes).toUtf8() + "/>", "</rss>"), nullptr},
    {"SmallElements", Filled("<rss><channel>", "<item><title>t</title></item>", "</channel></rss>"),
     "line 1, column 290020: the feed holds more than 10000 items"},
    {"OneItemThenEmptyItems",
     Filled("<rss><channel><item><enclosure version=\"1.0\"/></item>", "<item/>", "</channel></rss>"),
     "line 1, column 70053: the feed holds more than 10000 items"},
    {"LongCData", Filled("<rss><item><description><![CDATA[", "<p>a</p>", "]]></description></item></rss>"), nullptr},
    {"OneLongUnclosedTag", Filled("<rss a=\"", "x", ""), "line 1: a tag is longer"},
};

class CostlyFeed : public ::testing::TestWithParam<Costly> {};

TEST_P(CostlyFeed, IsReadOrRefusedAtOnce) {
  const Costly& c = GetParam();
  ASSERT_LE(c.feed.size(), FrameworkUpdater::kMaxFeedBytes);
  QString refusal;
  const std::optional<Appcast> feed = AppcastFormat::Parse(c.feed, English(), refusal);
  if (c.refusal) EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.refusal))) << refusal.toStdString();
  else EXPECT_TRUE(feed) << refusal.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Feeds, CostlyFeed, ::testing::ValuesIn(kCostly),
                         [](const auto& row) { return std::string(row.param.name); });
}  // namespace
