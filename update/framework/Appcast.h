#pragma once
// The update feed: an RSS 2.0 document whose items each describe one release,
// its version carried by the item's <enclosure>. Versions are dot-separated
// numbers compared field by field (1.10.0 is above 1.9.0, a missing field counts
// 0), so the newest release is the item with the highest version.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct AppcastItem {
  QString title;
  QString description;  // plain text
  QString link;         // the release's download page
  QString fileURL;      // the enclosure's address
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
// Null when `data` is not a readable RSS document.
std::optional<Appcast> Parse(const QByteArray& data);

// Dot-separated digits, nothing else.
bool IsVersion(const QString& text);
// Negative, zero or positive as `a` is below, equal to or above `b`; both must
// be versions.
int CompareVersions(const QString& a, const QString& b);

// The item with the highest version, among those whose version is readable;
// null when there is none.
const AppcastItem* Newest(const Appcast& feed);
}  // namespace AppcastFormat
