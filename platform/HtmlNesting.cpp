#include "platform/HtmlNesting.h"

#include <array>
#include <vector>

namespace HtmlNesting {
namespace {
// Elements the layout never gives children.
constexpr std::array<QStringView, 3> kEmptyElements = {u"br", u"hr", u"meta"};
// The parts of a table, which go with it when its tags are dropped.
constexpr std::array<QStringView, 9> kTableParts = {u"table", u"caption", u"colgroup", u"thead", u"tbody",
                                                    u"tfoot", u"tr",      u"td",       u"th"};
// Elements the layout surely lays out as blocks; a new paragraph ends the
// inline elements up to the nearest of them, and that one too when it is a
// paragraph. Others that may be blocks are left out: ending too much here is
// written out as end tags, so the layout follows.
constexpr std::array<QStringView, 21> kBlocks = {u"p",  u"div",        u"li",  u"ul",     u"ol", u"dl",   u"dt",
                                                 u"dd", u"blockquote", u"pre", u"center", u"h1", u"h2",   u"h3",
                                                 u"h4", u"h5",         u"h6",  u"td",     u"th", u"body", u"qt"};
// Where the layout puts a part that needs a parent of its own kind: under
// the nearest open one of `parents`, or at the top of the page when none is
// open (a row or cell outside any table gets a table of its own, below).
struct Context {
  QStringView part;
  std::array<QStringView, 4> parents;
};
constexpr std::array<QStringView, 4> kRowParents = {u"table", u"thead", u"tbody", u"tfoot"};
constexpr std::array<Context, 7> kContexts = {{
    {u"tr", kRowParents},
    {u"thead", {u"table"}},
    {u"tbody", {u"table"}},
    {u"tfoot", {u"table"}},
    {u"caption", {u"table"}},
    {u"dd", {u"dt", u"dl"}},
    {u"dt", {u"dl"}},
}};
constexpr std::array<QStringView, 1> kRow = {u"tr"};
constexpr std::array<QStringView, 1> kTable = {u"table"};

template <typename Names>
bool IsOneOf(QStringView name, const Names& names) {
  for (QStringView candidate : names) {
    if (!candidate.isEmpty() && name == candidate) return true;
  }
  return false;
}

bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsNameChar(QChar c) { return IsAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u':'; }

qsizetype SkipSpace(QStringView html, qsizetype i) {
  while (i < html.size() && html[i].isSpace()) ++i;
  return i;
}

// Where the name at `i` ends: [A-Za-z][A-Za-z0-9:-]*; `i` when none starts there.
qsizetype NameEnd(QStringView html, qsizetype i) {
  if (i >= html.size() || !IsAsciiLetter(html[i])) return i;
  while (i < html.size() && IsNameChar(html[i])) ++i;
  return i;
}

// A key or value as the layout reads it: in double quotes (entities decoded)
// or in single quotes (taken as they are), each up to the next quote of its
// kind, wherever it stands, the page's last ">" included; or bare up to a
// space, "<", "=", ">" or "/>".
struct Word {
  QStringView text;
  QChar quote;
  qsizetype end = 0;
};

Word ReadWord(QStringView html, qsizetype i) {
  const qsizetype n = html.size();
  Word word;
  if (i < n && (html[i] == u'"' || html[i] == u'\'')) {
    word.quote = html[i];
    const qsizetype close = html.indexOf(word.quote, i + 1);
    word.end = close < 0 ? n : close + 1;
    word.text = html.mid(i + 1, (close < 0 ? n : close) - (i + 1));
    return word;
  }
  qsizetype j = i;
  while (j < n) {
    const QChar c = html[j];
    if (c == u'>' || c == u'<' || c == u'=' || c.isSpace() || (c == u'/' && j + 1 < n && html[j + 1] == u'>')) break;
    ++j;
  }
  word.text = html.mid(i, j - i);
  word.end = j;
  return word;
}

// A value's text, written so that the layout reads it as the page's value was
// read, in double quotes or as the text of an element.
String Escaped(const Word& value) {
  String escaped;
  escaped.reserve(value.text.size());
  for (QChar c : value.text) {
    if (c == u'"') escaped += u"&quot;";
    else if (c == u'<') escaped += u"&lt;";
    else if (c == u'>') escaped += u"&gt;";
    else if (c == u'&' && value.quote == u'\'') escaped += u"&amp;";  // not decoded in single quotes
    else escaped += c;
  }
  return escaped;
}

// What the layout would load from the page through an attribute: a picture
// (src, background) or a style's url(), which entities or escapes could spell.
bool NamesResource(QStringView key, QStringView value) {
  if (key == u"src" || key == u"background") return true;
  return key == u"style" &&
         (value.contains(u"url", Qt::CaseInsensitive) || value.contains(u'\\') || value.contains(u'&'));
}

// What starts with a "<" in the page.
struct Tag {
  // Text: a "<" that begins no tag. Unended: one that would begin a tag but
  // finds no end before the page's, so the layout takes the rest of the page
  // into it.
  enum Kind { Text, Unended, Start, End, Ignored } kind = Text;
  qsizetype end = 0;        // one past it
  String name;              // in lower case
  String attributes;        // as written out
  String alternative;       // an image's text, as written out
  bool selfClosed = false;  // "/" before its ">": no children
  bool comment = false;     // a comment or declaration
};

// The attributes from `i`, read as the layout reads them, appended to the
// tag's as ` key="value"`: a key that is no plain name is left out, as is an
// empty value, which the layout ignores, and one that names a resource. The
// alternative text is kept apart too; a bare `alt` gives none, as the layout
// shows a picture in its place, never the value it gives the key. Returns
// where reading stopped.
qsizetype ReadAttributes(QStringView html, qsizetype i, Tag& tag) {
  static const Word kNoValue = {u"1", QChar(), 0};  // what the layout gives a bare key
  while (i < html.size()) {
    i = SkipSpace(html, i);
    if (i >= html.size() || html[i] == u'>' || html[i] == u'/') break;
    const Word key = ReadWord(html, i);
    if (key.text.isEmpty()) break;
    i = SkipSpace(html, key.end);
    Word value = kNoValue;
    const bool bare = i >= html.size() || html[i] != u'=';
    if (!bare) {
      value = ReadWord(html, SkipSpace(html, i + 1));
      i = value.end;
    }
    const bool plainKey = key.quote.isNull() && NameEnd(key.text, 0) == key.text.size();
    if (value.text.isEmpty() || !plainKey) continue;
    const String name = key.text.toString().toLower();
    if (NamesResource(name, value.text)) continue;
    const String escaped = Escaped(value);
    if (name == u"alt") tag.alternative = bare ? String() : escaped;
    tag.attributes += u' ' + name + u'=' + u'"' + escaped + u'"';
  }
  return i;
}

// "<!--" ... "-->", or "<!" ... ">"; to the end of the page when unended.
Tag ReadDeclaration(QStringView html, qsizetype bang) {
  Tag tag;
  tag.kind = Tag::Ignored;
  tag.comment = true;
  const bool comment = html.mid(bang + 1).startsWith(u"--");
  const qsizetype close = comment ? html.indexOf(u"-->", bang + 3) : html.indexOf(u'>', bang + 1);
  tag.end = close < 0 ? html.size() : close + (comment ? 3 : 1);
  return tag;
}

Tag Unended() {
  Tag tag;
  tag.kind = Tag::Unended;
  return tag;
}

Tag ReadEndTag(QStringView html, qsizetype slash) {
  Tag tag;
  const qsizetype nameEnd = NameEnd(html, slash + 1);
  if (nameEnd == slash + 1 || (nameEnd < html.size() && !html[nameEnd].isSpace() && html[nameEnd] != u'>')) {
    return tag;
  }
  const qsizetype close = html.indexOf(u'>', nameEnd);
  if (close < 0) return Unended();
  tag.kind = Tag::End;
  tag.name = html.mid(slash + 1, nameEnd - slash - 1).toString().toLower();
  tag.end = close + 1;
  return tag;
}

Tag ReadStartTag(QStringView html, qsizetype nameStart) {
  Tag tag;
  const qsizetype nameEnd = NameEnd(html, nameStart);
  if (nameEnd == nameStart || nameEnd >= html.size()) return tag;
  qsizetype i = nameEnd;
  if (html[i].isSpace()) i = ReadAttributes(html, i, tag);
  else if (html[i] != u'>' && !html.mid(i).startsWith(u"/>")) return tag;
  // The layout skips whatever is left up to the ">", and a "/" in it closes
  // the element at once.
  const qsizetype close = html.indexOf(u'>', i);
  if (close < 0) return Unended();
  tag.kind = Tag::Start;
  tag.name = html.mid(nameStart, nameEnd - nameStart).toString().toLower();
  tag.selfClosed = html.mid(i, close - i).contains(u'/');
  tag.end = close + 1;
  return tag;
}

// The tag at `at` (which holds "<"), read as the layout reads it: spaces may
// follow the "<", none the "</".
Tag ReadTag(QStringView html, qsizetype at) {
  const qsizetype i = SkipSpace(html, at + 1);
  if (i >= html.size()) return {};
  if (html[i] == u'!') return ReadDeclaration(html, i);
  if (html[i] == u'?') {
    Tag tag;
    tag.kind = Tag::Ignored;
    const qsizetype close = html.indexOf(u'>', i);
    tag.end = close < 0 ? html.size() : close + 1;
    return tag;
  }
  if (html[i] == u'/') return ReadEndTag(html, i);
  return ReadStartTag(html, i);
}

// The elements open, written out as the layout will read them: every element
// this closes gets its end tag, so the layout closes exactly these.
class Nesting {
public:
  explicit Nesting(String& out) : out_(out) {}

