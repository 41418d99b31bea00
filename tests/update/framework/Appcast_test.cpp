// The framework's own rules: the feed as it is read and refused, versions
// compared part by part, the items offered, and the language of its window.
#include <gtest/gtest.h>

#include "update/framework/Appcast.h"
#include "update/framework/FeedPrescan.h"
#include "update/framework/UpdateTexts.h"

namespace {
// Builds the long inputs of these tests by repetition: Repeated("<x>", 3) gives "<x><x><x>".
QByteArray Repeated(const char* part, int times) { return QByteArray(part).repeated(times); }

// The English texts, chosen from the language list {"en"}. Every test that does not look at the
// refusal's language passes these, so the expected refusal texts here are the English ones.
const UpdateTexts& English() { return UpdateLanguage::For({"en"}); }

// A feed of items that give only these versions.
Appcast Versions(const std::vector<QString>& versions) {
  // Builds a feed without the parser: each item is default except its version. The tests of Newest
  // use it to give thousands of items cheaply.
  Appcast feed;
  // emplace_back returns the new item, so its version is set in place and the items keep the order
  // of the list.
  for (const QString& version : versions) feed.items.emplace_back().version = version;
  return feed;
}

// Reads a feed with the English texts and returns whatever AppcastFormat::Parse gives, so callers
// check for a missing feed themselves.
std::optional<Appcast> Parse(const QByteArray& data) {
  QString refusal;
  std::optional<Appcast> feed = AppcastFormat::Parse(data, English(), refusal);
  // Parse must keep one rule: a feed comes back exactly when the refusal is empty. A refusal with
  // no reason, or a reason with a feed, fails the calling test but the result is still returned.
  EXPECT_EQ(refusal.isEmpty(), feed.has_value()) << "a refusal gives its reason: " << refusal.toStdString();
  return feed;
}

// One item with every field, each written with stray spaces, tabs or newlines that the reader
// trims away.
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
  // CDATA is kept as text, so "<ul>" stays; the tags of real elements are dropped and their text
  // kept, so <b>Faster</b> gives "Faster"; "&amp;" and "&#33;" are resolved, giving "<ul>Faster &
  // safer!".
  EXPECT_EQ(item.description, "<ul>Faster & safer!");
  EXPECT_EQ(item.link, "https://orvalis.example/download");
  EXPECT_EQ(item.fileURL, "https://orvalis.example/Orvalis.zip");
  EXPECT_EQ(item.version, "1.2.0");
  EXPECT_EQ(item.shortVersionString, "1.2");
  // The trailing space inside the attribute is trimmed, as in the url and the versions.
  EXPECT_EQ(item.dsaSignature, "MC0CFQ==");
  // The display version is the short version string "1.2" rather than the version "1.2.0", because
  // the item gives one.
  EXPECT_EQ(item.DisplayVersion(), "1.2");
}

// Where items are read, and which names count: the prefix of a name is left
// out, whatever it is.
struct ItemsCase {
  // Used both as the row's readable name and, through the name generator, as the gtest name of the
  // case.
  const char* name;
  QByteArray feed;
  // An empty vector means no item was read at all; an empty string means an item was read but no
  // version was found for it.
  std::vector<QString> versions;  // of the items read, in feed order
};

// NotInAnItem gives {""}: the outer item is read, the inner item is not, and the enclosure inside
// it does not give the outer one its version. ChildElement trims " 2.0b3 " from a prefixed child,
// and TheEnclosureBeforeTheChildElement shows the enclosure's attribute wins though the child
// comes first.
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
    {"NotFromAnotherElementsAttributes", "<rss><channel><item><other version=\"1\"/></item></channel></rss>", {""}},
    {"ChildElement", "<rss><item><s:version> 2.0b3 </s:version><enclosure url=\"a\"/></item></rss>", {"2.0b3"}},
    {"TheEnclosureBeforeTheChildElement",
     "<rss><item><version>1</version><enclosure version=\"2\"/></item></rss>",
     {"2"}},
    {"TheFirstChildElementThatSaysSomething",
     "<rss><item><version/><version>3</version><version>4</version></item></rss>",
     {"3"}},
    {"NotAGrandchild", "<rss><item><x><version>1</version></x></item></rss>", {""}},
};

// The fixture adds nothing; each run gets its row through GetParam.
class ParseItems : public ::testing::TestWithParam<ItemsCase> {};

// Versions are gathered in item order, so the row checks both which items were read and in what
// order.
TEST_P(ParseItems, FindsTheItemsWhereAFeedPutsThem) {
  const std::optional<Appcast> feed = Parse(GetParam().feed);
  ASSERT_TRUE(feed);
  std::vector<QString> versions;
  for (const AppcastItem& item : feed->items) versions.push_back(item.version);
  EXPECT_EQ(versions, GetParam().versions);
}

// gtest needs each generated name to be unique in the suite and made only of letters, digits and
// underscores, so the row names keep to that.
INSTANTIATE_TEST_SUITE_P(Feeds, ParseItems, ::testing::ValuesIn(kItems),
                         [](const auto& row) { return std::string(row.param.name); });

// Feeds that are refused, and what the refusal says.
struct RefusedCase {
  const char* name;
  QByteArray feed;
  // Checked with contains, so the reason may be any piece of the refusal: a word, a place, or
  // both.
  const char* reason;  // a part of the refusal
};

// UnclosedNestedChannels puts the place at the end of the tag that passes the limit: "<rss>" fills
// columns 1 to 5 and each "<channel>" nine more, so the 256th channel, the 257th level, ends at
// column 5 + 9 × 256 = 2309, long before the 116000th. DeepInAnItem counts rss, channel, item and
// description as four levels, so 253 <b> make 257.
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
     "line 1: the document type declares definitions of its own"},
    {"DeclaredParameterEntities", "<!DOCTYPE rss [<!ENTITY % a \"<!ENTITY b 'x'>\"> %a;]><rss>&b;</rss>",
     "definitions of its own"},
    {"NotUtf8", "<rss><item><title>\xff</title></item></rss>", "the feed's text is not valid UTF-8"},
    {"UnsupportedEncoding", "<?xml version=\"1.0\" encoding=\"x-none\"?><rss/>",
     "the feed's encoding x-none is not supported"},
};

