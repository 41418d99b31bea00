// Any bytes as the update feed, judged as a check judges it against the
// program's version, and the versions the feed holds compared.
//
// Properties, besides no crash and no input read for longer than the runner's
// time limit (the reader takes no call per level of nesting):
// - a feed is either read or refused with its reason, and a refused feed is
//   never taken for "nothing newer";
// - `Newest` is the first of the items with the highest readable version, the
//   versions compared field by field as numbers by a reckoning of this
//   target's own;
// - the update offered is the newest item exactly when its version is above
//   the program's;
// - comparing versions agrees with that reckoning, both ways round.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "update/framework/Appcast.h"

namespace {
// The programs a feed is judged for, one per input.
const char* const kOwnVersions[] = {"0", "1.0", "2.10.3"};

// A version as its numbers: fields without leading zeros, trailing zero
// fields left out; unreadable when the text is no version. The fields are
// views of the text, which must outlive them.
struct Reckoned {
  bool readable = false;
  std::vector<QStringView> fields;
};

Reckoned Reckon(const QString& text) {
  Reckoned version;
  version.fields.reserve(static_cast<std::size_t>(text.count(u'.')) + 1);
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] >= u'0' && text[i] <= u'9') continue;
    if (i < text.size() && text[i] != u'.') return {};
    if (i == start) return {};
    qsizetype first = start;
    while (first < i - 1 && text[first] == u'0') ++first;
    version.fields.push_back(QStringView(text).mid(first, i - first));
    start = i + 1;
  }
  while (!version.fields.empty() && version.fields.back() == u"0") version.fields.pop_back();
  version.readable = true;
  return version;
}

int Order(const Reckoned& a, const Reckoned& b) {
  for (std::size_t i = 0; i < a.fields.size() && i < b.fields.size(); ++i) {
    const QStringView x = a.fields[i], y = b.fields[i];
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    for (qsizetype d = 0; d < x.size(); ++d) {
      if (x[d] != y[d]) return x[d] < y[d] ? -1 : 1;
    }
  }
  if (a.fields.size() == b.fields.size()) return 0;
  return a.fields.size() < b.fields.size() ? -1 : 1;
}

void CheckComparison(const QString& a, const Reckoned& ra, const QString& b, const Reckoned& rb) {
  const int order = AppcastFormat::CompareVersions(a, b);
  FUZZ_CHECK(order == Order(ra, rb), "%s against %s gives %d", qPrintable(a.left(80)), qPrintable(b.left(80)), order);
  FUZZ_CHECK(AppcastFormat::CompareVersions(b, a) == -order, "%s and %s compare the same both ways round",
             qPrintable(a.left(80)), qPrintable(b.left(80)));
}

// The index of the first item of the highest readable version; -1 when none.
long NewestByReckoning(const std::vector<AppcastItem>& items, std::vector<Reckoned>& versions) {
  long newest = -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    versions.push_back(Reckon(items[i].version));
    FUZZ_CHECK(versions[i].readable == AppcastFormat::IsVersion(items[i].version), "is \"%s\" a version",
               qPrintable(items[i].version.left(80)));
    if (versions[i].readable && (newest < 0 || Order(versions[i], versions[newest]) > 0)) newest = static_cast<long>(i);
  }
  return newest;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray feed(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString own = QString::fromLatin1(kOwnVersions[size % std::size(kOwnVersions)]);
  const AppcastFormat::Verdict verdict = AppcastFormat::Judge(feed, own);
  if (!verdict.feed) {
    FUZZ_CHECK(!verdict.refusal.isEmpty() && !verdict.update, "a refused feed says why and offers nothing");
    return 0;
  }
  FUZZ_CHECK(verdict.refusal.isEmpty(), "a feed read is not refused: %s", qPrintable(verdict.refusal));
  const std::vector<AppcastItem>& items = verdict.feed->items;
  std::vector<Reckoned> versions;
  const long newest = NewestByReckoning(items, versions);
  FUZZ_CHECK(newest >= 0 || items.empty(), "a feed whose items give no readable version is refused");
  const AppcastItem* found = AppcastFormat::Newest(*verdict.feed);
  FUZZ_CHECK(found == (newest < 0 ? nullptr : &items[newest]), "the newest item is item %ld", newest);
  const Reckoned ownVersion = Reckon(own);
  const bool newer = newest >= 0 && Order(versions[newest], ownVersion) > 0;
  FUZZ_CHECK(verdict.update == (newer ? std::optional<std::size_t>(newest) : std::nullopt),
             "the update is the newest item exactly when it is above %s", qPrintable(own));
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    if (versions[i].readable && versions[i + 1].readable) {
      CheckComparison(items[i].version, versions[i], items[i + 1].version, versions[i + 1]);
    }
  }
  return 0;
}
