// The framework's own rules: the feed as it is read and refused, versions
// compared field by field as numbers, the versions it accepts, and the
// language of its window.
#include <gtest/gtest.h>

#include "update/framework/Appcast.h"
#include "update/framework/UpdateTexts.h"

namespace {
QByteArray Repeated(const char* part, int times) { return QByteArray(part).repeated(times); }

// A feed of items that give only these versions.
Appcast Versions(const std::vector<QString>& versions) {
  Appcast feed;
  for (const QString& version : versions) feed.items.emplace_back().version = version;
  return feed;
}

std::optional<Appcast> Parse(const QByteArray& data) {
  QString refusal;
  std::optional<Appcast> feed = AppcastFormat::Parse(data, refusal);
  EXPECT_EQ(refusal.isEmpty(), feed.has_value()) << "a refusal gives its reason: " << refusal.toStdString();
  return feed;
}

TEST(Parse, ReadsEachFieldOfAnItem) {
  const std::optional<Appcast> feed = Parse(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>"
      "<title>Orvalis</title><item><title> Orvalis 1.2 </title>"
      "<description><![CDATA[<ul>]]><b>Faster</b> &amp; <i>safer</i>&#33;</description>"
      "<link>\n https://orvalis.example/download \n</link>"
      "<enclosure url=\" https://orvalis.example/Orvalis.zip \" sparkle:version=\" 1.2.0 \" "
      "sparkle:shortVersionString=\"\t1.2\" sparkle:dsaSignature=\"MC0CFQ== \" length=\"10\"/>"
      "<pubDate>Mon, 14 Dec 2026</pubDate></item></channel></rss>");
  ASSERT_TRUE(feed);
  ASSERT_EQ(feed->items.size(), 1u);
  const AppcastItem& item = feed->items[0];
  EXPECT_EQ(item.title, "Orvalis 1.2");
  EXPECT_EQ(item.description, "<ul>Faster & safer!");
  EXPECT_EQ(item.link, "https://orvalis.example/download");
  EXPECT_EQ(item.fileURL, "https://orvalis.example/Orvalis.zip");
  EXPECT_EQ(item.version, "1.2.0");
  EXPECT_EQ(item.shortVersionString, "1.2");
  EXPECT_EQ(item.dsaSignature, "MC0CFQ==");
  EXPECT_EQ(item.DisplayVersion(), "1.2");
}

// Where items are read, and which names count: the prefix of a name is left
// out, whatever it is.
struct ItemsCase {
  const char* name;
  QByteArray feed;
  std::vector<QString> versions;  // of the items read, in feed order
};

const ItemsCase kItems[] = {
    {"InTheChannel", "<rss><channel><item><enclosure version=\"1\"/></item></channel></rss>", {"1"}},
    {"DirectlyInRss", "<rss><item><enclosure version=\"1\"/></item></rss>", {"1"}},
    {"InTwoChannels",
     "<rss><channel><item><enclosure version=\"1\"/></item></channel>"
     "<channel><item><enclosure version=\"2\"/></item></channel></rss>",
     {"1", "2"}},
    {"NotInAChannelWithinAChannel",
     "<rss><channel><channel><item><enclosure version=\"1\"/></item></channel></channel></rss>",
     {}},
    {"NotInsideAnotherElement",
     "<rss><channel><image><item><enclosure version=\"1\"/></item></image></channel></rss>",
     {}},
    {"NotInAnItem", "<rss><channel><item><item><enclosure version=\"1\"/></item></item></channel></rss>", {""}},
    {"UndeclaredPrefix", "<rss><channel><item><enclosure foo:version=\"1\"/></item></channel></rss>", {"1"}},
    {"PrefixedElements", "<s:rss><s:channel><s:item><s:enclosure version=\"1\"/></s:item></s:channel></s:rss>", {"1"}},
    {"OnlyTheEnclosureGivesIt", "<rss><channel><item><other version=\"1\"/></item></channel></rss>", {""}},
};

class ParseItems : public ::testing::TestWithParam<ItemsCase> {};

TEST_P(ParseItems, FindsTheItemsWhereAFeedPutsThem) {
  const std::optional<Appcast> feed = Parse(GetParam().feed);
  ASSERT_TRUE(feed);
  std::vector<QString> versions;
  for (const AppcastItem& item : feed->items) versions.push_back(item.version);
  EXPECT_EQ(versions, GetParam().versions);
}

INSTANTIATE_TEST_SUITE_P(Feeds, ParseItems, ::testing::ValuesIn(kItems),
                         [](const auto& row) { return std::string(row.param.name); });

// Feeds that are refused, and what the refusal says.
struct RefusedCase {
  const char* name;
  QByteArray feed;
  const char* reason;  // a part of the refusal
};

const RefusedCase kRefused[] = {
    {"Empty", "", "Premature end of document"},
    {"NotRss", "<html><body>Not here</body></html>", "<html>"},
    {"Truncated", "<rss version=\"2.0\"><channel><item><title>Orvalis", "line 1"},
    {"UnclosedNestedChannels", "<rss>" + Repeated("<channel>", 116000),
     "line 1, column 2309: elements nested deeper than 256 levels"},
    {"DeepInAnItem",
     "<rss><channel><item><description>" + Repeated("<b>", 253) + "</description></item></channel></rss>",
     "nested deeper than 256 levels"},
    {"JunkAfterTheFeed", "<rss></rss><rss>", "Extra content"},
    // A name may not begin with the prefix's colon, whatever an empty prefix
    // would mean.
    {"NameWithALeadingColon", "<rss><channel><item><enclosure :version=\"1\"/></item></channel></rss>", "line 1"},
    {"MalformedAfterTheItems", "<rss><channel><item/></channel><x></rss>", "line 1"},
    {"UndeclaredEntity", "<rss><channel><item><title>&nbsp;</title></item></channel></rss>", "nbsp"},
    {"DeclaredEntities",
     "<!DOCTYPE rss [<!ENTITY a \"" + Repeated("x", 4000) + "\">]><rss><channel><item><description>" +
         Repeated("&a;", 100000) + "</description></item></channel></rss>",
     "entities"},
    {"DeclaredParameterEntities", "<!DOCTYPE rss [<!ENTITY % a \"<!ENTITY b 'x'>\"> %a;]><rss>&b;</rss>", "entities"},
};

class ParseRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ParseRefused, SaysWhy) {
  QString refusal;
  EXPECT_FALSE(AppcastFormat::Parse(GetParam().feed, refusal));
  EXPECT_TRUE(refusal.contains(QString::fromUtf8(GetParam().reason))) << refusal.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Feeds, ParseRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& row) { return std::string(row.param.name); });

