#include "update/framework/BundleInfo.h"

#include <QByteArrayList>

#include "update/framework/NativePath.h"

namespace BundleInfoFile {
namespace {
// Lines without "=" and unknown keys are passed over.
BundleInfo Parse(const QByteArray& text) {
  BundleInfo info;
  for (const QByteArray& raw : text.split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    const qsizetype equal = line.indexOf(u'=');
    if (equal < 0) continue;
    const QString key = line.left(equal).trimmed(), value = line.mid(equal + 1).trimmed();
    if (key == u"Version") info.version = value;
    else if (key == u"FeedURL") info.feedURL = value;
  }
  return info;
}
}  // namespace

// Contents/MacOS/Sparkle.framework: Contents is two folders up.
Reading Read(const QByteArray& frameworkFolder) {
  Reading reading;
  reading.path = NativePath::Parent(NativePath::Parent(frameworkFolder)) + "/Info.ini";
  reading.file = LocalFile::Read(reading.path, kMaxSize);
  if (reading.file.status == LocalFile::Status::Read) reading.info = Parse(reading.file.data);
  return reading;
}

}  // namespace BundleInfoFile
