#pragma once
// The program's own settings for the updater, read from its bundle at each
// check: Contents/Info.ini, two folders above the framework, with the lines
// "Version=a.b.c" and "FeedURL=address".
#include <QString>
#include <optional>

struct BundleInfo {
  QString version;
  QString feedURL;
};

namespace BundleInfoFile {
// Null when the file cannot be read.
std::optional<BundleInfo> Read(const QString& frameworkFolder);
}  // namespace BundleInfoFile