  void Open(const Tag& tag) {
    const QStringView name(tag.name);
    // A part that closes itself would leave the layout's table count
    // behind; it goes, as every part of a dropped table does.
    if (IsOneOf(name, kTableParts) && (droppedTables_ > 0 || tag.selfClosed)) {
      if (name == u"table" && !tag.selfClosed) ++droppedTables_;
      return;
    }
    // A picture shows as its alternative text; a linked style sheet goes.
    if (name == u"img") {
      out_ += tag.alternative;
      return;
    }
    if (name == u"link") return;
    if (IsOneOf(name, kEmptyElements)) {
      Write(tag);
      return;
    }
    const Place place = PlaceOf(name);
    const bool opens = !tag.selfClosed;
    if (!Fits(place, name)) {
      if (name == u"table") ++droppedTables_;
      else if (opens) ++droppedOpen_;
      return;
    }
    CloseDownTo(place.depth);
    if (place.newTable) Push(u"table");
    if (place.newRow) Push(u"tr");
    Write(tag);
    if (opens) open_.push_back(tag.name);
  }

  void Close(const Tag& tag) {
    if (IsOneOf(QStringView(tag.name), kTableParts) && droppedTables_ > 0) {
      if (tag.name == u"table") --droppedTables_;
      return;
    }
    // Inside dropped elements any end tag is taken as one of theirs: it can
    // only end early what is dropped, or close more than the page meant.
    if (droppedOpen_ > 0) {
      --droppedOpen_;
      return;
    }
    // One with no open element of its name is dropped, as the layout ignores it.
    const qsizetype at = Nearest(std::array<QStringView, 1>{tag.name});
    if (at >= 0) CloseDownTo(at);
  }

private:
  // Where a new element goes: how many of the open ones stay open around it,
  // and the table or row written first for a cell or row outside any.
  struct Place {
    qsizetype depth = 0;
    bool newTable = false;
    bool newRow = false;
  };

