#include "update/framework/Appcast.h"

#include <QXmlStreamReader>
#include <algorithm>

namespace AppcastFormat {
namespace {
// Feeds write the enclosure's attributes with a prefix ("sparkle:version")
// that they do not always declare, so names are matched without it.
QStringView LocalName(QStringView qualified) {
  const qsizetype colon = qualified.lastIndexOf(u':');
  return colon < 0 ? qualified : qualified.mid(colon + 1);
}

void ReadEnclosure(const QXmlStreamAttributes& attributes, AppcastItem& item) {
  for (const QXmlStreamAttribute& attribute : attributes) {
    const QStringView name = LocalName(attribute.qualifiedName());
    const QString value = attribute.value().toString().trimmed();
    if (name == u"url") item.fileURL = value;
    else if (name == u"version") item.version = value;
    else if (name == u"shortVersionString") item.shortVersionString = value;
    else if (name == u"dsaSignature") item.dsaSignature = value;
  }
}

// The levels of elements a feed may nest: an item's texts sit at the fourth,
// and even formatted notes within them need only a few more. A deeper feed is
// refused at once, before the reader has spent its time on every level.
constexpr int kMaxDepth = 256;
// The levels at which the children of <rss>, of a channel and of an item sit.
constexpr int kRssDepth = 2, kChannelDepth = 3, kItemDepth = 4;

// Reads to the end of the element the reader stands on (at `depth`), handing
// each text within it to `onText`, with a count of the open elements in place
// of one call per level.
template <typename OnText>
void ReadToEnd(QXmlStreamReader& xml, int depth, OnText onText) {
  int nested = 0;  // the elements open within it
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        if (depth + ++nested > kMaxDepth) {
          xml.raiseError(QStringLiteral("elements nested deeper than %1 levels").arg(kMaxDepth));
        }
        break;
      case QXmlStreamReader::EndElement:
        if (nested-- == 0) return;
        break;
      case QXmlStreamReader::Characters:
      case QXmlStreamReader::EntityReference: onText(xml.text()); break;
      default: break;
    }
  }
}

void Skip(QXmlStreamReader& xml, int depth) {
  ReadToEnd(xml, depth, [](QStringView) {});
}

// The text of the element the reader stands on, its descendants' included.
QString ElementText(QXmlStreamReader& xml) {
  QString text;
  ReadToEnd(xml, kItemDepth, [&text](QStringView part) { text += part; });
  return text.trimmed();
}

void ReadItem(QXmlStreamReader& xml, AppcastItem& item) {
  while (xml.readNextStartElement()) {
    const QStringView name = LocalName(xml.qualifiedName());
    if (name == u"title") item.title = ElementText(xml);
    else if (name == u"description") item.description = ElementText(xml);
    else if (name == u"link") item.link = ElementText(xml);
    else {
      if (name == u"enclosure") ReadEnclosure(xml.attributes(), item);
      Skip(xml, kItemDepth);
    }
  }
}

// A channel's items; anything else in it is passed over, whatever it holds.
void ReadChannel(QXmlStreamReader& xml, Appcast& feed) {
  while (xml.readNextStartElement()) {
    if (LocalName(xml.qualifiedName()) == u"item") ReadItem(xml, feed.items.emplace_back());
    else Skip(xml, kChannelDepth);
  }
}

// The children of <rss>: its channels and, in careless feeds, items.
void ReadRss(QXmlStreamReader& xml, Appcast& feed) {
  while (xml.readNextStartElement()) {
    const QStringView name = LocalName(xml.qualifiedName());
    if (name == u"item") ReadItem(xml, feed.items.emplace_back());
    else if (name == u"channel") ReadChannel(xml, feed);
    else Skip(xml, kRssDepth);
  }
}

// Entities a document declares are expanded at each reference, so a few bytes
// can stand for gigabytes; a feed has no use for them.
bool DeclaresEntities(QXmlStreamReader& xml) {
  while (!xml.atEnd() && !xml.isStartElement()) {
    if (xml.readNext() == QXmlStreamReader::DTD && !xml.entityDeclarations().isEmpty()) return true;
  }
  return false;
}

QString ErrorOf(const QXmlStreamReader& xml) {
  return QStringLiteral("line %1, column %2: %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(xml.errorString());
}

// A version's fields as they compare: without leading zeros, and without the
// zero fields that end it (1.2.0 is 1.2). Two versions then compare by their
// first differing field, a longer field being the higher, and else by their
// number of fields; the cost is that of the shorter one.
std::vector<QStringView> SignificantFields(QStringView version) {
  std::vector<QStringView> fields;
  fields.reserve(static_cast<std::size_t>(version.count(u'.')) + 1);
  for (QStringView field : version.tokenize(u'.')) {
    while (field.size() > 1 && field.front() == u'0') field = field.mid(1);
    fields.push_back(field);
  }
  while (!fields.empty() && fields.back() == u"0") fields.pop_back();
  return fields;
}

int Compare(const std::vector<QStringView>& a, const std::vector<QStringView>& b) {
  const std::size_t shared = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < shared; ++i) {
    if (a[i].size() != b[i].size()) return a[i].size() < b[i].size() ? -1 : 1;
    if (const int order = a[i].compare(b[i]); order != 0) return order < 0 ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}
}  // namespace

std::optional<Appcast> Parse(const QByteArray& data, QString& refusal) {
  QXmlStreamReader xml(data);
  xml.setNamespaceProcessing(false);
  if (DeclaresEntities(xml)) {
    refusal = QStringLiteral("the feed declares entities of its own");
    return std::nullopt;
  }
  // Past the prologue the reader stands on the root element, or has failed.
  if (!xml.hasError() && LocalName(xml.qualifiedName()) != u"rss") {
    refusal = QStringLiteral("the document is <%1>, not an RSS feed").arg(xml.qualifiedName());
    return std::nullopt;
  }
  Appcast feed;
  if (!xml.hasError()) ReadRss(xml, feed);
  // Whatever follows the feed must be well-formed too.
  while (!xml.atEnd()) xml.readNext();
  if (xml.hasError()) {
    refusal = ErrorOf(xml);
    return std::nullopt;
  }
  return feed;
}

bool IsVersion(const QString& text) {
  bool fieldStarted = false;
  for (const QChar c : text) {
    if (c == u'.' && fieldStarted) fieldStarted = false;
    else if (c >= u'0' && c <= u'9') fieldStarted = true;
    else return false;
  }
  return fieldStarted;
}

int CompareVersions(const QString& a, const QString& b) { return Compare(SignificantFields(a), SignificantFields(b)); }

const AppcastItem* Newest(const Appcast& feed) {
  const AppcastItem* newest = nullptr;
  std::vector<QStringView> highest;
  for (const AppcastItem& item : feed.items) {
    if (!IsVersion(item.version)) continue;
    std::vector<QStringView> fields = SignificantFields(item.version);
    if (!newest || Compare(fields, highest) > 0) {
      newest = &item;
      highest = std::move(fields);
    }
  }
  return newest;
}

Verdict Judge(const QByteArray& data, const QString& ownVersion) {
  Verdict verdict;
  verdict.feed = Parse(data, verdict.refusal);
  if (!verdict.feed) return verdict;
  const AppcastItem* newest = Newest(*verdict.feed);
  if (!newest && !verdict.feed->items.empty()) {
    verdict.refusal = QStringLiteral("no item gives a readable version");
    verdict.feed.reset();
  } else if (newest && CompareVersions(newest->version, ownVersion) > 0) {
    verdict.update = static_cast<std::size_t>(newest - verdict.feed->items.data());
  }
  return verdict;
}
}  // namespace AppcastFormat