// A separate fixture so the refused feeds get their own names under the Feeds prefix.
class ParseRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ParseRefused, SaysWhy) {
  QString refusal;
  // Calls AppcastFormat::Parse directly, not the helper, because the helper's check expects a
  // refusal only when no feed comes back and this test checks that for itself.
  EXPECT_FALSE(AppcastFormat::Parse(GetParam().feed, English(), refusal));
  EXPECT_TRUE(refusal.contains(QString::fromUtf8(GetParam().reason))) << refusal.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Feeds, ParseRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& row) { return std::string(row.param.name); });

// Depth costs no stack: elements nested as deep as a feed may nest them, in
// the channel, an item and its texts, are read with a count of the levels.
TEST(Parse, NestingUpToTheLimitIsRead) {
  // In the item's description, rss, channel, item and description are four levels, so 252 more
  // make 256, the deepest a feed may go; DeepInAnItem with 253 is refused. Before the channel, rss
  // and 254 <x> make 255, and in the channel, rss, channel and 253 <x> make 255.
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

// An item with several enclosures downloads the first that carries a
// version, its display version and signature with it; the item's own elements
// fill in only what that enclosure leaves out.
TEST(Parse, TheFirstEnclosureWithAVersionAndTheItemsElementsForWhatItLacks) {
  // The first enclosure has no version and is skipped; the second gives the download, "2.1.0" and
  // "S1"; the third is never looked at though it has a short version. The item's sparkle:version 9
  // is passed over because the chosen enclosure gives a version.
  const std::optional<Appcast> feed = Parse(
      "<rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel><item>"
      "<sparkle:version>9</sparkle:version><sparkle:shortVersionString>2.1 (beta)</sparkle:shortVersionString>"
      "<sparkle:releaseNotesLink>\n https://orvalis.example/notes/2.1 </sparkle:releaseNotesLink>"
      "<enclosure url=\"https://orvalis.example/source.tar.gz\"/>"
      "<enclosure url=\"https://orvalis.example/linux.zip\" sparkle:version=\"2.1.0\" sparkle:dsaSignature=\"S1\"/>"
      "<enclosure url=\"https://orvalis.example/other.zip\" sparkle:version=\"2.1.1\" "
      "sparkle:shortVersionString=\"2.1.1\"/>"
      "<sparkle:channel> beta </sparkle:channel></item>"
      "<item><enclosure url=\"https://orvalis.example/first.zip\"/><enclosure url=\"https://orvalis.example/b.zip\"/>"
      "</item></channel></rss>");
  ASSERT_TRUE(feed);
  ASSERT_EQ(feed->items.size(), 2u);
  const AppcastItem& item = feed->items[0];
  EXPECT_EQ(item.fileURL, "https://orvalis.example/linux.zip");
  EXPECT_EQ(item.version, "2.1.0");
  EXPECT_EQ(item.dsaSignature, "S1");
  // The chosen enclosure gives no short version string, so the item's own element fills it in.
  EXPECT_EQ(item.DisplayVersion(), "2.1 (beta)");
  EXPECT_EQ(item.releaseNotesLink, "https://orvalis.example/notes/2.1");
  EXPECT_EQ(item.channel, "beta");
  // With no enclosure carrying a version, the first is the download.
  EXPECT_EQ(feed->items[1].fileURL, "https://orvalis.example/first.zip");
  // The second item has neither an enclosure nor an element with a version, so its version stays
  // empty while its download is still the first enclosure.
  EXPECT_EQ(feed->items[1].version, "");
}

// As many items as a feed may hold are read, wherever they stand; one more,
// however empty, refuses the feed there.
TEST(Parse, AsManyItemsAsAFeedMayHoldAndNotOneMore) {
  // The limit, read from the format itself so the test follows it if it changes.
  const int most = static_cast<int>(AppcastFormat::kMaxItems);
  // most - 1 items inside the channel and one directly in rss make exactly most, showing items
  // outside a channel count towards the same limit.
  const QByteArray full = "<rss><channel>" + Repeated("<item/>", most - 1) + "</channel><item/>";
  const std::optional<Appcast> read = Parse(full + "</rss>");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->items.size(), AppcastFormat::kMaxItems);
  // One more item, directly in rss or in a second channel, refuses the feed in either place.
  for (const QByteArray& over : {full + "<item/></rss>", full + "<channel><item/></channel></rss>"}) {
    QString refusal;
    EXPECT_FALSE(AppcastFormat::Parse(over, English(), refusal));
    EXPECT_TRUE(refusal.startsWith("line 1, column ")) << refusal.toStdString();
    // The message spells the limit out as 10000, so this check also ties kMaxItems to that number.
    EXPECT_TRUE(refusal.endsWith(": the feed holds more than 10000 items")) << refusal.toStdString();
  }
}

// An item's notes and the page of its notes given once per language: the
// one in the interface's language, else the one with no language, else the
// first; a text that says nothing is passed over.
struct LanguagesCase {
  const char* name;
  QByteArray item;
  // Only the language part is given; the cases below show regions and letter case are set aside
  // when matching.
  const char* language;  // the interface's
  const char* description;
  const char* releaseNotesLink;
};

// An English and a second-language description, each with its own notes page, in that order.
const QByteArray kEnglishThenJapanese =
    "<description xml:lang=\"en\">Faster</description><description "
    "xml:lang=\"ja\">\xe9\xab\x98\xe9\x80\x9f</description>"
    "<sparkle:releaseNotesLink xml:lang=\"en\">https://o.example/en</sparkle:releaseNotesLink>"
    "<sparkle:releaseNotesLink xml:lang=\"ja\">https://o.example/ja</sparkle:releaseNotesLink>";