  Place PlaceOf(QStringView name) const {
    const auto size = static_cast<qsizetype>(open_.size());
    Place place{size, false, false};
    if (name == u"p") {
      const qsizetype block = Nearest(kBlocks);
      if (block >= 0 && open_[static_cast<std::size_t>(block)] == u"p") place.depth = block;
    } else if (name == u"li") {
      if (size > 0 && open_.back() == u"li") place.depth = size - 1;
    } else if (name == u"body" || name == u"qt") {
      while (place.depth > 0 && open_[static_cast<std::size_t>(place.depth - 1)] == u"head") --place.depth;
    } else if (name == u"td" || name == u"th") {
      const qsizetype row = Nearest(kRow);
      if (row >= 0) place.depth = row + 1;
      else if (Nearest(kTable) >= 0) place = {Nearest(kRowParents) + 1, false, true};
      else place = {size, true, true};
    } else if (name == u"tr" && Nearest(kTable) < 0) {
      place = {size, true, false};
    } else {
      for (const Context& context : kContexts) {
        if (name == context.part) place.depth = Nearest(context.parents) + 1;
      }
    }
    return place;
  }

  // Whether the element fits within the limits there. The layout places a
  // table that is not inside a cell of the table around it in a cell it has
  // already left, deeper than the markup shows, so such a table goes.
  bool Fits(const Place& place, QStringView name) const {
    const qsizetype depth = place.depth + (place.newTable ? 1 : 0) + (place.newRow ? 1 : 0) + 1;
    if (depth > kMaxNesting) return false;
    if (!place.newTable && name != u"table") return true;
    qsizetype table = -1;
    qsizetype cell = -1;
    int tables = 0;
    for (qsizetype i = 0; i < place.depth; ++i) {
      const QStringView open(open_[static_cast<std::size_t>(i)]);
      if (open == u"table") {
        table = i;
        ++tables;
      } else if (open == u"td" || open == u"th") {
        cell = i;
      }
    }
    return tables < kMaxTableNesting && (table < 0 || cell > table);
  }

