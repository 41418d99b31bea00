#pragma once
// The rule of the recent-items list, apart from the submenu that shows it: at
// most kLength paths, oldest first, no two equal but for case. Adding a path
// already listed stores nothing: its entry and the newest swap, so that the
// path becomes the newest; adding a new path to a full list drops the oldest.
#include <vector>
#include "platform/String.h"

namespace RecentList {
// As many paths as the submenu has slots.
constexpr int kLength = 15;

// Two paths are one entry when they are equal ignoring case.
bool SamePath(const String& a, const String& b);
// Index of the first path equal to `path` ignoring case, or -1.
int IndexOf(const std::vector<String>& paths, const String& path);
// Adds `path` to `paths` by the rule above. True when the path was already
// listed (the entries swapped), false when it was stored.
bool Add(std::vector<String>& paths, const String& path);
}  // namespace RecentList