// A regional German text, a text with no language, an upper-case French one and a later text with
// no language; the notes pages are a regional French one and one whose language is empty.
const QByteArray kRegionsAndNone =
    "<description xml:lang=\"de-CH\">Schneller</description><description>Plain</description>"
    "<description xml:lang=\"FR\">Plus rapide</description><description>Later plain</description>"
    "<sparkle:releaseNotesLink xml:lang=\"fr_CA\">https://o.example/fr</sparkle:releaseNotesLink>"
    "<sparkle:releaseNotesLink xml:lang=\"\">https://o.example/none</sparkle:releaseNotesLink>";

// RegionAside: "de" matches "de-CH", and the page falls to the one with an empty language since
// "fr_CA" does not fit. LanguageCaseAside: "fr" matches "FR" for the notes and "fr_CA" for the
// page. TheFirstWithNoLanguage takes "Plain" over "Later plain". AnEmptyTextPassedOver skips the
// English text of one space.
const LanguagesCase kLanguagesCases[] = {
    {"InterfaceLanguageFirst", kEnglishThenJapanese, "en", "Faster", "https://o.example/en"},
    {"NoneFitsTheFirst", kEnglishThenJapanese, "fr", "Faster", "https://o.example/en"},
    {"InterfaceLanguageLast",
     "<description xml:lang=\"ja\">x</description><description xml:lang=\"de\">Schneller</description>", "de",
     "Schneller", ""},
    {"RegionAside", kRegionsAndNone, "de", "Schneller", "https://o.example/none"},
    {"LanguageCaseAside", kRegionsAndNone, "fr", "Plus rapide", "https://o.example/fr"},
    {"TheFirstWithNoLanguage", kRegionsAndNone, "en", "Plain", "https://o.example/none"},
    {"AnEmptyTextPassedOver", "<description xml:lang=\"en\"> </description><description>Plain</description>", "en",
     "Plain", ""},
};

class ParseLanguages : public ::testing::TestWithParam<LanguagesCase> {};

// Every language is kept: an item read in another language and chosen again
// for the interface's gives the same texts.
TEST_P(ParseLanguages, TakeTheInterfacesElseNoneElseTheFirst) {
  // Each row is read twice, once in its own interface language and once in "ja", and the language
  // is then chosen again.
  const LanguagesCase& c = GetParam();
  const QString language = QString::fromLatin1(c.language);
  // Reading in "ja" first makes the parser pick other texts; ChooseLanguage must then still reach
  // the same ones, which it can only do if every language's text was kept on the item.
  for (const QString& readIn : {language, QStringLiteral("ja")}) {
    SCOPED_TRACE(readIn.toStdString());
    QString refusal;
    std::optional<Appcast> feed = AppcastFormat::Parse("<rss><channel><item>" + c.item + "</item></channel></rss>",
                                                       UpdateLanguage::For({readIn}), refusal);
    ASSERT_TRUE(feed) << refusal.toStdString();
    ASSERT_EQ(feed->items.size(), 1u);
    AppcastItem& item = feed->items[0];
    item.ChooseLanguage(language);
    EXPECT_EQ(item.description, QString::fromUtf8(c.description));
    EXPECT_EQ(item.releaseNotesLink, QString::fromUtf8(c.releaseNotesLink));
  }
}

INSTANTIATE_TEST_SUITE_P(Feeds, ParseLanguages, ::testing::ValuesIn(kLanguagesCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A description's format, in the updater's namespace as the feed's other
// attributes, goes with the notes of its language.
TEST(Parse, TheNotesFormatIsTheDescriptions) {
  // The format attribute is read prefixed or not, trimmed and with case set aside ("Markdown");
  // "html" and no format both give Unmarked. In the last case the interface is English, so the
  // English description is chosen and its plain-text format wins over the German one's Markdown.
  const std::pair<const char*, NotesFormat> cases[] = {
      {"<description sparkle:format=\"markdown\"># New</description>", NotesFormat::Markdown},
      {"<description format=\" Markdown \"># New</description>", NotesFormat::Markdown},
      {"<description sparkle:format=\"plain-text\">&lt;p&gt;</description>", NotesFormat::PlainText},
      {"<description sparkle:format=\"html\">&lt;p&gt;</description>", NotesFormat::Unmarked},
      {"<description>&lt;p&gt;</description>", NotesFormat::Unmarked},
      {"<description xml:lang=\"de\" sparkle:format=\"markdown\">de</description>"
       "<description xml:lang=\"en\" sparkle:format=\"plain-text\">en</description>",
       NotesFormat::PlainText},
  };
  for (const auto& [description, format] : cases) {
    SCOPED_TRACE(description);
    const std::optional<Appcast> feed =
        Parse(QByteArray("<rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><item>") +
              description + "</item></rss>");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->items[0].descriptionFormat, format);
  }
}

// The item's download page is RSS's own <link>: a link of another vocabulary,
// by its prefix or its own default namespace, before or after it, is not.
TEST(Parse, TheDownloadPageIsTheLinkInNoNamespace) {
  // The page is the plain <link>; the two others are an Atom link by prefix and one in Atom's
  // default namespace.
  const QByteArray page = "<link>https://orvalis.example/download</link>";
  const QByteArray others =
      "<atom:link href=\"https://orvalis.example/feed.xml\" rel=\"self\">https://atom.example/a</atom:link>"
      "<link xmlns=\"http://www.w3.org/2005/Atom\">https://atom.example/b</link>";
  // Three items: the page first, the page last, and no page, which must leave the link empty
  // rather than take an Atom one.
  const std::optional<Appcast> feed =
      Parse("<rss xmlns:atom=\"http://www.w3.org/2005/Atom\"><channel><item>" + page + others + "</item><item>" +
            others + page + "</item><item>" + others + "</item></channel></rss>");
  ASSERT_TRUE(feed);
  ASSERT_EQ(feed->items.size(), 3u);
  EXPECT_EQ(feed->items[0].link, "https://orvalis.example/download");
  EXPECT_EQ(feed->items[1].link, "https://orvalis.example/download");
  EXPECT_EQ(feed->items[2].link, "");
}

// Where a feed is refused is said in the interface's language, by the reader
// and by the look before it alike.
TEST(Parse, ThePlaceOfARefusalIsInTheInterfaceLanguage) {
  // The </item> on the fifth line ends at column 41: "<description>" is 13 characters, the text 21
  // more, and "</item>" 7 more, 13 + 21 + 7 = 41.
  const QByteArray misnested =
      "<rss>\n<channel>\n<item>\n<title>Orvalis</title>\n<description>Faster and safer now.</item>";
  const QByteArray declarations = "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [<!ENTITY a \"b\">]><rss/>";
  const struct {
    const char* language;
    const char* reader;
    const char* prescan;
  } places[] = {
      {"en", "line 5, column 41: ", "line 2: the document type"},
      {"fr", "ligne 5, colonne 41 : ", "ligne 2 : the document type"},
      {"de", "Zeile 5, Spalte 41: ", "Zeile 2: the document type"},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.language);
    const UpdateTexts& texts = UpdateLanguage::For({QString::fromLatin1(place.language)});
    QString refusal;
    // The same refusal string is reused; each call must set it, or the second check would see the
    // first call's text.
    EXPECT_FALSE(AppcastFormat::Parse(misnested, texts, refusal));
    EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(place.reader))) << refusal.toStdString();
    EXPECT_FALSE(AppcastFormat::Parse(declarations, texts, refusal));
    EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(place.prescan))) << refusal.toStdString();
  }
}

