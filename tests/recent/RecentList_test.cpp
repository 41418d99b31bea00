// The recent list's rule: at most fifteen paths, oldest first; a path listed
// but for case swaps with the newest instead of being stored again.
#include <gtest/gtest.h>

#include "recent/RecentList.h"

namespace {
struct Case {
  const char* Name;
  std::vector<String> Added;
  std::vector<String> Expected;
  bool LastRepeated;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

std::vector<String> Numbered(int from, int to) {
  std::vector<String> paths;
  for (int i = from; i <= to; ++i) paths.push_back(QString("/d/F%1").arg(i));
  return paths;
}

std::vector<String> Joined(std::vector<String> a, const std::vector<String>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class RecentListTest : public ::testing::TestWithParam<Case> {};

TEST_P(RecentListTest, KeepsWhatTheRuleKeeps) {
  const Case& c = GetParam();
  std::vector<String> paths;
  bool repeated = false;
  for (const String& path : c.Added) repeated = RecentList::Add(paths, path);
  EXPECT_EQ(paths, c.Expected);
  EXPECT_EQ(repeated, c.LastRepeated);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecentListTest,
    ::testing::Values(Case{"new paths in order", {"/a", "/b"}, {"/a", "/b"}, false},
                      Case{"a repeat but for case swaps with the newest and keeps its spelling",
                           {"/d/F0", "/d/F1", "/d/F2", "/D/f0"},
                           {"/d/F2", "/d/F1", "/d/F0"},
                           true},
                      Case{"the newest again moves nothing", {"/a", "/b", "/B"}, {"/a", "/b"}, true},
                      Case{"a new path after a repeat", {"/a", "/b", "/A", "/c"}, {"/b", "/a", "/c"}, false},
                      Case{"sixteen paths drop the oldest", Numbered(1, 16), Numbered(2, 16), false},
                      Case{"a thousand paths keep the fifteen newest", Numbered(1, 1000), Numbered(986, 1000), false},
                      Case{"a repeat in a full list drops nothing", Joined(Numbered(1, 15), {"/D/F1"}),
                           Joined(Joined({"/d/F15"}, Numbered(2, 14)), {"/d/F1"}), true},
                      Case{"a path dropped from a full list comes back as new", Joined(Numbered(1, 16), {"/d/F1"}),
                           Joined(Numbered(3, 16), {"/d/F1"}), false}),
    [](const auto& row) { return std::to_string(row.index); });

TEST(RecentList, IndexOfIgnoresCase) {
  const std::vector<String> paths{"/a/One", "/a/Two", "/A/one"};
  EXPECT_EQ(RecentList::IndexOf(paths, "/A/ONE"), 0);
  EXPECT_EQ(RecentList::IndexOf(paths, "/a/two"), 1);
  EXPECT_EQ(RecentList::IndexOf(paths, "/a/Three"), -1);
}
}  // namespace
