#include "update/framework/ReleaseNotes.h"

#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <array>

#include "platform/HtmlNesting.h"

namespace {
// The elements whose tag marks notes as HTML: those release notes use.
constexpr std::array<QStringView, 37> kHtmlElements = {
    u"a",      u"b",     u"blockquote", u"body", u"br", u"code", u"dd",  u"div",    u"dl",    u"dt",
    u"em",     u"font",  u"h1",         u"h2",   u"h3", u"h4",   u"h5",  u"h6",     u"head",  u"hr",
    u"html",   u"i",     u"img",        u"li",   u"ol", u"p",    u"pre", u"script", u"small", u"span",
    u"strong", u"style", u"table",      u"td",   u"tr", u"u",    u"ul"};

// The elements whose content is never shown.
constexpr std::array<QStringView, 3> kHiddenElements = {u"style", u"script", u"head"};

// HTML within Markdown would reach the toolkit's own HTML reader, past the
// nesting cap: it shows as text.
constexpr QTextDocument::MarkdownFeatures kMarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                            QTextDocument::MarkdownNoHTML);

// A comment, whose tags are text the notes never show.
constexpr QStringView kCommentStart = u"<!--";
constexpr QStringView kCommentEnd = u"-->";

bool IsNameCharacter(QChar c) { return c.isLetterOrNumber(); }

// The element name of a tag beginning at `at` ("<name" or "</name"), when it
// is followed by what may follow a name in a tag; empty otherwise.
QStringView TagName(QStringView text, qsizetype at, bool& end) {
  qsizetype start = at + 1;
  end = start < text.size() && text[start] == u'/';
  if (end) ++start;
  qsizetype stop = start;
  while (stop < text.size() && IsNameCharacter(text[stop])) ++stop;
  if (stop == start || stop == text.size()) return {};
  if (!text[stop].isSpace() && text[stop] != u'>' && text[stop] != u'/') return {};
  return text.sliced(start, stop - start);
}

template <std::size_t N>
bool IsOneOf(QStringView name, const std::array<QStringView, N>& names) {
  return std::any_of(names.begin(), names.end(),
                     [&](QStringView known) { return name.compare(known, Qt::CaseInsensitive) == 0; });
}

// Where the text goes on after the end tag "</name ...>" found from `from`:
// the end of the text when the element is left open.
qsizetype AfterEndTag(QStringView text, QStringView name, qsizetype from) {
  const QString endTag = QStringLiteral("</") + name.toString();
  for (qsizetype at = text.indexOf(endTag, from, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(endTag, at + 1, Qt::CaseInsensitive)) {
    bool end = false;
    if (TagName(text, at, end).size() != name.size()) continue;  // "</styles>" ends no <style>
    const qsizetype close = text.indexOf(u'>', at);
    return close < 0 ? text.size() : close + 1;
  }
  return text.size();
}
}  // namespace

namespace ReleaseNotes {
bool IsHtml(const QString& notes) {
  for (qsizetype at = notes.indexOf(u'<'); at >= 0; at = notes.indexOf(u'<', at + 1)) {
    bool end = false;
    if (IsOneOf(TagName(notes, at, end), kHtmlElements)) return true;
  }
  return false;
}

// A comment is kept whole, tags and all. One left open is read past as text,
// and so is every later one: no end follows them either.
QString WithoutHiddenParts(const QString& html) {
  QString kept;
  kept.reserve(html.size());
  qsizetype copied = 0;
  bool commentsEnd = true;
  for (qsizetype at = html.indexOf(u'<'); at >= 0; at = html.indexOf(u'<', std::max(at + 1, copied))) {
    if (commentsEnd && QStringView(html).sliced(at).startsWith(kCommentStart)) {
      const qsizetype close = html.indexOf(kCommentEnd, at + kCommentStart.size());
      if (close >= 0) {
        at = close + kCommentEnd.size() - 1;
        continue;
      }
      commentsEnd = false;
    }
    bool end = false;
    const QStringView name = TagName(html, at, end);
    if (end || !IsOneOf(name, kHiddenElements)) continue;
    kept += QStringView(html).sliced(copied, at - copied);
    copied = AfterEndTag(html, name, at);
  }
  kept += QStringView(html).sliced(copied);
  return kept;
}

Markup Shown(const QString& html, int maxCharacters) {
  QString markup = WithoutHiddenParts(html);
  const bool cut = markup.size() > maxCharacters;
  if (cut) {
    markup.truncate(maxCharacters);
    // A tag cut in two would show its first half as text.
    const qsizetype open = markup.lastIndexOf(u'<');
    if (open >= 0 && markup.indexOf(u'>', open) < 0) markup.truncate(open);
  }
  return {HtmlNesting::Capped(markup), cut};
}

// The fragment's markup gives no page-wide font, so the notes keep the view's.
Markup ShownMarkdown(const QString& markdown, int maxCharacters) {
  const QString html = QTextDocumentFragment::fromMarkdown(markdown.left(maxCharacters), kMarkdownFeatures).toHtml();
  return {HtmlNesting::Capped(WithoutHiddenParts(html)), markdown.size() > maxCharacters};
}
}  // namespace ReleaseNotes