// The feed is read in the encoding it is written in, whatever it is, and the
// same look for costly shapes holds in each.
TEST(Parse, ReadsEachEncodingAndRefusesCostlyShapesInAny) {
  // The title holds characters outside ASCII, so each encoding below is tested on more than ASCII.
  const QString title = QString::fromUtf8("Orvalis 2 \xc3\xa9t\xc3\xa9");
  const QString feed = "<rss><item><title>" + title + "</title><enclosure version=\"2\"/></item></rss>";
  // The string's UTF-16 code units copied as bytes, two per unit, with neither a mark nor a
  // declaration to say what they are.
  const QByteArray utf16(reinterpret_cast<const char*>(feed.utf16()), feed.size() * 2);
  const QByteArray utf16WithMark = "\xff\xfe" + utf16;
  // A Latin-1 feed declared in single quotes, with a newline inside the declaration.
  const QByteArray latin1 = "<?xml version='1.0'\n encoding='ISO-8859-1'?>" + feed.toLatin1();
  // Five forms of the same feed: UTF-8 with and without a mark, UTF-16 with and without one, and
  // declared Latin-1; each must give the same title.
  for (const QByteArray& data : {feed.toUtf8(), "\xEF\xBB\xBF" + feed.toUtf8(), utf16, utf16WithMark, latin1}) {
    const std::optional<Appcast> read = Parse(data);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->items.size(), 1u);
    EXPECT_EQ(read->items[0].title, title);
  }
  // The tag carries a0 and then kMaxAttributes more, one over the limit. The extra attributes all
  // share the name a, yet the expected refusal is the count, so the count must be refused before
  // the repeated names are.
  const QString attack = "<rss><item a0=\"\"" + QString(" a=\"\"").repeated(FeedPrescan::kMaxAttributes) + "/></rss>";
  const QByteArray attackUtf16(reinterpret_cast<const char*>(attack.utf16()), attack.size() * 2);
  // UTF-7 writes "<" as "+ADw-": seen as bytes there is no tag at all.
  const QByteArray attackUtf7 = "<?xml version=\"1.0\" encoding=\"UTF-7\"?>+ADw-rss+AD4-+ADw-item a0=+ACIAIg-" +
                                Repeated(" a=+ACIAIg-", FeedPrescan::kMaxAttributes) + "/+AD4-+ADw-/rss+AD4-";
  // The same over-limit tag in UTF-8, in UTF-16 with no mark and in UTF-7 must all be refused for
  // the count, so the look for costly shapes runs on decoded text, not raw bytes.
  for (const QByteArray& data : {attack.toUtf8(), attackUtf16, attackUtf7}) {
    QString refusal;
    EXPECT_FALSE(AppcastFormat::Parse(data, English(), refusal));
    EXPECT_TRUE(refusal.endsWith("a tag has more than 64 attributes")) << refusal.toStdString();
  }
}

// A feed of any version 1.x is read as XML 1.0, in any encoding and either
// quote; another major version is refused.
struct XmlVersionCase {
  const char* name;
  const char* declaration;
  // Null for the rows that must be read; otherwise a piece of the refusal, checked with contains.
  const char* refusal;  // a part of it; null when the feed is read
  // Rows set to true are written in UTF-16 after the mark, to show the version is accepted
  // whatever the encoding.
  bool utf16 = false;
};

// "1." is malformed and refused with a place, while "1.x" and "2.0" parse as declarations of an
// unsupported version; any digits after "1." are read.
const XmlVersionCase kXmlVersions[] = {
    {"One", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", nullptr},
    {"OneOne", "<?xml version=\"1.1\"?>", nullptr},
    {"OneThree", "<?xml version=\"1.3\" encoding=\"UTF-8\"?>", nullptr},
    {"OneTen", "<?xml version='1.10' encoding='ISO-8859-1' standalone='yes'?>", nullptr},
    {"OneThreeSpaced", "<?xml\n  version = \"1.3\"\n?>", nullptr},
    {"OneThreeInUtf16", "<?xml version='1.3'?>", nullptr, true},
    {"Two", "<?xml version=\"2.0\"?>", "Unsupported XML version"},
    {"OneWithoutDigits", "<?xml version=\"1.\"?>", "line 1"},
    {"OneDotLetters", "<?xml version=\"1.x\"?>", "Unsupported XML version"},
};

class XmlVersions : public ::testing::TestWithParam<XmlVersionCase> {};

TEST_P(XmlVersions, OneDotAnyDigitsReadAsOneDotZero) {
  const XmlVersionCase& c = GetParam();
  const QString text =
      QString::fromUtf8(c.declaration) + "<rss><item><title>Orvalis 2</title><enclosure version=\"2\"/></item></rss>";
  // The mark and the raw UTF-16 units, as in ReadsEachEncodingAndRefusesCostlyShapesInAny.
  const QByteArray data =
      c.utf16 ? "\xff\xfe" + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2) : text.toUtf8();
  QString refusal;
  const std::optional<Appcast> feed = AppcastFormat::Parse(data, English(), refusal);
  if (c.refusal) {
    EXPECT_FALSE(feed);
    EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.refusal))) << refusal.toStdString();
    return;
  }
  ASSERT_TRUE(feed) << refusal.toStdString();
  ASSERT_EQ(feed->items.size(), 1u);
  EXPECT_EQ(feed->items[0].title, "Orvalis 2");
  EXPECT_EQ(feed->items[0].version, "2");
}

