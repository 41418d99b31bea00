// Which notes are HTML, what of them is never shown, the bound on what is laid
// out, and Markdown notes written as HTML.
#include "update/framework/ReleaseNotes.h"

#include <gtest/gtest.h>

#include "platform/HtmlNesting.h"

namespace {
// The cases show that a tag counts only when its name is a known HTML element, in any letter case,
// opening or closing, with its closing bracket: brackets around other words, an unknown name like
// paragraph, or an unclosed "<p" are not enough.
TEST(ReleaseNotes, AreHtmlWhenTheyHoldATagOfHtml) {
  const std::pair<const char*, bool> cases[] = {
      {"<p>New</p>", true},
      {"Fixes<br/>more", true},
      {"Fixes<BR>more", true},
      {"<ul>\n<li>one", true},
      {"a </li> b", true},
      {"<a href=\"https://o.example\">x</a>", true},
      {"<style>p{}</style>", true},
      {"plain text", false},
      {"a < b and c > d", false},
      {"Press <Ctrl> and <Enter>", false},
      {"<paragraph>", false},
      {"<p", false},
      {"", false},
  };
  for (const auto& [notes, html] : cases) {
    SCOPED_TRACE(notes);
    EXPECT_EQ(ReleaseNotes::IsHtml(notes), html);
  }
}

// Each element goes from its opening tag through its closing tag. Names match regardless of case
// and only as whole names, so styles is kept. An unclosed element takes the rest of the text, and
// a stray closing tag stays. A closed comment shields the tags inside it, but in an unclosed
// comment a style tag still drops everything after it.
TEST(ReleaseNotes, DropStyleScriptAndHeadWithTheirContent) {
  const std::pair<const char*, const char*> cases[] = {
      {"a<style>p { color: red }</style>b", "ab"},
      {"a<STYLE type=\"text/css\">x</Style >b", "ab"},
      {"a<script>if (a<b) x();</script>b", "ab"},
      {"<head><title>T</title><style>x</style></head><body>b", "<body>b"},
      {"a<style>no end", "a"},
      {"a<styles>b</styles>", "a<styles>b</styles>"},
      {"a<style>x</styles>y</style>b", "ab"},
      {"a</style>b", "a</style>b"},
      {"<p>kept</p>", "<p>kept</p>"},
      {"a<!-- <script> -->b<style>x</style>c", "a<!-- <script> -->bc"},
      {"a<!-- <style> b", "a<!-- "},
  };
  for (const auto& [html, kept] : cases) {
    SCOPED_TRACE(html);
    EXPECT_EQ(ReleaseNotes::WithoutHiddenParts(html), kept);
  }
}

TEST(ReleaseNotes, ShownAreCutOutsideATagAndCapped) {
  const ReleaseNotes::Markup whole = ReleaseNotes::Shown("<p>short</p>", 100);
  EXPECT_FALSE(whole.cut);
  EXPECT_TRUE(whole.html.contains("short"));

  // The paragraph is 17 characters, so a bound of 25 falls inside the anchor's opening tag. The
  // cut comes before that tag, leaving neither a half tag nor an escaped bracket.
  const ReleaseNotes::Markup cut = ReleaseNotes::Shown("<p>0123456789</p><a href=\"https://o.example\">x</a>", 25);
  EXPECT_TRUE(cut.cut);
  EXPECT_FALSE(cut.html.contains("href")) << cut.html.toStdString();
  EXPECT_FALSE(cut.html.contains("&lt;"));

  // 200 nested divs are cut to at least one and at most HtmlNesting::kMaxNesting of them.
  const ReleaseNotes::Markup deep = ReleaseNotes::Shown(QString("<div>").repeated(200) + "x", 100000);
  EXPECT_GT(deep.html.count("<div"), 0);
  EXPECT_LE(deep.html.count("<div"), HtmlNesting::kMaxNesting);
}

// The bound is on the notes as written; HTML within them is text, so nothing
// of it escapes the cap.
TEST(ReleaseNotes, MarkdownIsWrittenAsHtmlWithinTheBound) {
  // Markdown headings and list items become h1 and li, raw HTML in the notes is escaped, and no
  // style element is added.
  const ReleaseNotes::Markup whole = ReleaseNotes::ShownMarkdown("# New\n\n- *one*\n\n<script>x</script>", 1000);
  EXPECT_FALSE(whole.cut);
  EXPECT_TRUE(whole.html.contains("<h1")) << whole.html.toStdString();
  EXPECT_TRUE(whole.html.contains("<li")) << whole.html.toStdString();
  EXPECT_TRUE(whole.html.contains("&lt;script&gt;x&lt;/script&gt;")) << whole.html.toStdString();
  EXPECT_FALSE(whole.html.contains("<style")) << whole.html.toStdString();

  // 1000 copies of "word " make 5000 characters, and a bound of 50 keeps exactly ten of them.
  const ReleaseNotes::Markup cut = ReleaseNotes::ShownMarkdown(QString("word ").repeated(1000), 50);
  EXPECT_TRUE(cut.cut);
  EXPECT_EQ(cut.html.count("word"), 10);
}
}  // namespace
