#include "update/framework/Appcast.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>

#include "update/framework/FeedPrescan.h"
#include "update/framework/UpdateTexts.h"

namespace AppcastFormat {
namespace {
// Feeds write the enclosure's attributes with a prefix ("sparkle:version")
// that they do not always declare, so names are matched without it.
QStringView LocalName(QStringView qualified) {
  const qsizetype colon = qualified.lastIndexOf(u':');
  return colon < 0 ? qualified : qualified.mid(colon + 1);
}

struct Enclosure {
  QString url, version, shortVersionString, dsaSignature;
};

Enclosure ReadEnclosure(const QXmlStreamAttributes& attributes) {
  Enclosure enclosure;
  for (const QXmlStreamAttribute& attribute : attributes) {
    const QStringView name = LocalName(attribute.qualifiedName());
    const QString value = attribute.value().toString().trimmed();
    if (name == u"url") enclosure.url = value;
    else if (name == u"version") enclosure.version = value;
    else if (name == u"shortVersionString") enclosure.shortVersionString = value;
    else if (name == u"dsaSignature") enclosure.dsaSignature = value;
  }
  return enclosure;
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

// The first of an item's texts of one name that says something.
void ReadFirst(QXmlStreamReader& xml, QString& text) {
  if (text.isEmpty()) text = ElementText(xml);
  else Skip(xml, kItemDepth);
}

// The format a description's attribute `format` names (with any prefix, as
// the enclosure's attributes): Markdown, plain text, else as the notes read.
NotesFormat FormatOf(const QXmlStreamAttributes& attributes) {
  for (const QXmlStreamAttribute& attribute : attributes) {
    if (LocalName(attribute.qualifiedName()) != u"format") continue;
    const QStringView value = attribute.value().trimmed();
    if (value.compare(u"markdown", Qt::CaseInsensitive) == 0) return NotesFormat::Markdown;
    if (value.compare(u"plain-text", Qt::CaseInsensitive) == 0) return NotesFormat::PlainText;
  }
  return NotesFormat::Unmarked;
}

// The language an element's `xml:lang` names, as given.
QString LanguageOf(const QXmlStreamAttributes& attributes) {
  return attributes.value(QLatin1StringView("xml:lang")).trimmed().toString();
}

// A text of the item, kept with its language when it says something.
void ReadLanguageText(QXmlStreamReader& xml, std::vector<ItemText>& texts) {
  QString language = LanguageOf(xml.attributes());
  QString text = ElementText(xml);
  if (!text.isEmpty()) texts.push_back({std::move(language), std::move(text)});
}

void ReadDescription(QXmlStreamReader& xml, std::vector<ItemNotes>& descriptions) {
  const QXmlStreamAttributes attributes = xml.attributes();
  QString text = ElementText(xml);
  if (!text.isEmpty()) descriptions.push_back({{LanguageOf(attributes), std::move(text)}, FormatOf(attributes)});
}

// RSS's own elements are in no namespace: no prefix, and no default
// namespace declared on the element itself.
bool InNoNamespace(const QXmlStreamReader& xml) {
  return !xml.qualifiedName().contains(u':') && xml.attributes().value(QLatin1StringView("xmlns")).isEmpty();
}

void ReadItem(QXmlStreamReader& xml, QStringView interfaceLanguage, AppcastItem& item) {
  std::optional<Enclosure> download;    // the first that carries a version, else the first
  QString version, shortVersionString;  // as the item's own elements give them
  while (xml.readNextStartElement()) {
    const QStringView name = LocalName(xml.qualifiedName());
    if (name == u"title") item.title = ElementText(xml);
    else if (name == u"description") ReadDescription(xml, item.descriptions);
    else if (name == u"link" && InNoNamespace(xml)) item.link = ElementText(xml);
    else if (name == u"releaseNotesLink") ReadLanguageText(xml, item.releaseNotesLinks);
    else if (name == u"channel") ReadFirst(xml, item.channel);
    else if (name == u"version") ReadFirst(xml, version);
    else if (name == u"shortVersionString") ReadFirst(xml, shortVersionString);
    else {
      if (name == u"enclosure" && (!download || download->version.isEmpty())) {
        Enclosure enclosure = ReadEnclosure(xml.attributes());
        if (!download || !enclosure.version.isEmpty()) download = std::move(enclosure);
      }
      Skip(xml, kItemDepth);
    }
  }
  item.ChooseLanguage(interfaceLanguage);
  if (download) {
    item.fileURL = std::move(download->url);
    item.version = std::move(download->version);
    item.shortVersionString = std::move(download->shortVersionString);
    item.dsaSignature = std::move(download->dsaSignature);
  }
  if (item.version.isEmpty()) item.version = std::move(version);
  if (item.shortVersionString.isEmpty()) item.shortVersionString = std::move(shortVersionString);
}

// What the reader needs besides the feed: the interface's language, and the
// items read so far.
struct Reading {
  QString interfaceLanguage;
  Appcast feed;
};

// The item the reader stands on, unless the feed already holds as many as it
// may: then the feed is refused at once, before the reader goes on.
void ReadNextItem(QXmlStreamReader& xml, Reading& reading) {
  if (reading.feed.items.size() == kMaxItems) {
    return xml.raiseError(QStringLiteral("the feed holds more than %1 items").arg(kMaxItems));
  }
  ReadItem(xml, reading.interfaceLanguage, reading.feed.items.emplace_back());
}

// A channel's items; anything else in it is passed over, whatever it holds.
void ReadChannel(QXmlStreamReader& xml, Reading& reading) {
  while (xml.readNextStartElement()) {
    if (LocalName(xml.qualifiedName()) == u"item") ReadNextItem(xml, reading);
    else Skip(xml, kChannelDepth);
  }
}

// The children of <rss>: its channels and, in careless feeds, items.
void ReadRss(QXmlStreamReader& xml, Reading& reading) {
  while (xml.readNextStartElement()) {
    const QStringView name = LocalName(xml.qualifiedName());
    if (name == u"item") ReadNextItem(xml, reading);
    else if (name == u"channel") ReadChannel(xml, reading);
    else Skip(xml, kRssDepth);
  }
}

QString ErrorOf(const QXmlStreamReader& xml, const UpdateTexts& texts) {
  return texts.At(xml.lineNumber(), xml.columnNumber(), xml.errorString());
}

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// The encoding an XML declaration at the start of `data` names (with the
// length of the declaration), as in <?xml version="1.0" encoding="ISO-8859-1"?>.
struct Declared {
  QString encoding;
  qsizetype length = 0;
};

Declared DeclaredEncoding(const QByteArray& data) {
  static const QRegularExpression kEncoding(QStringLiteral(R"(^<\?xml\s[\s\S]*?\bencoding\s*=\s*(["'])([^"']*)\1)"));
  const qsizetype start = data.startsWith(kUtf8Mark) ? qsizetype(std::size(kUtf8Mark)) - 1 : 0;
  if (!QByteArrayView(data).sliced(start).startsWith("<?xml")) return {};
  const qsizetype end = data.indexOf("?>", start);
  if (end < 0) return {};
  const QRegularExpressionMatch match = kEncoding.match(QString::fromLatin1(data.sliced(start, end - start)));
  if (!match.hasMatch()) return {};
  return {match.captured(2), end + 2};
}

// The feed's text, decoded here so that the reader reads exactly what the
// prescan looked at: UTF-16 and UTF-32 known by their byte order mark or
// first `<`, else the rest after an XML declaration in the encoding it names,
// else UTF-8.
std::optional<QString> FeedText(const QByteArray& data, QString& refusal) {
  const std::optional<QStringConverter::Encoding> wide = QStringConverter::encodingForData(data, u'<');
  if (wide && *wide != QStringConverter::Utf8) {
    QStringDecoder decoder(*wide);
    QString text = decoder(data);
    if (!decoder.hasError()) return text;
    refusal = QStringLiteral("the feed's text is not valid %1").arg(QString::fromLatin1(decoder.name()));
    return std::nullopt;
  }
  const Declared declared = DeclaredEncoding(data);
  QStringDecoder head(QStringConverter::Utf8);
  QStringDecoder rest = declared.encoding.isEmpty() ? QStringDecoder(QStringConverter::Utf8)
                                                    : QStringDecoder(declared.encoding.toLatin1().constData());
  if (!rest.isValid()) {
    refusal = QStringLiteral("the feed's encoding %1 is not supported").arg(declared.encoding);
    return std::nullopt;
  }
  QString text = head(QByteArrayView(data).first(declared.length));
  text += rest(QByteArrayView(data).sliced(declared.length));
  if (!head.hasError() && !rest.hasError()) return text;
  refusal = QStringLiteral("the feed's text is not valid %1")
                .arg(declared.encoding.isEmpty() ? QStringLiteral("UTF-8") : declared.encoding);
  return std::nullopt;
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool IsXmlSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

qsizetype SkipXmlSpace(QStringView text, qsizetype i) {
  while (i < text.size() && IsXmlSpace(text[i])) ++i;
  return i;
}

// Where the version's value in the XML declaration at the start of `text`
// begins and ends (the quote after it); empty when there is none to read.
struct VersionValue {
  qsizetype begin = 0, end = 0;
};

VersionValue DeclaredVersion(QStringView text) {
  constexpr QStringView kOpening = u"<?xml";
  constexpr QStringView kVersion = u"version";
  if (!text.startsWith(kOpening) || text.size() <= kOpening.size() || !IsXmlSpace(text[kOpening.size()])) return {};
  qsizetype i = SkipXmlSpace(text, kOpening.size());
  if (!text.sliced(i).startsWith(kVersion)) return {};
  i = SkipXmlSpace(text, i + kVersion.size());
  if (i >= text.size() || text[i] != u'=') return {};
  i = SkipXmlSpace(text, i + 1);
  if (i >= text.size() || (text[i] != u'"' && text[i] != u'\'')) return {};
  const qsizetype close = text.indexOf(text[i], i + 1);
  return close < 0 ? VersionValue{} : VersionValue{i + 1, close};
}

// XML 1.0 has a reader given a document of any version 1.x read it as 1.0,
// while the XML reader refuses every version but "1.0". Such a version is
// written as "1.0" in place, spaces after its quote keeping every later
// character where it was, so that a refusal names the feed's own place.
void ReadAsXml10(QString& text) {
  const VersionValue value = DeclaredVersion(text);
  const QStringView version = QStringView(text).sliced(value.begin, value.end - value.begin);
  const bool oneDotDigits =
      version.size() > 2 && version.startsWith(u"1.") && std::all_of(version.begin() + 2, version.end(), IsDigit);
  if (!oneDotDigits || version == u"1.0") return;
  const QString asRead = QStringLiteral("1.0") + text[value.end] + QString(version.size() - 3, u' ');
  text.replace(value.begin, asRead.size(), asRead);
}

bool IsSeparator(QChar c) { return c == u'.' || c == u'-' || c == u'_' || c == u'+' || c.isSpace(); }

// The parts of a version (see Appcast.h), read one at a time so that
// comparing versions takes no memory.
enum class Kind : std::uint8_t { Letters, Separator, Number };  // in their rank

struct Part {
  Kind kind = Kind::Letters;
  QStringView text;  // a number without its leading zeros (empty for zero); a run of letters
};

class VersionParts {
public:
  explicit VersionParts(QStringView text) : text_(text.trimmed()) {
    if (text_.size() > 1 && (text_[0] == u'v' || text_[0] == u'V') && IsDigit(text_[1])) at_ = 1;
  }

  // The next part into `part`; false past the last.
  bool Next(Part& part) {
    while (at_ < text_.size()) {
      const qsizetype start = at_;
      if (IsDigit(text_[at_])) {
        while (at_ < text_.size() && text_[at_] == u'0') ++at_;
        const qsizetype significant = at_;
        while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
        return Emit(part, Kind::Number, text_.sliced(significant, at_ - significant));
      }
      if (!IsSeparator(text_[at_])) {
        while (at_ < text_.size() && !IsDigit(text_[at_]) && !IsSeparator(text_[at_])) ++at_;
        return Emit(part, Kind::Letters, text_.sliced(start, at_ - start));
      }
      while (at_ < text_.size() && IsSeparator(text_[at_])) ++at_;
      if (afterNumber_ && at_ < text_.size() && IsDigit(text_[at_])) return Emit(part, Kind::Separator, {});
    }
    return false;
  }

private:
  bool Emit(Part& part, Kind kind, QStringView text) {
    part = {kind, text};
    afterNumber_ = kind == Kind::Number;
    return true;
  }

  QStringView text_;
  qsizetype at_ = 0;
  bool afterNumber_ = false;
};

int Sign(int order) { return (order > 0) - (order < 0); }

int ComparePart(const Part& a, const Part& b) {
  if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
  if (a.kind == Kind::Letters) return Sign(a.text.compare(b.text, Qt::CaseInsensitive));
  if (a.text.size() != b.text.size()) return a.text.size() < b.text.size() ? -1 : 1;
  return Sign(a.text.compare(b.text));
}

// How the rest of a version, from `part` on, compares with a version that
// ended just before it and so goes on as zero fields: a run of letters is
// below, a number after letters above, and a separator and a number decide
// by the number when it is not zero, else by what follows.
int RestAgainstEnd(Part part, VersionParts& rest) {
  do {
    if (part.kind == Kind::Letters) return -1;
    if (part.kind == Kind::Number) return 1;
    rest.Next(part);  // the number after the separator
    if (!part.text.isEmpty()) return 1;
  } while (rest.Next(part));
  return 0;
}

// Compares part by part; `b` is read like `VersionParts`. When `a` ends first,
// `bAgainstEnd(index, part, b)` tells how the rest of `b` from its part
// `index` compares with that end.
template <typename BParts, typename BAgainstEnd>
int Compare(VersionParts a, BParts b, BAgainstEnd bAgainstEnd) {
  Part x, y;
  for (std::size_t index = 0;; ++index) {
    const bool inA = a.Next(x), inB = b.Next(y);
    if (!inA && !inB) return 0;
    if (!inA) return -bAgainstEnd(index, y, b);
    if (!inB) return RestAgainstEnd(x, a);
    if (const int order = ComparePart(x, y); order != 0) return order;
  }
}

int Compare(QStringView a, QStringView b) {
  return Compare(VersionParts(a), VersionParts(b),
                 [](std::size_t, const Part& part, VersionParts& rest) { return RestAgainstEnd(part, rest); });
}

// The parts of a version read once, handed out again like `VersionParts`.
class ReadParts {
public:
  explicit ReadParts(const std::vector<Part>& parts) : parts_(parts) {}

  bool Next(Part& part) {
    if (at_ == parts_.size()) return false;
    part = parts_[at_++];
    return true;
  }

private:
  const std::vector<Part>& parts_;
  std::size_t at_ = 0;
};

// The highest version so far in a feed, which every further item is compared
// with. Its parts are read once, and how its rest from each part compares
// with a version that ended there is worked out once, so that each
// comparison costs the other item's length, never the highest's: a run of
// leading zeros, letters or separators in the highest is not read again.
class Highest {
public:
  void Set(QStringView text) {
    parts_.clear();
    VersionParts reader(text);
    for (Part part; reader.Next(part);) parts_.push_back(part);
    restsAgainstEnd_.resize(parts_.size());
    // From the last part back: a separator's rest is decided by the number
    // after it, or when that is zero by the rest after the number.
    for (std::size_t i = parts_.size(); i-- > 0;) restsAgainstEnd_[i] = RestAgainstEndAt(i);
  }

  // Negative, zero or positive as `version` is below, equal to or above it.
  int Against(QStringView version) const {
    return Compare(VersionParts(version), ReadParts(parts_),
                   [this](std::size_t index, const Part&, ReadParts&) { return restsAgainstEnd_[index]; });
  }

private:
  std::int8_t RestAgainstEndAt(std::size_t i) const {
    if (parts_[i].kind == Kind::Letters) return -1;
    if (parts_[i].kind == Kind::Number) return 1;
    if (!parts_[i + 1].text.isEmpty()) return 1;  // a separator stands only before a number
    return i + 2 < parts_.size() ? restsAgainstEnd_[i + 2] : 0;
  }

  std::vector<Part> parts_;
  std::vector<std::int8_t> restsAgainstEnd_;
};

bool Offered(const AppcastItem& item) { return item.channel.isEmpty(); }

// How well a text given in a language suits the interface, in rank.
enum class Fit : std::uint8_t { None, OtherLanguage, NoLanguage, InterfaceLanguage };

// `xml:lang` names a language and its region ("en-GB"): the language decides.
Fit FitOf(QStringView given, QStringView interfaceLanguage) {
  if (given.isEmpty()) return Fit::NoLanguage;
  const auto region = std::find_if(given.begin(), given.end(), [](QChar c) { return c == u'-' || c == u'_'; });
  const QStringView language = given.first(region - given.begin());
  return language.compare(interfaceLanguage, Qt::CaseInsensitive) == 0 ? Fit::InterfaceLanguage : Fit::OtherLanguage;
}

// The first of the texts that suit the interface best; null when none is given.
template <typename Text>
const Text* BestSuited(const std::vector<Text>& texts, QStringView interfaceLanguage) {
  const Text* best = nullptr;
  Fit bestFit = Fit::None;
  for (const Text& text : texts) {
    const Fit fit = FitOf(text.language, interfaceLanguage);
    if (fit <= bestFit) continue;
    best = &text;
    bestFit = fit;
  }
  return best;
}
}  // namespace

}  // namespace AppcastFormat

void AppcastItem::ChooseLanguage(QStringView language) {
  if (const ItemNotes* notes = AppcastFormat::BestSuited(descriptions, language)) {
    description = notes->text;
    descriptionFormat = notes->format;
  }
  if (const ItemText* page = AppcastFormat::BestSuited(releaseNotesLinks, language)) releaseNotesLink = page->text;
}

namespace AppcastFormat {
std::optional<Appcast> Parse(const QByteArray& data, const UpdateTexts& texts, QString& refusal) {
  std::optional<QString> text = FeedText(data, refusal);
  if (!text) return std::nullopt;
  ReadAsXml10(*text);
  refusal = FeedPrescan::Refusal(*text, texts);
  if (!refusal.isEmpty()) return std::nullopt;
  QXmlStreamReader xml(*text);
  xml.setNamespaceProcessing(false);
  // Past the prologue the reader stands on the root element, or has failed.
  while (!xml.atEnd() && !xml.isStartElement()) xml.readNext();
  if (!xml.hasError() && LocalName(xml.qualifiedName()) != u"rss") {
    refusal = QStringLiteral("the document is <%1>, not an RSS feed").arg(xml.qualifiedName());
    return std::nullopt;
  }
  Reading reading{QString::fromUtf8(texts.language), {}};
  // Room for as many items as a feed may hold, made once: no item is moved
  // as the list grows, and only the part the items fill is ever touched.
  reading.feed.items.reserve(kMaxItems);
  if (!xml.hasError()) ReadRss(xml, reading);
  // Whatever follows the feed must be well-formed too.
  while (!xml.atEnd()) xml.readNext();
  if (xml.hasError()) {
    refusal = ErrorOf(xml, texts);
    return std::nullopt;
  }
  // The feed kept, for as long as the check shows it, holds no more room than
  // its items.
  reading.feed.items.shrink_to_fit();
  return std::move(reading.feed);
}

bool IsVersion(const QString& text) { return std::any_of(text.begin(), text.end(), IsDigit); }

int CompareVersions(const QString& a, const QString& b) { return Compare(a, b); }

const AppcastItem* Newest(const Appcast& feed) {
  const AppcastItem* newest = nullptr;
  Highest highest;
  for (const AppcastItem& item : feed.items) {
    if (!Offered(item) || !IsVersion(item.version)) continue;
    if (!newest || highest.Against(item.version) > 0) {
      newest = &item;
      highest.Set(item.version);
    }
  }
  return newest;
}

Verdict Judge(const QByteArray& data, const QString& ownVersion, const UpdateTexts& texts) {
  Verdict verdict;
  verdict.feed = Parse(data, texts, verdict.refusal);
  if (!verdict.feed) return verdict;
  const std::vector<AppcastItem>& items = verdict.feed->items;
  const AppcastItem* newest = Newest(*verdict.feed);
  if (!newest && std::any_of(items.begin(), items.end(), Offered)) {
    verdict.refusal = QStringLiteral("no item gives a readable version");
    verdict.feed.reset();
  } else if (newest && CompareVersions(newest->version, ownVersion) > 0) {
    verdict.update = static_cast<std::size_t>(newest - items.data());
  }
  return verdict;
}
}  // namespace AppcastFormat