INSTANTIATE_TEST_SUITE_P(Declarations, XmlVersions, ::testing::ValuesIn(kXmlVersions),
                         [](const auto& row) { return std::string(row.param.name); });

// The mismatched end tag ends at column 39 of the feed as written.
TEST(Parse, ARefusalOfAFeedOfVersionOneDotXNamesItsOwnPlace) {
  QString refusal;
  EXPECT_FALSE(AppcastFormat::Parse("<?xml version=\"1.10\"?><rss><item></rss>", English(), refusal));
  EXPECT_TRUE(refusal.startsWith("line 1, column 39:")) << refusal.toStdString();
}

struct Comparison {
  const char* name;
  const char* a;
  const char* b;
  // The sign of a against b: 1 when a is newer, -1 when older, 0 when equal.
  int order;
};

// Fields are compared as numbers of any length, a missing field counts as zero, letters rank below
// a number in the same place and are compared as text with case set aside, and ".", "_", "+",
// space and a hyphen between numbers all separate fields. A leading v is set aside, so "v0.0.40"
// is newer than "0.0.39".
const Comparison kComparisons[] = {
    {"Equal", "1.2.3", "1.2.3", 0},
    {"TwoDigitFieldIsHigher", "1.10.0", "1.9.0", 1},
    {"MissingFieldCountsZero", "1.2", "1.2.0", 0},
    {"ExtraFieldAbove", "1.2.0.1", "1.2", 1},
    {"EndingEarlierIsOlder", "1.0", "1.0.1", -1},
    {"LeadingZeros", "1.02", "1.2", 0},
    {"FieldsTooLongForANumber", "1.123456789012345678901", "1.123456789012345678900", 1},
    {"FirstFieldDecides", "2.0", "1.99.99", 1},
    {"BetaBelowTheRelease", "2.0b3", "2.0", -1},
    {"BetaBelowAFurtherField", "2.0b3", "2.0.1", -1},
    {"BetaAboveTheRelease", "2.0b3", "1.9", 1},
    {"BetasByNumber", "2.0b10", "2.0b9", 1},
    {"LettersAsText", "2.0rc1", "2.0b3", 1},
    {"LettersCaseAside", "2.0RC1", "2.0rc1", 0},
    {"LettersBelowZeroFields", "1.0.0b1", "1.0", -1},
    {"PreReleaseWithHyphen", "1.0-beta.2", "1.0", -1},
    {"PreReleasesByNumber", "1.0-beta.2", "1.0-beta.10", -1},
    {"HyphenBeforeLettersIsNoField", "1.0-beta.2", "1.0beta2", 0},
    {"HyphenBetweenNumbersSeparates", "1.0-2", "1.0.2", 0},
    {"UnderscorePlusAndSpaceSeparate", "1_2+3 4", "1.2.3.4", 0},
    {"RunsOfSeparatorsCountOnce", "1..2", "1.2", 0},
    {"ConsolidatedBuild", "0.9-cons.8", "0.9", -1},
    {"ConsolidatedBuildsByNumber", "0.9-cons.8", "0.9-cons.10", -1},
    {"LeadingV", "v0.0.40", "0.0.39", 1},
    {"LeadingVEqual", "V1.2", "1.2.0", 0},
    {"LettersAfterTheLastNumberOlder", "1.0a", "1.0", -1},
    {"MoreAfterLettersNewer", "1b2", "1b", 1},
    {"LongNumbersNoOverflow", "1.99999999999999999999999999999", "1.100000000000000000000000000000", -1},
    {"SurroundingSpaces", " 1.2 ", "1.2", 0},
};

class CompareVersions : public ::testing::TestWithParam<Comparison> {};

TEST_P(CompareVersions, PartByPart) {
  const Comparison& c = GetParam();
  EXPECT_EQ(AppcastFormat::CompareVersions(c.a, c.b), c.order);
  // Each row is also checked swapped, so CompareVersions must be antisymmetric.
  EXPECT_EQ(AppcastFormat::CompareVersions(c.b, c.a), -c.order);
}

