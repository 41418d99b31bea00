// The preferences file read into a value: the recent paths it holds are those
// the recent list keeps when the file's paths are added one by one.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/PreferencesFile.h"
#include "platform/TextInputStream.h"
#include "recent/RecentList.h"

namespace {
// Holds every line of a version-3 file up to and including the "NbrRecents" label. The count line
// is left out so that FileWithPaths can supply a count and paths of its own.
constexpr const char* kHead =
    "PrefsVersion\n3\nRef Length\n150.50000\nUnits\n1\nLangage\n2\nOrientation\n2\n"
    "Old MW position\n10\n20\nNbrRecents\n";
// These lines follow the paths: the default recent index 7, the CheckAtStart label and its value,
// and a last 0 that the test expects to be read as Automatic false.
constexpr const char* kTail = "7\nCheckAtStart\ntrue\n0\n";

// The count written always equals paths.size(), so every path is counted. For example, {"/p/A",
// "/p/B"} gives "...NbrRecents\n2\n/p/A\n/p/B\n7\n..." and the reader finds the tail right after
// the paths.
QByteArray FileWithPaths(const QStringList& paths) {
  QByteArray bytes = kHead;
  bytes += QByteArray::number(paths.size()) + '\n';
  for (const QString& path : paths) bytes += path.toUtf8() + '\n';
  return bytes + kTail;
}

PreferencesFile::Contents Read(const QByteArray& bytes) {
  TextInputStream stream(bytes, "MacPrefsOrvalis.txt");
  return PreferencesFile::Read(stream);
}

// Both ends are included, so Numbered(2, 16) gives the fifteen paths /p/f2 to /p/f16.
QStringList Numbered(int from, int to) {
  QStringList paths;
  for (int i = from; i <= to; ++i) paths << QString("/p/f%1").arg(i);
  return paths;
}

// Expected is the order RecentPaths must hold after the read. LastRepeated is the value
// RecentRepeated must take.
struct Case {
  const char* Name;
  QStringList Paths;
  std::vector<String> Expected;
  bool LastRepeated;
};

// Makes gtest print a failing case by its name rather than as the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

class RecentPathsReadTest : public ::testing::TestWithParam<Case> {};

TEST_P(RecentPathsReadTest, AreThoseTheRecentListKeeps) {
  const Case& c = GetParam();
  const PreferencesFile::Contents read = Read(FileWithPaths(c.Paths));
  EXPECT_FALSE(read.Damaged);
  ASSERT_TRUE(read.RecentPaths);
  EXPECT_EQ(*read.RecentPaths, c.Expected);
  EXPECT_EQ(read.RecentRepeated, c.LastRepeated);
  // The values after the list are read from where the counted lines end.
  EXPECT_EQ(read.IndexDefaultRecent, 7);
  EXPECT_EQ(read.Automatic, false);
}

std::vector<String> ToVector(const QStringList& list) { return {list.begin(), list.end()}; }

// Case names hold spaces, so each instance is named by its row index instead. Paths that differ
// only in case count as a repeat: "/P/a" repeats "/p/A" and swaps with the newest.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecentPathsReadTest,
    ::testing::Values(Case{"none", {}, {}, false}, Case{"distinct paths", {"/p/A", "/p/B"}, {"/p/A", "/p/B"}, false},
                      Case{"a repeat but for case swaps with the newest",
                           {"/p/A", "/p/B", "/p/C", "/P/a"},
                           {"/p/C", "/p/B", "/p/A"},
                           true},
                      Case{"a repeat of the newest", {"/p/A", "/p/b", "/p/B"}, {"/p/A", "/p/b"}, true},
                      Case{"sixteen paths keep the fifteen newest", Numbered(1, 16), ToVector(Numbered(2, 16)), false},
                      Case{"a full list and a repeat of its oldest", Numbered(1, 15) << "/P/F1",
                           ToVector(QStringList{"/p/f15"} << Numbered(2, 14) << "/p/f1"), true}),
    [](const auto& row) { return std::to_string(row.index); });

// A count of a million short lines costs the memory of fifteen paths, not of
// a million.
TEST(PreferencesFileContents, AHugeCountOfPathsKeepsTheFifteenNewest) {
  // There are fifteen newest of a million, kept oldest first: 999999 - 14 = 999985 at the front
  // and 999999 at the back.
  constexpr int kPaths = 1000000;
  QByteArray bytes = kHead;
  bytes += QByteArray::number(kPaths) + '\n';
  for (int i = 0; i < kPaths; ++i) bytes += "/p/" + QByteArray::number(i) + '\n';
  bytes += kTail;
  const PreferencesFile::Contents read = Read(bytes);
  EXPECT_FALSE(read.Damaged);
  ASSERT_TRUE(read.RecentPaths);
  // The list never grows past RecentList::kLength, whatever the count says.
  ASSERT_EQ(read.RecentPaths->size(), static_cast<std::size_t>(RecentList::kLength));
  EXPECT_EQ(read.RecentPaths->front(), "/p/999985");
  EXPECT_EQ(read.RecentPaths->back(), "/p/999999");
  EXPECT_EQ(read.IndexDefaultRecent, 7);
}

// Damage inside the list keeps what the list held before it.
TEST(PreferencesFileContents, DamageInTheListKeepsThePathsReadBefore) {
  // The count says 20, but the stream ends after three paths and no tail follows, so the read is
  // damaged inside the list. "/P/a" repeats "/p/A" and swaps with the newest, which leaves
  // {"/p/B", "/p/A"}.
  QByteArray bytes = kHead;
  bytes += "20\n/p/A\n/p/B\n/P/a\n";
  const PreferencesFile::Contents read = Read(bytes);
  EXPECT_TRUE(read.Damaged);
  EXPECT_EQ(read.RecentPaths, (std::vector<String>{"/p/B", "/p/A"}));
  EXPECT_TRUE(read.RecentRepeated);
  // The default index is never reached, so the optional stays empty.
  EXPECT_FALSE(read.IndexDefaultRecent);
}
}  // namespace
