#include "update/framework/Appcast.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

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

void ReadItem(QXmlStreamReader& xml, AppcastItem& item) {
  while (xml.readNextStartElement()) {
    const QStringView name = LocalName(xml.qualifiedName());
    if (name == u"title") item.title = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    else if (name == u"description")
      item.description = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    else if (name == u"link") item.link = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    else {
      if (name == u"enclosure") ReadEnclosure(xml.attributes(), item);
      xml.skipCurrentElement();
    }
  }
}

// The items may sit in <channel> or, in careless feeds, directly in <rss>.
void ReadItems(QXmlStreamReader& xml, Appcast& feed) {
  while (xml.readNextStartElement()) {
    const QStringView name = LocalName(xml.qualifiedName());
    if (name == u"item") ReadItem(xml, feed.items.emplace_back());
    else if (name == u"channel") ReadItems(xml, feed);
    else xml.skipCurrentElement();
  }
}

QStringView WithoutLeadingZeros(QStringView field) {
  qsizetype start = 0;
  while (start < field.size() - 1 && field[start] == u'0') ++start;
  return field.mid(start);
}
}  // namespace

std::optional<Appcast> Parse(const QByteArray& data) {
  QXmlStreamReader xml(data);
  xml.setNamespaceProcessing(false);
  if (!xml.readNextStartElement() || LocalName(xml.qualifiedName()) != u"rss") return std::nullopt;
  Appcast feed;
  ReadItems(xml, feed);
  if (xml.hasError()) return std::nullopt;
  return feed;
}

bool IsVersion(const QString& text) {
  static const QRegularExpression kVersion(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
  return kVersion.match(text).hasMatch();
}

int CompareVersions(const QString& a, const QString& b) {
  const QStringList left = a.split(u'.'), right = b.split(u'.');
  for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
    // Compared as digit strings, so that no field is too long for a number.
    const QStringView x = WithoutLeadingZeros(i < left.size() ? QStringView(left[i]) : u"0");
    const QStringView y = WithoutLeadingZeros(i < right.size() ? QStringView(right[i]) : u"0");
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    if (const int order = x.compare(y); order != 0) return order < 0 ? -1 : 1;
  }
  return 0;
}

const AppcastItem* Newest(const Appcast& feed) {
  const AppcastItem* newest = nullptr;
  for (const AppcastItem& item : feed.items) {
    if (!IsVersion(item.version)) continue;
    if (!newest || CompareVersions(item.version, newest->version) > 0) newest = &item;
  }
  return newest;
}
}  // namespace AppcastFormat
