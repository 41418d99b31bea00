#include "platform/HtmlNesting.h"

#include <array>

namespace HtmlNesting {
namespace {
// Elements that never hold anything, so never open a level.
constexpr std::array<const char16_t*, 14> kVoidElements = {u"area",  u"base",   u"br",    u"col",  u"embed",
                                                           u"hr",    u"img",    u"input", u"link", u"meta",
                                                           u"param", u"source", u"track", u"wbr"};
// The parts of a table, which go with it when its tags are dropped.
constexpr std::array<const char16_t*, 9> kTableParts = {u"table", u"caption", u"colgroup", u"thead", u"tbody",
                                                        u"tfoot", u"tr",      u"td",       u"th"};

template <std::size_t N>
bool IsOneOf(QStringView name, const std::array<const char16_t*, N>& names) {
  for (const char16_t* candidate : names) {
    if (name.compare(QStringView(candidate), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// One tag of the markup: where it ends, its name, and whether it closes.
// Quotes are not looked at, so that a ">" within an attribute ends the tag
// early: every "<" followed by a name counts as a tag, which keeps the counts
// at or above the levels the layout opens.
struct Tag {
  qsizetype end = -1;  // one past its ">"; -1 when the markup holds no tag there
  QStringView name;
  bool closing = false;
};

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u':'; }

qsizetype SkipSpace(QStringView html, qsizetype i) {
  while (i < html.size() && html[i].isSpace()) ++i;
  return i;
}

// The start or end tag at `at` (which holds "<").
Tag ReadTag(QStringView html, qsizetype at) {
  Tag tag;
  qsizetype i = SkipSpace(html, at + 1);
  if (i < html.size() && html[i] == u'/') {
    tag.closing = true;
    i = SkipSpace(html, i + 1);
  }
  const qsizetype nameStart = i;
  if (i >= html.size() || !html[i].isLetter()) return tag;
  while (i < html.size() && IsNameChar(html[i])) ++i;
  tag.name = html.mid(nameStart, i - nameStart);
  const qsizetype close = html.indexOf(u'>', i);
  if (close >= 0) tag.end = close + 1;
  return tag;
}

// Where the comment, declaration or processing instruction at `at` ends.
qsizetype EndOfMarkupDeclaration(QStringView html, qsizetype at) {
  const bool comment = html.mid(at).startsWith(u"<!--");
  const qsizetype close = comment ? html.indexOf(u"-->", at + 4) : html.indexOf(u'>', at);
  if (close < 0) return html.size();
  return close + (comment ? 3 : 1);
}

// The counts of the levels open, and of the start tags dropped whose end tags
// are still to drop.
class Levels {
public:
  // Whether the tag stays.
  bool Keep(const Tag& tag) {
    if (IsOneOf(tag.name, kVoidElements)) return true;
    const bool tablePart = IsOneOf(tag.name, kTableParts);
    const bool table = tag.name.compare(u"table", Qt::CaseInsensitive) == 0;
    if (tablePart && droppedTables_ > 0) {
      if (table) droppedTables_ += tag.closing ? -1 : 1;
      return false;
    }
    if (tag.closing) return Close(table);
    if (table && tables_ == kMaxTableNesting) {
      ++droppedTables_;
      return false;
    }
    if (open_ == kMaxNesting) {
      ++dropped_;
      return false;
    }
    ++open_;
    if (table) ++tables_;
    return true;
  }

private:
  bool Close(bool table) {
    if (dropped_ > 0) {
      --dropped_;
      return false;
    }
    if (open_ > 0) --open_;
    if (table && tables_ > 0) --tables_;
    return true;
  }

  int open_ = 0;
  int tables_ = 0;
  int dropped_ = 0;
  int droppedTables_ = 0;
};
}  // namespace

String Capped(const String& html) {
  const QStringView view(html);
  String capped;
  capped.reserve(html.size());
  Levels levels;
  qsizetype copied = 0;  // the markup before this is in `capped`
  for (qsizetype at = view.indexOf(u'<'); at >= 0 && at < view.size(); at = view.indexOf(u'<', at)) {
    if (view.mid(at).startsWith(u"<!") || view.mid(at).startsWith(u"<?")) {
      at = EndOfMarkupDeclaration(view, at);
      continue;
    }
    const Tag tag = ReadTag(view, at);
    if (tag.name.isEmpty()) {
      ++at;
      continue;
    }
    if (tag.end < 0) break;  // no ">" follows: no tag either
    if (!levels.Keep(tag)) {
      capped += view.mid(copied, at - copied);
      copied = tag.end;
    }
    at = tag.end;
  }
  capped += view.mid(copied);
  return capped;
}
}  // namespace HtmlNesting
