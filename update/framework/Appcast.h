#pragma once
// The update feed: an RSS 2.0 document whose items each describe one release.
// An item's version and display version are its <enclosure>'s attributes or,
// where the enclosure gives none, the item's child elements of the same names
// (`version`, `shortVersionString`); of several enclosures the first that
// carries a version is the item's download. An item with a channel tag
// (<channel>beta</channel> inside the item) is meant only for the users who
// joined that channel; this program joins none, so such an item is never
// offered (an empty tag names no channel). The update is the newest item
// outside any channel.
//
// Versions are compared part by part, each split into runs of digits, runs of
// letters and separators:
// - runs of digits compare as numbers, of any length (1.10 is above 1.9, 1.02
//   equals 1.2);
// - runs of letters (any character but a digit or a separator) rank below a
//   number and below a separator, and compare with each other as text, case
//   aside: 2.0b3 < 2.0rc1 < 2.0 < 2.0.1;
// - `.`, `-`, `_`, `+` and spaces are separators, all alike, and a run of them
//   counts as one; it counts only between two runs of digits, so 1.0-beta.2
//   is 1.0beta2, below 1.0, while 1.0-2 is 1.0.2;
// - a version that ends counts as followed by zero fields: 1.2 equals 1.2.0,
//   1.0 is below 1.0.1, and above 1.0b1, whose next part is a run of letters;
// - a `v` before the first digit is left out: v0.0.40 is 0.0.40.
// The program's own version is compared the same way.
//
// The feed comes from outside: reading it takes time and memory in proportion
// to its size, never to its depth, and anything but a well-formed feed is
// refused with the reason. A feed declaring XML 1.x is read as XML 1.0, as
// XML 1.0 has its readers do.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct UpdateTexts;

// How a release's notes are written, as their description's `format`
// attribute says: unmarked notes are HTML or plain text as they read.
enum class NotesFormat : std::uint8_t { Unmarked, Markdown, PlainText };

// One of an item's texts as given in one language (`language` as `xml:lang`
// names it, empty when it names none).
struct ItemText {
  QString language;
  QString text;
};
struct ItemNotes : ItemText {
  NotesFormat format = NotesFormat::Unmarked;
};

struct AppcastItem {
  QString title;
  // The release's notes, as the feed writes them, and the page of them: those
  // in the language chosen last (see ChooseLanguage).
  QString description;
  NotesFormat descriptionFormat = NotesFormat::Unmarked;
  QString releaseNotesLink;
  QString link;     // the release's download page
  QString fileURL;  // the enclosure's address
  QString channel;  // the channel the item is meant for; empty for every user
  QString version;
  QString shortVersionString;
  QString dsaSignature;
  // Every language's notes and page of them that say something, in the
  // feed's order.
  std::vector<ItemNotes> descriptions;
  std::vector<ItemText> releaseNotesLinks;

  // The version the user sees: the short version string when the feed gives one.
  QString DisplayVersion() const { return shortVersionString.isEmpty() ? version : shortVersionString; }
  // Sets the notes and their page to those that suit the interface language
  // `language` ("fr") best: given in it, else in no language, else in another;
  // of equally suited ones the first. Without any given, they stay.
  void ChooseLanguage(QStringView language);
};

struct Appcast {
  std::vector<AppcastItem> items;
};

namespace AppcastFormat {
// The most items a feed may hold: far above any real feed, whose largest
// hold a few hundred (a release a week for years), and read in milliseconds;
// a megabyte of feed holds 150,000 empty items, which only a feed made to hold
// the check writes.
constexpr std::size_t kMaxItems = 10000;

// The items are looked for where a feed puts them: in <rss><channel>, or in
// careless feeds directly in <rss>. Null, with `refusal` set, when `data` is
// not a well-formed RSS document, is not in an encoding it can be read in,
// holds more than kMaxItems items, or has a shape that would cost the reader
// time beyond its size (see FeedPrescan). `texts` are the interface's: its
// language chooses among an item's texts in several languages, and the
// refusal names a place in the feed in its words.
std::optional<Appcast> Parse(const QByteArray& data, const UpdateTexts& texts, QString& refusal);

// A text holding a digit.
bool IsVersion(const QString& text);
// Negative, zero or positive as `a` is below, equal to or above `b`. The cost
// is linear in their lengths.
int CompareVersions(const QString& a, const QString& b);

// The item outside any channel with the highest version, among those whose
// version is readable (the first of them when several share it); null when
// there is none. The cost is linear in the length of all their versions.
const AppcastItem* Newest(const Appcast& feed);

// What a feed tells a program of version `ownVersion`: refused (with the
// reason), an update (the newest item, above the program's version), or
// nothing newer. A feed whose items outside channels all lack a readable
// version is refused, never taken for "nothing newer"; a feed with no item
// outside a channel (only betas, say) offers nothing.
struct Verdict {
  std::optional<Appcast> feed;  // null when refused
  QString refusal;
  std::optional<std::size_t> update;  // the index of the newer item
};
Verdict Judge(const QByteArray& data, const QString& ownVersion, const UpdateTexts& texts);
}  // namespace AppcastFormat