INSTANTIATE_TEST_SUITE_P(Versions, CompareVersions, ::testing::ValuesIn(kComparisons),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(IsVersion, AnyTextHoldingADigit) {
  // Any text holding a digit counts, even "build 7" or "1.".
  for (const char* good : {"1", "1.0", "2.0b3", "v0.0.40", "1.", "build 7"})
    EXPECT_TRUE(AppcastFormat::IsVersion(good)) << good;
  // Texts with no ASCII digit are refused, whether empty, letters only, separators only, or the
  // two-byte character in the last row.
  for (const char* bad : {"", "beta", "v", " . ", "\xd9\xa3"})
    EXPECT_FALSE(AppcastFormat::IsVersion(QString::fromUtf8(bad))) << bad;
}

// Feeds of the longest size a fetch takes, made of versions of every absurd
// length: each version is read in time to its own length.
TEST(CompareVersions, HugeVersionsCostTheirLength) {
  // Each string is about 600000 characters. manyFields equals "1" because every added field is
  // zero; ".1" makes it newer and "b" older. longField equals "1" with its leading zeros set
  // aside, and manyParts beats itself plus "a", since letters after the last number are older.
  const QString manyFields = "1" + QString(".0").repeated(300000);
  const QString longField = QString("0").repeated(600000) + "1";
  const QString manyLetters = "1.0" + QString("-beta").repeated(120000);
  const QString manyParts = "1" + QString("a1").repeated(300000);
  EXPECT_EQ(AppcastFormat::CompareVersions(manyFields, "1"), 0);
  EXPECT_EQ(AppcastFormat::CompareVersions(manyFields + ".1", "1"), 1);
  EXPECT_EQ(AppcastFormat::CompareVersions(manyFields + "b", "1"), -1);
  EXPECT_EQ(AppcastFormat::CompareVersions(longField, "1"), 0);
  EXPECT_EQ(AppcastFormat::CompareVersions("2." + longField, "1" + QString(".9").repeated(300000)), 1);
  EXPECT_EQ(AppcastFormat::CompareVersions(manyLetters, "1"), -1);
  EXPECT_EQ(AppcastFormat::CompareVersions(manyParts, manyParts + "a"), 1);
}

// The highest of a feed's versions is compared with every other item, which
// the long run it holds must not hold: the newest is still the right one.
// What each shape costs is measured by the feed benchmarks (Newest/...).
TEST(Newest, TheHighestIsNotReadAgainForEachItem) {
  // Each feed holds 30000 items: a huge first version and then short ones. newest is the index
  // expected: where the first is older, as with "1.0...b" against "1", it is 1, the first of the
  // equal short items.
  const int kLong = 600000;
  struct Shape {
    const char* name;
    QString first, other;
    std::size_t newest;
  };
  const Shape shapes[] = {
      {"many fields", "1" + QString(".0").repeated(kLong / 2), "1", 0},
      {"fields then letters", "1" + QString(".0").repeated(kLong / 2) + "b", "1", 1},
      {"leading zeros", QString("0").repeated(kLong) + "2", "1", 0},
      {"long letters", "1" + QString("z").repeated(kLong), "1a", 0},
      {"long separator", "1" + QString(".").repeated(kLong) + "9", "1.2", 0},
      {"leading spaces", QString(" ").repeated(kLong) + "2", "1", 0},
      {"many letter runs", "1.0" + QString("-beta").repeated(kLong / 5), "1", 1},
      {"many parts", "1" + QString("a1").repeated(kLong / 2), "1", 1},
  };
  for (const Shape& shape : shapes) {
    // 30000 copies of the short version, the first then replaced, so the long one would be
    // compared against every other item.
    std::vector<QString> versions(30000, shape.other);
    versions[0] = shape.first;
    const Appcast feed = Versions(versions);
    // Newest returns a pointer into the feed's items, so the result is checked by address, not by
    // value.
    EXPECT_EQ(AppcastFormat::Newest(feed), &feed.items[shape.newest]) << shape.name;
  }
}

TEST(Newest, TheHighestReadableVersionOutsideChannelsAndTheFirstOfEqualOnes) {
  // "1.10", "1.10.0" and "1.010" are equal and highest; the first of them, index 2, wins. "x" and
  // "" have no readable version and are passed over.
  const Appcast feed = Versions({"1.2", "x", "1.10", "", "1.9", "1.10.0", "1.010"});
  EXPECT_EQ(AppcastFormat::Newest(feed), &feed.items[2]);
  // "2.0" is in a beta channel and "3.0b1" in a nightly one, so only items without a channel count
  // and "1.5" at index 2 is the newest.
  Appcast betas = Versions({"1.0", "2.0", "1.5", "3.0b1"});
  betas.items[1].channel = "beta";
  betas.items[3].channel = "nightly";
  EXPECT_EQ(AppcastFormat::Newest(betas), &betas.items[2]);
  // No readable version, or no item at all, gives null rather than an item.
  EXPECT_EQ(AppcastFormat::Newest(Versions({"beta", ""})), nullptr);
  EXPECT_EQ(AppcastFormat::Newest(Appcast{}), nullptr);
}

// A feed either says something or is refused: a feed whose items all lack a
// readable version is never taken for "nothing newer".
struct JudgeCase {
  const char* name;
  QByteArray feed;
  const char* ownVersion;
  // The index of the item offered, or none when nothing is newer or the feed is refused.
  std::optional<std::size_t> update;
  const char* refusal;  // a part of it; null when the feed is read
};

// NoItems is read and offers nothing, while NoReadableVersion is refused;
// NoReadableVersionOutsideChannels is refused too although its channel item has a version.
// AnEmptyChannelTagNamesNone treats a channel of one space as none, so "1.1" is offered.
// OwnVersionWithLetters offers "2.0b3" to "2.0b2".
const JudgeCase kJudgements[] = {
    {"Newer", "<rss><item><enclosure version=\"1.0\"/></item><item><enclosure version=\"1.1\"/></item></rss>", "1.0", 1,
     nullptr},
    {"SameVersion", "<rss><item><enclosure version=\"1.1.0\"/></item></rss>", "1.1", std::nullopt, nullptr},
    {"Older", "<rss><item><enclosure version=\"1.0\"/></item></rss>", "1.0.1", std::nullopt, nullptr},
    {"NoItems", "<rss><channel/></rss>", "1.0", std::nullopt, nullptr},
    {"NoReadableVersion", "<rss><item><enclosure version=\"beta\"/></item><item/></rss>", "1.0", std::nullopt,
     "readable version"},
    {"NewerBeta", "<rss><item><enclosure version=\"1.0\"/></item><item><enclosure version=\"1.1b2\"/></item></rss>",
     "1.0.0", 1, nullptr},
    {"OwnVersionWithLetters", "<rss><item><version>2.0b3</version></item></rss>", "2.0b2", 0, nullptr},
    {"BetaChannelPassedOver",
     "<rss><item><version>1.1</version></item>"
     "<item><version>1.2</version><channel>beta</channel></item></rss>",
     "1.0", 0, nullptr},
    {"OnlyChannelItemsOfferNothing",
     "<rss><item><version>2.0</version><channel>beta</channel></item>"
     "<item><version>beta</version><channel>nightly</channel></item></rss>",
     "1.0", std::nullopt, nullptr},
    {"AnEmptyChannelTagNamesNone", "<rss><item><version>1.1</version><channel> </channel></item></rss>", "1.0", 0,
     nullptr},
    {"NoReadableVersionOutsideChannels",
     "<rss><item><version>2.0</version><channel>beta</channel></item><item><version>next</version></item></rss>", "1.0",
     std::nullopt, "readable version"},
    {"Malformed", "<rss><item>", "1.0", std::nullopt, "Premature end"},
};

class Judge : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(Judge, SaysWhetherAnItemIsNewerOrWhyTheFeedIsRefused) {
  const JudgeCase& c = GetParam();
  // The verdict carries the parsed feed, the offered index and the refusal together.
  const AppcastFormat::Verdict verdict = AppcastFormat::Judge(c.feed, c.ownVersion, English());
  EXPECT_EQ(verdict.update, c.update);
  // A feed comes back exactly when the row expects no refusal; the update is checked in both
  // cases, so a refused feed must offer nothing.
  EXPECT_EQ(verdict.feed.has_value(), c.refusal == nullptr);
  if (c.refusal) {
    EXPECT_TRUE(verdict.refusal.contains(QString::fromUtf8(c.refusal))) << verdict.refusal.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Feeds, Judge, ::testing::ValuesIn(kJudgements),
                         [](const auto& row) { return std::string(row.param.name); });

// Feeds written as their makers write them: what each offers a program of
// the version given.
struct RealFeedCase {
  const char* name;
  const char* feed;
  const char* ownVersion;
  std::optional<std::size_t> update;
  // Null with the URL when nothing is offered; the display version is the short version string
  // when there is one, else the version.
  const char* version;  // the update's display version, and its download
  const char* fileURL;
};

// Versions as the item's elements, its notes HTML, a beta in a channel.
const char kChildElementsFeed[] = R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
  <channel>
    <title>Orvalis</title>
    <item>
      <title>Orvalis 1.3 beta 2</title>
      <sparkle:version>1.3b2</sparkle:version>
      <sparkle:shortVersionString>1.3 beta 2</sparkle:shortVersionString>
      <sparkle:channel>beta</sparkle:channel>
      <description><![CDATA[<h2>Try the new picker</h2><p>Please report what breaks.</p>]]></description>
      <enclosure url="https://orvalis.example/beta/Orvalis-1.3b2.tar.gz" length="1200" type="application/gzip"/>
    </item>
    <item>
      <title>Orvalis 1.2.1</title>
      <pubDate>Tue, 15 Dec 2026 09:00:00 +0000</pubDate>
      <sparkle:version>1.2.1</sparkle:version>
      <sparkle:shortVersionString>1.2.1</sparkle:shortVersionString>
      <sparkle:releaseNotesLink>https://orvalis.example/notes/1.2.1.html</sparkle:releaseNotesLink>
      <description><![CDATA[<style>h2 { color: red }</style><h2>Fixes</h2><ul><li>Leap days</li><li><em>Faster</em> start</li></ul>]]></description>
      <enclosure url="https://orvalis.example/Orvalis-1.2.1.tar.gz" length="1100" type="application/gzip"
                 sparkle:edSignature="7cLALFUHSwvEJWSkV8aMreoBe4fhRa4FncC5NoThKxwThL6FDR7hTiPJh1fo2uagnPogisnQsgFgq6mGkt2RBw=="/>
    </item>
    <item>
      <title>Orvalis 1.2</title>
      <sparkle:version>1.2</sparkle:version>
      <enclosure url="https://orvalis.example/Orvalis-1.2.tar.gz" length="1000" type="application/gzip"/>
    </item>
  </channel>
</rss>)";

// Versions with letters as enclosure attributes, an archive per system.
const char kPreReleasesFeed[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle" version="2.0">
<channel>
<item>
  <title>2.0 beta 3</title>
  <description>Plain notes: a &lt; b stays as written.</description>
  <enclosure url="https://orvalis.example/2.0b3/orvalis-mac.zip" sparkle:os="macos"/>
  <enclosure url="https://orvalis.example/2.0b3/orvalis-linux.tar.xz" sparkle:version="2.0b3" sparkle:os="linux"/>
  <enclosure url="https://orvalis.example/2.0b3/orvalis-windows.zip" sparkle:version="2.0b3" sparkle:os="windows"/>
</item>
<item>
  <title>1.9.2</title>
  <link>https://orvalis.example/download/1.9.2</link>
  <enclosure url="https://orvalis.example/1.9.2/orvalis-linux.tar.xz" sparkle:version="1.9.2" sparkle:shortVersionString="1.9.2"/>
</item>
<item>
  <title>2.0 release candidate</title>
  <enclosure url="https://orvalis.example/2.0rc1/orvalis-linux.tar.xz" sparkle:version="2.0-rc.1"/>
  <sparkle:channel>testing</sparkle:channel>
</item>
</channel>
</rss>)";

// Tags of a code host's releases, the notes escaped HTML.
const char kTaggedFeed[] = R"(<rss version="2.0">
<channel>
<item><title>v0.0.40</title><link>https://code.example/orvalis/releases/v0.0.40</link>
<description>&lt;p&gt;Adds the &lt;a href="https://code.example/orvalis/pull/12"&gt;week view&lt;/a&gt;&lt;/p&gt;</description>
<enclosure url="https://code.example/orvalis/releases/download/v0.0.40/orvalis.tar.gz" version="v0.0.40"/></item>
<item><title>v0.0.39</title>
<enclosure url="https://code.example/orvalis/releases/download/v0.0.39/orvalis.tar.gz" version="v0.0.39"/></item>
<item><title>0.0.9-cons.8</title><version>0.0.9-cons.8</version></item>
</channel>
</rss>)";

