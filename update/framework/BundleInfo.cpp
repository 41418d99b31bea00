#include "update/framework/BundleInfo.h"

#include <QDir>
#include <QFile>

namespace BundleInfoFile {
namespace {
// Settings lines are short; a larger file is not ours.
constexpr qint64 kMaxSize = 64 * 1024;
}  // namespace

std::optional<BundleInfo> Read(const QString& frameworkFolder) {
  QFile file(QDir(frameworkFolder).absoluteFilePath(QStringLiteral("../../Info.ini")));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSize) return std::nullopt;
  BundleInfo info;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    const qsizetype equal = line.indexOf(u'=');
    if (equal < 0) continue;
    const QString key = line.left(equal).trimmed(), value = line.mid(equal + 1).trimmed();
    if (key == u"Version") info.version = value;
    else if (key == u"FeedURL") info.feedURL = value;
  }
  return info;
}
}  // namespace BundleInfoFile
