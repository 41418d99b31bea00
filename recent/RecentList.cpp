/*
 * Keeps a list of recent paths: lookups compare paths ignoring case, and Add either moves an
 * existing match to the end or appends the path, dropping the front entry when the list is full.
 */
#include "recent/RecentList.h"

#include <algorithm>
#include <utility>

namespace RecentList {
bool SamePath(const String& a, const String& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int IndexOf(const std::vector<String>& paths, const String& path) {
  const auto found =
      std::find_if(paths.begin(), paths.end(), [&](const String& listed) { return SamePath(listed, path); });
  return found == paths.end() ? -1 : static_cast<int>(found - paths.begin());
}

bool Add(std::vector<String>& paths, const String& path) {
  if (const int listed = IndexOf(paths, path); listed >= 0) {
    // The match and the last entry trade places, so adding "A" to [a, b, c] gives [c, b, a].
    std::swap(paths[listed], paths.back());
    return true;
  }
  // The front entry is the oldest, so it is the one dropped.
  if (paths.size() >= static_cast<std::size_t>(kLength)) paths.erase(paths.begin());
  paths.push_back(path);
  return false;
}
}  // namespace RecentList