// Nothing but betas and nightly builds: readable, and nothing for this program.
const char kOnlyBetasFeed[] = R"(<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
<channel>
<item><title>Nightly</title><sparkle:version>1.4.0-nightly.20261214</sparkle:version><sparkle:channel>nightly</sparkle:channel></item>
<item><title>1.4 beta 1</title><sparkle:version>1.4b1</sparkle:version><sparkle:channel>beta</sparkle:channel></item>
</channel>
</rss>)";

// Declared XML 1.3, as a feed generator writes it, the notes in CDATA.
const char kXml13Feed[] = R"(<?xml version="1.3" encoding="UTF-8"?>
<rss xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle" xmlns:dc="http://purl.org/dc/elements/1.1/" version="2.0">
  <channel>
    <title>Orvalis Changelog</title>
    <link>https://orvalis.example/appcast.xml</link>
    <description>Most recent changes with links to updates.</description>
    <language>en</language>
    <item>
      <title>Version 1.4.0</title>
      <sparkle:releaseNotesLink>https://orvalis.example/notes/1.4.0.html</sparkle:releaseNotesLink>
      <description><![CDATA[<h2>New</h2><ul><li>Week numbers in the picker</li><li>Faster start</li></ul>]]></description>
      <pubDate>Mon, 14 Dec 2026 10:00:00 +0000</pubDate>
      <sparkle:minimumSystemVersion>10.13</sparkle:minimumSystemVersion>
      <enclosure url="https://orvalis.example/download/Orvalis-1.4.0.tar.gz" sparkle:version="140"
                 sparkle:shortVersionString="1.4.0" length="5242880" type="application/octet-stream"
                 sparkle:edSignature="eXbQ3JzL6M2WJtQqk0m0W0E8Jk3gZl1vQmK0n6Vb1Yt7Qy8w+3pZk9y1uWc3Kx0q0n2s5w4f8a1d6g3h7j9k0Aw=="/>
    </item>
    <item>
      <title>Version 1.3.2</title>
      <description><![CDATA[<p>Fixes the &ldquo;Today&rdquo; button after midnight.</p>]]></description>
      <pubDate>Tue, 03 Nov 2026 09:30:00 +0000</pubDate>
      <enclosure url="https://orvalis.example/download/Orvalis-1.3.2.tar.gz" sparkle:version="132"
                 sparkle:shortVersionString="1.3.2" length="5190000" type="application/octet-stream"/>
    </item>
  </channel>