  // The nearest open element named one of `names`; -1 when none is open.
  template <typename Names>
  qsizetype Nearest(const Names& names) const {
    for (auto i = static_cast<qsizetype>(open_.size()) - 1; i >= 0; --i) {
      if (IsOneOf(QStringView(open_[static_cast<std::size_t>(i)]), names)) return i;
    }
    return -1;
  }

  void CloseDownTo(qsizetype depth) {
    while (static_cast<qsizetype>(open_.size()) > depth) {
      out_ += u"</";
      out_ += open_.back();
      out_ += u'>';
      open_.pop_back();
    }
  }

  void Push(QStringView name) {
    out_ += u'<';
    out_ += name;
    out_ += u'>';
    open_.push_back(name.toString());
  }

  void Write(const Tag& tag) {
    out_ += u'<';
    out_ += tag.name;
    out_ += tag.attributes;
    out_ += tag.selfClosed ? u"/>" : u">";
  }

  String& out_;
  std::vector<String> open_;  // never more than kMaxNesting
  int droppedOpen_ = 0;       // start tags dropped for depth whose end tags are still to drop
  int droppedTables_ = 0;     // tables dropped and still open, whose parts all go
};
}  // namespace

String Capped(const String& html) {
  const QStringView view(html);
  String capped;
  capped.reserve(html.size());
  Nesting nesting(capped);
  qsizetype copied = 0;  // the text before this is in `capped`
  for (qsizetype at = view.indexOf(u'<'); at >= 0; at = view.indexOf(u'<', copied)) {
    capped += view.mid(copied, at - copied);
    const Tag tag = ReadTag(view, at);
    switch (tag.kind) {
      case Tag::Text:
        capped += u"&lt;";
        copied = at + 1;
        continue;
      case Tag::Unended:
        // No tag of the page is ended after this one: the rest is text, read
        // once (looking for tags in it again would take time growing with
        // the square of its length).
        capped += view.mid(at).toString().replace(QLatin1Char('<'), QLatin1String("&lt;"));
        return capped;
      case Tag::Start: nesting.Open(tag); break;
      case Tag::End: nesting.Close(tag); break;
      case Tag::Ignored:
        // An empty comment keeps the spaces after it going as they went.
        if (tag.comment) capped += u"<!---->";
        break;
    }
    copied = tag.end;
  }
  capped += view.mid(copied);
  return capped;
}
}  // namespace HtmlNesting
