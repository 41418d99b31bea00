// The page markup as the view lays it out: written again in a form whose
// nesting is known, nesting beyond the limits losing its tags and keeping its
// text, and markup the layout would read otherwise than a first look suggests
// read as the layout reads it.
#include <gtest/gtest.h>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "platform/HtmlNesting.h"

namespace {
String Repeated(const char* part, int times) { return String(part).repeated(times); }

struct NestingCase {
  const char* name;
  String html;
  String capped;
};

// The limits by their numbers: a change to the header shows here.
constexpr int kDeep = 64;
constexpr int kTables = 4;

const NestingCase kCases[] = {
    // Comments become empty ones, attribute values go in double quotes with
    // their ">" as an entity, and an end tag brings the end tags of the
    // elements still open inside it.
    {"OrdinaryPageWrittenCanonically",
     "<!DOCTYPE html><html><head><title>Notes</title></head><body><!-- <div> --><p class=\"a>b\">One<br>two "
     "&lt;<table><tr><td>x</td></tr></table></body></html>",
     "<!----><html><head><title>Notes</title></head><body><!----><p class=\"a&gt;b\">One<br>two "
     "&lt;<table><tr><td>x</td></tr></table></p></body></html>"},
    {"AtTheLimit", Repeated("<div>", kDeep) + "x" + Repeated("</div>", kDeep),
     Repeated("<div>", kDeep) + "x" + Repeated("</div>", kDeep)},
    {"OneLevelTooDeep", Repeated("<div>", kDeep) + "<b>x</b>" + Repeated("</div>", kDeep),
     Repeated("<div>", kDeep) + "x" + Repeated("</div>", kDeep)},
    {"FarTooDeepAndUnclosed", Repeated("<div>", 100000) + "x", Repeated("<div>", kDeep) + "x"},
    {"LevelsReopenAfterClosing", Repeated("<i>", kDeep) + "<b>a</b>" + Repeated("</i>", kDeep) + "<b>c</b>",
     Repeated("<i>", kDeep) + "a" + Repeated("</i>", kDeep) + "<b>c</b>"},
    // Names in lower case, values quoted.
    {"EmptyElementsOpenNoLevel", Repeated("<div>", kDeep) + "<br><IMG src=x alt=y><hr/>x",
     Repeated("<div>", kDeep) + "<br>y<hr/>x"},
    // A picture is its alternative text, read as the layout reads a value;
    // nothing that names a resource is left.
    {"PicturesAreTheirAlternativeText",
     "<img src=\"/dev/stdin\" alt=\"a &amp; <b>\"><img src='x.png' alt='c&amp;d'><IMG SRC=file:y ALT=e><img "
     "src=\"data:image/png;base64,AA\">.",
     "a &amp; &lt;b&gt;c&amp;amp;de."},
    {"ResourcesAreNotNamed",
     "<link rel=stylesheet href=\"a.css\"><body background=\"b.png\" bgcolor=\"#fff\"><table background='c.png'>"
     "<tr><td style=\"background-image: URL(d.png)\">x</td><td style=\"color: red\">y</td>"
     "<td style=\"background-image: &#117;rl(e.png)\">z</td><td style=\"background-image: \\75 rl(f.png)\">w",
     "<body bgcolor=\"#fff\"><table><tr><td>x</td><td style=\"color: red\">y</td><td>z</td><td>w"},
    // The layout skips spaces after "<" but reads no name after "</ ".
    {"SpacedStartTagsCountSpacedEndTagsAreText", Repeated("< DIV >", kDeep) + "<b>x</ b>",
     Repeated("<div>", kDeep) + "x&lt;/ b>"},
    {"TablesAtTheLimit", Repeated("<table><tr><td>", kTables) + "x" + Repeated("</td></tr></table>", kTables),
     Repeated("<table><tr><td>", kTables) + "x" + Repeated("</td></tr></table>", kTables)},
    {"TableTooDeepLosesItsParts",
     Repeated("<table><tr><td>", kTables) +
         "<table><tr><th>a</th><td><table><tr><td>b</td></tr></table></td></tr>"
         "</table><b>c</b>" +
         Repeated("</td></tr></table>", kTables) + "<table><tr><td>d",
     Repeated("<table><tr><td>", kTables) + "ab<b>c</b>" + Repeated("</td></tr></table>", kTables) +
         "<table><tr><td>d"},
    // A "<" that begins no tag shows as itself.
    {"TagWithoutItsEnd", "<div><b", "<div>&lt;b"},
    // A tag with no ">" after it takes the rest of the page: all of it is
    // text, read once however many "<" it holds.
    {"UnendedTagMakesTheRestText", "<b>x</b><a <i y", "<b>x</b>&lt;a &lt;i y"},
    // So does a quoted value the page ends in, whatever it holds.
    {"PageEndingInADoubleQuotedValueKeepsIt", "<b>x</b><i title=\"a>b", "<b>x</b>&lt;i title=\"a>b"},
    {"PageEndingInASingleQuotedValueKeepsIt", "<b>x</b><i title='a>b", "<b>x</b>&lt;i title='a>b"},
    {"ManyUnendedTags", Repeated("<a b='x' c='", 100000), Repeated("&lt;a b='x' c='", 100000)},
    // A single quote ends its value wherever it stands, the page's last ">"
    // and another quote after it included.
    {"SingleQuotedValuesInThePagesLastTag", "<p>Now<img src='shot.png' alt='Screenshot'>", "<p>NowScreenshot"},
    {"SingleQuotedValueBeforeThePagesLastCharacter", "a<br class='x'>", "a<br class=\"x\">"},
    {"SingleQuotedValueBeforeAQuote", "<img alt='a'b'><img alt='c''d'>e", "ace"},
    // A bare key's value is the layout's "1", which it never shows for a
    // picture.
    {"BareAlternativeShowsNothing", "<img src=x.png alt>.<IMG ALT title='t'>", "."},
    {"LessThanInText", "a < b <3 <", "a &lt; b &lt;3 &lt;"},
    {"SpacedTableEndClosesNothing", Repeated("<table><tr><td>x</ table>", kTables + 4),
     Repeated("<table><tr><td>x&lt;/ table>", kTables) + Repeated("x&lt;/ table>", 4)},
    {"StrayEndTagsCloseNothing", Repeated("<div>x</zz>", kDeep + 6), Repeated("<div>x", kDeep) + Repeated("x", 6)},
    // The layout opens an element for "<3>" or "<?x>"; neither reaches it.
    {"LessThanBeforeNoNameOpensNothing", Repeated("<?x>", 100) + Repeated("<3>", 100) + "y",
     Repeated("&lt;3>", 100) + "y"},
    {"EndTagInAQuotedValueIsNoTag", "<table><tr><td><a title=\"</table>\">x</a>",
     "<table><tr><td><a title=\"&lt;/table&gt;\">x</a>"},
    {"SpacedCommentIsAComment", "<table>< !-- </table> -->x", "<table><!---->x"},
    {"QuotedOrEncodedNamesAreText", "<t&#97;ble><\"table\">x", "&lt;t&#97;ble>&lt;\"table\">x"},
    {"UnknownElementsOpenLevels", Repeated("<wbr>", kDeep) + "<source>x</source>", Repeated("<wbr>", kDeep) + "x"},
    {"SelfClosedElementsOpenNothing", "<a name=\"top\"/><b>x</b>", "<a name=\"top\"/><b>x</b>"},
    // Keys that are no plain names and empty values are left out, as the
    // layout ignores an empty value; a bare key has the layout's value "1";
    // single quotes decode no entity.
    {"AttributesReadAsTheLayoutReadsThem",
     "<font color='red' size=3 x\"y=1 \"q\"=2 alt=\"\" nowrap title='a&amp;b' lang=a\"b>x",
     "<font color=\"red\" size=\"3\" nowrap=\"1\" title=\"a&amp;amp;b\" lang=\"a&quot;b\">x"},
    // The parents and ends the layout would add or imply, written out.
    {"CellOutsideATableGetsOne", "<td>a<td>b", "<table><tr><td>a</td><td>b"},
    {"ParagraphEndsTheParagraphItIsIn", "<p>a<b>b<p>c", "<p>a<b>b</b></p><p>c"},
    {"ListItemEndsTheItemItIsIn", "<ul><li>a<li>b</ul>", "<ul><li>a</li><li>b</li></ul>"},
    {"EndTagEndsTheElementsInside", "<b><i>x</b>y</i>", "<b><i>x</i></b>y"},
    {"EmptyCommentKeepsWhatFollows", "a<!---->b<i>c</i>", "a<!---->b<i>c</i>"},
    {"EmptyAngleBracketsAreText", "a <> b", "a &lt;> b"},
    // A doubled quote ends the value at the first; the second begins a key
    // that is no plain name.
    {"DoubledDoubleQuote", "<a title=\"x\"\"y\">z</a>", "<a title=\"x\">z</a>"},
    // A row is no cell: a table in it, outside any cell, goes with its parts.
    {"TableInARowOutsideACellGoes", "<table><tr><table><tr><td>x</td></tr></table></tr></table>",
     "<table><tr>x</tr></table>"},
    {"CellDirectlyInATableAtTheDepthLimit", Repeated("<div>", kDeep - 2) + "<table><td>x",
     Repeated("<div>", kDeep - 2) + "<table>x"},
    {"CellDirectlyInATableBelowTheDepthLimit", Repeated("<div>", kDeep - 3) + "<table><td>x",
     Repeated("<div>", kDeep - 3) + "<table><tr><td>x"},
};

class Capped : public ::testing::TestWithParam<NestingCase> {};

TEST_P(Capped, KeepsTheTextAndTheTagsWithinTheLimits) {
  EXPECT_EQ(HtmlNesting::Capped(GetParam().html).toStdString(), GetParam().capped.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Pages, Capped, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Markup the capping writes otherwise, which the layout reads as it reads the
// page: quoted values with a doubled quote, an empty comment.
TEST(CappedLayout, IsReadAsThePageIsRead) {
  const String pages[] = {
      "<a href=\"x\"\"y\" title=\"t\">z</a>",
      "<a href='x''y' title='t'>z</a>",
      "<a href='x'' title='t'>z</a>",
      "<font color=\"\"red\"\">z</font>",
      "a<!---->b<b>c</b>",
      "<a href='x'y' title='t'>z</a>",
      "<font color='red'>z</font><br title='t'>",
      "<font color='red' title='t'>z",
  };
  for (const String& page : pages) {
    SCOPED_TRACE(page.toStdString());
    QTextDocument original, capped;
    original.setHtml(page);
    capped.setHtml(HtmlNesting::Capped(page));
    EXPECT_EQ(capped.toHtml().toStdString(), original.toHtml().toStdString());
  }
}

// A page that notes every resource the layout asks for, and gives none.
class Asking : public QTextDocument {
public:
  std::vector<QUrl> asked;

protected:
  QVariant loadResource(int, const QUrl& name) override {
    asked.push_back(name);
    return QByteArray();
  }
};

// Pages naming pictures and style sheets in the forms the layout reads, laid
// out after capping: the layout asks for none, and no picture is left in the
// page.
TEST(CappedLayout, AsksForNothingThePageNames) {
  const String pages[] = {
      "<p>a<img src=\"/tmp/x.png\" alt=\"b\">c</p>",
      "<img\nsrc=x.png><IMG SRC='qrc:/y.png'><img src=file:///z.png width=9 height=9>",
      "<img alt=\"'\" src=\"x.png\"><img title='\"' src='y.png'><img src=\"a\"\"b\">",
      "<body background=\"x.png\"><table background=x.png><tr><td background='y.png'>c</td></tr></table>",
      "<p style=\"background-image:url(x.png)\">a</p><p style='background: URL(\"y.png\")'>b</p>",
      "<p style=\"background-image:&#117;rl(x.png)\">a</p><p style=\"background-image:\\75 rl(y.png)\">b</p>",
      "<link rel=\"stylesheet\" href=\"x.css\"><link rel=stylesheet type=text/css href=y.css>a",
      "<table><tr><td><div><img src=\"data:image/png;base64,AA\"></div></td></tr></table>",
  };
  for (const String& page : pages) {
    SCOPED_TRACE(page.toStdString());
    Asking document;
    document.setHtml(HtmlNesting::Capped(page));
    document.setTextWidth(400);
    document.size();
    EXPECT_TRUE(document.asked.empty()) << document.asked.front().toString().toStdString();
    EXPECT_FALSE(document.toPlainText().contains(QChar::ObjectReplacementCharacter));
  }
}

// How many tables inside one another the laid-out page holds at most.
int TableDepth(const QTextFrame* frame) {
  int deepest = 0;
  for (const QTextFrame* child : frame->childFrames()) {
    const int depth = TableDepth(child) + (qobject_cast<const QTextTable*>(child) ? 1 : 0);
    deepest = std::max(deepest, depth);
  }
  return deepest;
}

// Pages whose markup would nest tables far deeper in the layout than they
// seem to, each laid out for real after capping.
TEST(CappedLayout, HostilePagesNestNoTableBeyondTheLimit) {
  const int many = 30;
  const String pages[] = {
      Repeated("<table><tr><td>x</ table>", many),
      Repeated("<table><tr><td><a title=\"</table>\">x", many),
      Repeated("<table><tr><td>< !-- </table> -->x", many),
      Repeated("<t&#97;ble><tr><td>x", many),
      Repeated("<table><td>x", many),
      "<table><tr><td>a" + Repeated("<caption>c<td>x", many),
      Repeated("<caption><td/>x", many),
      Repeated("<p><b><p><table><tr><td>x</b>", many),
      Repeated("<table><tr><dd>x</dd><td>y", many),
      Repeated("<div>x</zz><table><tr><td>", many),
  };
  for (const String& page : pages) {
    SCOPED_TRACE(page.left(60).toStdString());
    QTextDocument document;
    document.setHtml(HtmlNesting::Capped(page));
    document.setTextWidth(400);
    EXPECT_GT(document.size().height(), 0);
    EXPECT_LE(TableDepth(document.rootFrame()), kTables);
    EXPECT_TRUE(document.toPlainText().contains(u'x'));
  }
}
}  // namespace
