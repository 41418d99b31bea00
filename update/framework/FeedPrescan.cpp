#include "update/framework/FeedPrescan.h"

#include <algorithm>

#include "update/framework/UpdateTexts.h"

namespace FeedPrescan {
namespace {
// How far a look got: the position after the markup it passed over, or why
// the feed is refused and the position to blame.
struct Scan {
  qsizetype end = 0;
  QString refusal;
};

// Markup that runs to a fixed closing (a comment's, a CDATA section's, a
// processing instruction's): passed over whole, to the text's end when it is
// never closed, which the reader then refuses.
Scan PastClosing(QStringView text, qsizetype from, QStringView closing) {
  const qsizetype at = text.indexOf(closing, from);
  return {at < 0 ? text.size() : at + closing.size(), {}};
}

// Tracks whether a character stands inside a quoted value, where `>`, `[` and
// `=` are only text.
class Quotes {
public:
  // True when `c` is a quote or stands within quotes.
  bool Quoted(QChar c) {
    if (!open_.isNull()) {
      if (c == open_) open_ = QChar();
      return true;
    }
    if (c == u'"' || c == u'\'') {
      open_ = c;
      return true;
    }
    return false;
  }

private:
  QChar open_;
};

// A document type, from after its `<!DOCTYPE` to its closing `>`: a `[`
// outside its quoted identifiers opens declarations of its own.
Scan DocumentType(QStringView text, qsizetype from) {
  Quotes quotes;
  for (qsizetype i = from; i < text.size(); ++i) {
    if (quotes.Quoted(text[i])) continue;
    if (text[i] == u'[') {
      return {i, QStringLiteral("the document type declares definitions of its own, which no feed needs")};
    }
    if (text[i] == u'>') return {i + 1, {}};
  }
  return {text.size(), {}};
}

// A start tag, from its `<` at `start`: each attribute has its `=` outside
// quotes.
Scan StartTag(QStringView text, qsizetype start) {
  Quotes quotes;
  qsizetype attributes = 0;
  const qsizetype limit = std::min(text.size(), start + kMaxTagLength);
  for (qsizetype i = start + 1; i < limit; ++i) {
    if (quotes.Quoted(text[i])) continue;
    if (text[i] == u'>') return {i + 1, {}};
    if (text[i] == u'=' && ++attributes > kMaxAttributes) {
      return {start, QStringLiteral("a tag has more than %1 attributes").arg(kMaxAttributes)};
    }
  }
  if (limit < text.size()) {
    return {start, QStringLiteral("a tag is longer than %1 characters").arg(kMaxTagLength)};
  }
  return {text.size(), {}};
}

Scan Markup(QStringView text, qsizetype start) {
  const QStringView markup = text.sliced(start);
  if (markup.startsWith(u"<!--")) return PastClosing(text, start + 4, u"-->");
  if (markup.startsWith(u"<![CDATA[")) return PastClosing(text, start + 9, u"]]>");
  if (markup.startsWith(u"<?")) return PastClosing(text, start + 2, u"?>");
  if (markup.startsWith(u"<!DOCTYPE")) return DocumentType(text, start + 9);
  if (markup.startsWith(u"</")) return PastClosing(text, start + 2, u">");
  // Any other declaration is no XML the reader takes: it stops there.
  if (markup.startsWith(u"<!")) return {start + 2, {}};
  return StartTag(text, start);
}
}  // namespace

QString Refusal(QStringView text, const UpdateTexts& texts) {
  for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at)) {
    const Scan scan = Markup(text, at);
    if (!scan.refusal.isEmpty()) return texts.At(text.first(scan.end).count(u'\n') + 1, scan.refusal);
    at = scan.end;
  }
  return {};
}
}  // namespace FeedPrescan
