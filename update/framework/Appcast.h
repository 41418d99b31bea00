#pragma once
// The update feed: an RSS 2.0 document whose items each describe one release,
// its version carried by the item's <enclosure>. Versions are dot-separated
// numbers compared field by field (1.10.0 is above 1.9.0, a missing field counts
// 0), so the newest release is the item with the highest version.
//
// The feed comes from outside: reading it takes time and memory in proportion
// to its size, never to its depth, and anything but a well-formed feed is
// refused with the reason.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

struct AppcastItem {
  QString title;
  QString description;       // the release's notes, as the feed writes them: HTML or plain text
  QString link;              // the release's download page
  QString releaseNotesLink;  // the page of the release's notes
  QString fileURL;           // the enclosure's address
  QString version;
  QString shortVersionString;
  QString dsaSignature;
  // The version the user sees: the short version string when the feed gives one.
  QString DisplayVersion() const { return shortVersionString.isEmpty() ? version : shortVersionString; }
};

struct Appcast {
  std::vector<AppcastItem> items;
};

namespace AppcastFormat {
// The items are looked for where a feed puts them: in <rss><channel>, or in
// careless feeds directly in <rss>. Null, with `refusal` set, when `data` is
// not a well-formed RSS document or declares entities of its own (which no
// feed needs, and which could expand a small feed into gigabytes).
std::optional<Appcast> Parse(const QByteArray& data, QString& refusal);

// Dot-separated digits, nothing else.
bool IsVersion(const QString& text);
// Negative, zero or positive as `a` is below, equal to or above `b`; both must
// be versions.
int CompareVersions(const QString& a, const QString& b);

// The item with the highest version, among those whose version is readable
// (the first of them when several share it); null when there is none.
const AppcastItem* Newest(const Appcast& feed);

// What a feed tells a program of version `ownVersion`: refused (with the
// reason), an update (the newest item, above the program's version), or
// nothing newer. A feed whose items all lack a readable version is refused,
// never taken for "nothing newer".
struct Verdict {
  std::optional<Appcast> feed;  // null when refused
  QString refusal;
  std::optional<std::size_t> update;  // the index of the newer item
};
Verdict Judge(const QByteArray& data, const QString& ownVersion);
}  // namespace AppcastFormat