// Depth costs no stack: elements nested as deep as a feed may nest them, in
// the channel, an item and its texts, are read with a count of the levels.
TEST(Parse, NestingUpToTheLimitIsRead) {
  const QByteArray deep = Repeated("<x>", 252) + "deep" + Repeated("</x>", 252);
  const std::optional<Appcast> feed =
      Parse("<!DOCTYPE rss SYSTEM \"rss.dtd\"><rss>" + Repeated("<x>", 254) + Repeated("</x>", 254) + "<channel>" +
            Repeated("<x>", 253) + Repeated("</x>", 253) + "<item><description>" + deep +
            "</description><enclosure version=\"1\"/>" + deep + "</item></channel></rss>");
  ASSERT_TRUE(feed);
  ASSERT_EQ(feed->items.size(), 1u);
  EXPECT_EQ(feed->items[0].description, "deep");
  EXPECT_EQ(feed->items[0].version, "1");
}

struct Comparison {
  const char* name;
  const char* a;
  const char* b;
  int order;
};

const Comparison kComparisons[] = {
    {"Equal", "1.2.3", "1.2.3", 0},
    {"TwoDigitFieldIsHigher", "1.10.0", "1.9.0", 1},
    {"MissingFieldCountsZero", "1.2", "1.2.0", 0},
    {"ExtraFieldAbove", "1.2.0.1", "1.2", 1},
    {"LeadingZeros", "1.02", "1.2", 0},
    {"FieldsTooLongForANumber", "1.123456789012345678901", "1.123456789012345678900", 1},
    {"FirstFieldDecides", "2.0", "1.99.99", 1},
};

class CompareVersions : public ::testing::TestWithParam<Comparison> {};

TEST_P(CompareVersions, FieldByFieldAsNumbers) {
  const Comparison& c = GetParam();
  EXPECT_EQ(AppcastFormat::CompareVersions(c.a, c.b), c.order);
  EXPECT_EQ(AppcastFormat::CompareVersions(c.b, c.a), -c.order);
}