</rss>
)";

// DeclaredXml13 offers "140" to "132" and shows "1.4.0" as its short version.
// ChildElementsBetaInAChannel passes over the beta at index 0 for 1.2.1 at index 1. PreReleases
// skips the mac enclosure with no version and takes the linux one, "2.0b3", newer than "1.9.2";
// the release candidate in its testing channel is passed over. Tagged feeds compare "v0.0.40" with
// its v set aside.
const RealFeedCase kRealFeeds[] = {
    {"DeclaredXml13", kXml13Feed, "132", 0, "1.4.0", "https://orvalis.example/download/Orvalis-1.4.0.tar.gz"},
    {"ChildElementsBetaInAChannel", kChildElementsFeed, "1.0.0", 1, "1.2.1",
     "https://orvalis.example/Orvalis-1.2.1.tar.gz"},
    {"ChildElementsUpToDate", kChildElementsFeed, "1.2.1", std::nullopt, nullptr, nullptr},
    {"PreReleasesTheFirstEnclosureWithAVersion", kPreReleasesFeed, "1.9.2", 0, "2.0b3",
     "https://orvalis.example/2.0b3/orvalis-linux.tar.xz"},
    {"PreReleasesAboveTheBeta", kPreReleasesFeed, "2.0", std::nullopt, nullptr, nullptr},
    {"TaggedNewer", kTaggedFeed, "0.0.39", 0, "v0.0.40",
     "https://code.example/orvalis/releases/download/v0.0.40/orvalis.tar.gz"},
    {"TaggedOlder", kTaggedFeed, "1.0.0", std::nullopt, nullptr, nullptr},
    {"OnlyBetas", kOnlyBetasFeed, "1.0.0", std::nullopt, nullptr, nullptr},
};

class RealFeeds : public ::testing::TestWithParam<RealFeedCase> {};

// A real feed must always be read; the refusal is printed if it is not.
TEST_P(RealFeeds, OfferTheNewestReleaseOutsideChannels) {
  const RealFeedCase& c = GetParam();
  const AppcastFormat::Verdict verdict = AppcastFormat::Judge(c.feed, c.ownVersion, English());
  ASSERT_TRUE(verdict.feed) << verdict.refusal.toStdString();
  ASSERT_EQ(verdict.update, c.update);
  // Nothing more to check when the row expects no update.
  if (!c.update) return;
  const AppcastItem& update = verdict.feed->items[*c.update];
  EXPECT_EQ(update.DisplayVersion(), c.version);
  EXPECT_EQ(update.fileURL, c.fileURL);
}

INSTANTIATE_TEST_SUITE_P(Feeds, RealFeeds, ::testing::ValuesIn(kRealFeeds),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(UpdateLanguage, FirstInterfaceLanguageElseEnglish) {
  // A region after a hyphen is set aside, and the English texts are a single object whose address
  // the last checks compare.
  const UpdateTexts& english = UpdateLanguage::For({"en-US"});
  EXPECT_STREQ(english.close, "Close");
  // The first listed language with texts wins: French comes before English here.
  EXPECT_STREQ(UpdateLanguage::For({"fr-FR", "en"}).close, "Fermer");
  EXPECT_STREQ(UpdateLanguage::For({"de"}).close, "Schließen");
  // An underscore separates the region as well as a hyphen.
  EXPECT_STREQ(UpdateLanguage::For({"de_CH"}).close, "Schließen");
  // Only the first listed language is looked at: "it-IT" has no texts, and English is chosen
  // though French follows.
  EXPECT_EQ(&UpdateLanguage::For({"it-IT", "fr"}), &english);
  // An empty list falls back to English too.
  EXPECT_EQ(&UpdateLanguage::For({}), &english);
}
}  // namespace
