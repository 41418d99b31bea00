// Any bytes as the update feed, judged as a check judges it against the
// program's version, and the versions the feed holds compared.
//
// Properties, besides no crash and no input read for longer than the runner's
// time limit (the reader takes no call per level of nesting, and costly
// shapes are refused before it reads them):
// - a feed is either read or refused with its reason, and a feed whose items
//   outside channels give no readable version is never taken for "nothing
//   newer";
// - `Newest` is the first of the items outside channels with the highest
//   readable version, versions compared by a reckoning of this target's own:
//   runs of digits, of letters and separators, a version that ends going on
//   as zero fields;
// - the update offered is the newest item exactly when its version is above
//   the program's;
// - comparing versions agrees with that reckoning, both ways round.
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "update/framework/Appcast.h"
#include "update/framework/UpdateTexts.h"

namespace {
// The programs a feed is judged for, and the interface languages, one each per
// input.
const char* const kOwnVersions[] = {"0", "1.0", "2.10.3", "2.0b3", "v1.0-beta.2"};
const char* const kLanguages[] = {"en", "fr", "de"};

// A version's parts in their rank: letters below a separator below a number.
enum PartKind { kLetters, kSeparator, kNumber };

struct Part {
  PartKind kind;
  QStringView text;  // a number without leading zeros (empty for zero), or letters
};

// A version as its parts, views of its text, which must outlive them;
// readable when it holds a digit. For each index of its parts, the first
// part from there on unlike the zero fields a version that ended there would
// read as (the number of parts when none is), so that a comparison with a
// shorter version costs the shorter one's length.
struct Reckoned {
  bool readable = false;
  std::vector<Part> parts;
  std::vector<std::size_t> unlikePadding;
};

PartKind KindOf(QChar c) {
  if (c >= u'0' && c <= u'9') return kNumber;
  if (c == u'.' || c == u'-' || c == u'_' || c == u'+' || c.isSpace()) return kSeparator;
  return kLetters;
}

// What a version that has ended reads as from `index` parts past its end.
Part Padding(std::size_t index) { return index % 2 == 0 ? Part{kSeparator, {}} : Part{kNumber, {}}; }

bool IsPadding(const Part& part, std::size_t index) { return part.kind == Padding(index).kind && part.text.isEmpty(); }

// The padding repeats every two parts: from the back, each index takes the
// answer of the one two further on unless its own part or the next differs.
std::vector<std::size_t> UnlikePadding(const std::vector<Part>& parts) {
  const std::size_t count = parts.size();
  std::vector<std::size_t> unlike(count + 1, count);
  for (std::size_t i = count; i-- > 0;) {
    if (!IsPadding(parts[i], 0)) unlike[i] = i;
    else if (i + 1 < count && !IsPadding(parts[i + 1], 1)) unlike[i] = i + 1;
    else unlike[i] = unlike[std::min(i + 2, count)];
  }
  return unlike;
}

Reckoned Reckon(const QString& text) {
  QStringView rest = QStringView(text).trimmed();
  if (rest.size() > 1 && rest[0].toLower() == u'v' && KindOf(rest[1]) == kNumber) rest = rest.mid(1);
  // Runs of characters of one kind; a run of separators kept only between
  // two runs of digits.
  Reckoned version;
  version.parts.reserve(static_cast<std::size_t>(rest.size()));
  for (qsizetype start = 0, end = 0; start < rest.size(); start = end) {
    const PartKind kind = KindOf(rest[start]);
    while (end < rest.size() && KindOf(rest[end]) == kind) ++end;
    QStringView run = rest.mid(start, end - start);
    if (kind == kNumber) {
      version.readable = true;
      while (run.startsWith(u'0')) run = run.mid(1);
    }
    const bool betweenNumbers = !version.parts.empty() && version.parts.back().kind == kNumber && end < rest.size() &&
                                KindOf(rest[end]) == kNumber;
    if (kind != kSeparator) version.parts.push_back({kind, run});
    else if (betweenNumbers) version.parts.push_back({kSeparator, {}});
  }
  // Zero fields at the end read as the padding that follows any version.
  while (version.parts.size() >= 2 && version.parts.back().kind == kNumber && version.parts.back().text.isEmpty() &&
         version.parts[version.parts.size() - 2].kind == kSeparator) {
    version.parts.resize(version.parts.size() - 2);
  }
  version.unlikePadding = UnlikePadding(version.parts);
  return version;
}

int OrderOfParts(const Part& x, const Part& y) {
  if (x.kind != y.kind) return x.kind < y.kind ? -1 : 1;
  int order = 0;
  if (x.kind == kLetters) order = x.text.compare(y.text, Qt::CaseInsensitive);
  else if (x.text.size() != y.text.size()) order = x.text.size() < y.text.size() ? -1 : 1;
  else order = x.text.compare(y.text);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// The parts both versions have, side by side; past the shorter one's end, the
// longer one is decided by its first part unlike the padding.
int Order(const Reckoned& a, const Reckoned& b) {
  const std::size_t common = std::min(a.parts.size(), b.parts.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (const int order = OrderOfParts(a.parts[i], b.parts[i]); order != 0) return order;
  }
  const bool aLonger = a.parts.size() > common;
  const Reckoned& longer = aLonger ? a : b;
  const std::size_t unlike = longer.unlikePadding[common];
  if (unlike == longer.parts.size()) return 0;
  const int order = OrderOfParts(longer.parts[unlike], Padding(unlike - common));
  return aLonger ? order : -order;
}

void CheckComparison(const QString& a, const Reckoned& ra, const QString& b, const Reckoned& rb) {
  const int order = AppcastFormat::CompareVersions(a, b);
  FUZZ_CHECK(order == Order(ra, rb), "%s against %s gives %d", qPrintable(a.left(80)), qPrintable(b.left(80)), order);
  FUZZ_CHECK(AppcastFormat::CompareVersions(b, a) == -order, "%s and %s compare the same both ways round",
             qPrintable(a.left(80)), qPrintable(b.left(80)));
}

// The index of the first item outside channels of the highest readable
// version; -1 when none.
long NewestByReckoning(const std::vector<AppcastItem>& items, std::vector<Reckoned>& versions) {
  long newest = -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    versions.push_back(Reckon(items[i].version));
    FUZZ_CHECK(versions[i].readable == AppcastFormat::IsVersion(items[i].version), "is \"%s\" a version",
               qPrintable(items[i].version.left(80)));
    const bool offered = items[i].channel.isEmpty();
    if (offered && versions[i].readable && (newest < 0 || Order(versions[i], versions[newest]) > 0))
      newest = static_cast<long>(i);
  }
  return newest;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray feed(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString own = QString::fromLatin1(kOwnVersions[size % std::size(kOwnVersions)]);
  const UpdateTexts& texts = UpdateLanguage::For({QString::fromLatin1(kLanguages[size % std::size(kLanguages)])});
  const AppcastFormat::Verdict verdict = AppcastFormat::Judge(feed, own, texts);
  if (!verdict.feed) {
    FUZZ_CHECK(!verdict.refusal.isEmpty() && !verdict.update, "a refused feed says why and offers nothing");
    return 0;
  }
  FUZZ_CHECK(verdict.refusal.isEmpty(), "a feed read is not refused: %s", qPrintable(verdict.refusal));
  const std::vector<AppcastItem>& items = verdict.feed->items;
  std::vector<Reckoned> versions;
  const long newest = NewestByReckoning(items, versions);
  const bool anyOffered =
      std::any_of(items.begin(), items.end(), [](const AppcastItem& item) { return item.channel.isEmpty(); });
  FUZZ_CHECK(newest >= 0 || !anyOffered, "a feed whose items outside channels give no readable version is refused");
  const AppcastItem* found = AppcastFormat::Newest(*verdict.feed);
  FUZZ_CHECK(found == (newest < 0 ? nullptr : &items[newest]), "the newest item is item %ld", newest);
  const Reckoned ownVersion = Reckon(own);
  const bool newer = newest >= 0 && Order(versions[newest], ownVersion) > 0;
  FUZZ_CHECK(verdict.update == (newer ? std::optional<std::size_t>(newest) : std::nullopt),
             "the update is the newest item exactly when it is above %s", qPrintable(own));
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!versions[i].readable) continue;
    CheckComparison(items[i].version, versions[i], own, ownVersion);
    if (i + 1 < items.size() && versions[i + 1].readable) {
      CheckComparison(items[i].version, versions[i], items[i + 1].version, versions[i + 1]);
    }
  }
  return 0;
}