INSTANTIATE_TEST_SUITE_P(Versions, CompareVersions, ::testing::ValuesIn(kComparisons),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(IsVersion, OnlyDotSeparatedDigits) {
  for (const char* good : {"1", "1.0", "10.20.30", "0.0.0.1"}) EXPECT_TRUE(AppcastFormat::IsVersion(good)) << good;
  for (const char* bad : {"", "1.", ".1", "1..2", "1.0b2", "v1", " 1.0", "-1.0", "1.\xd9\xa3"})
    EXPECT_FALSE(AppcastFormat::IsVersion(QString::fromUtf8(bad))) << bad;
  EXPECT_TRUE(AppcastFormat::IsVersion("1" + QString(".1").repeated(300000)));
}

// Feeds of the longest size a fetch takes, made of versions of every absurd
// length: each version is read in time to its own length.
TEST(CompareVersions, HugeVersionsCostTheirLength) {
  const QString manyFields = "1" + QString(".0").repeated(300000);
  const QString longField = QString("0").repeated(600000) + "1";
  EXPECT_EQ(AppcastFormat::CompareVersions(manyFields, "1"), 0);
  EXPECT_EQ(AppcastFormat::CompareVersions(manyFields + ".1", "1"), 1);
  EXPECT_EQ(AppcastFormat::CompareVersions(longField, "1"), 0);
  EXPECT_EQ(AppcastFormat::CompareVersions("2." + longField, "1" + QString(".9").repeated(300000)), 1);
  std::vector<QString> versions(30000, "1");
  versions[0] = manyFields;
  versions[1] = longField;
  const Appcast feed = Versions(versions);
  EXPECT_EQ(AppcastFormat::Newest(feed), &feed.items[0]);
}

TEST(Newest, TheHighestReadableVersionAndTheFirstOfEqualOnes) {
  const Appcast feed = Versions({"1.2", "x", "1.10", "", "1.9", "1.10.0", "1.010"});
  EXPECT_EQ(AppcastFormat::Newest(feed), &feed.items[2]);
  EXPECT_EQ(AppcastFormat::Newest(Versions({"1.0b", ""})), nullptr);
  EXPECT_EQ(AppcastFormat::Newest(Appcast{}), nullptr);
}

// A feed either says something or is refused: a feed whose items all lack a
// readable version is never taken for "nothing newer".
struct JudgeCase {
  const char* name;
  QByteArray feed;
  const char* ownVersion;
  std::optional<std::size_t> update;
  const char* refusal;  // a part of it; null when the feed is read
};

const JudgeCase kJudgements[] = {
    {"Newer", "<rss><item><enclosure version=\"1.0\"/></item><item><enclosure version=\"1.1\"/></item></rss>", "1.0", 1,
     nullptr},
    {"SameVersion", "<rss><item><enclosure version=\"1.1.0\"/></item></rss>", "1.1", std::nullopt, nullptr},
    {"Older", "<rss><item><enclosure version=\"1.0\"/></item></rss>", "1.0.1", std::nullopt, nullptr},
    {"NoItems", "<rss><channel/></rss>", "1.0", std::nullopt, nullptr},
    {"NoReadableVersion", "<rss><item><enclosure version=\"2.0b\"/></item><item/></rss>", "1.0", std::nullopt,
     "readable version"},
    {"Malformed", "<rss><item>", "1.0", std::nullopt, "Premature end"},
};

class Judge : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(Judge, SaysWhetherAnItemIsNewerOrWhyTheFeedIsRefused) {
  const JudgeCase& c = GetParam();
  const AppcastFormat::Verdict verdict = AppcastFormat::Judge(c.feed, c.ownVersion);
  EXPECT_EQ(verdict.update, c.update);
  EXPECT_EQ(verdict.feed.has_value(), c.refusal == nullptr);
  if (c.refusal) {
    EXPECT_TRUE(verdict.refusal.contains(QString::fromUtf8(c.refusal))) << verdict.refusal.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Feeds, Judge, ::testing::ValuesIn(kJudgements),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(UpdateLanguage, FirstInterfaceLanguageElseEnglish) {
  const UpdateTexts& english = UpdateLanguage::For({"en-US"});
  EXPECT_STREQ(english.close, "Close");
  EXPECT_STREQ(UpdateLanguage::For({"fr-FR", "en"}).close, "Fermer");
  EXPECT_STREQ(UpdateLanguage::For({"de"}).close, "Schließen");
  EXPECT_STREQ(UpdateLanguage::For({"de_CH"}).close, "Schließen");
  EXPECT_EQ(&UpdateLanguage::For({"it-IT", "fr"}), &english);
  EXPECT_EQ(&UpdateLanguage::For({}), &english);
}
}  // namespace
