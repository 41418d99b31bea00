#include "update/framework/BundleInfo.h"

#include <QByteArrayList>

#include "update/framework/NativePath.h"

namespace BundleInfoFile {
namespace {
constexpr char16_t kControlPictures = 0x2400;  // U+2400 SYMBOL FOR NULL, and on
constexpr char16_t kDeletePicture = 0x2421;
constexpr char16_t kFirstPrintable = 0x20, kDelete = 0x7F;

// Lines end with LF, CRLF or a lone CR, as editors write them. Lines without
// "=" and unknown keys are passed over.
BundleInfo Parse(QByteArray text) {
  text.replace("\r\n", "\n").replace('\r', '\n');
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

QString Visible(QString value) {
  for (QChar& c : value) {
    if (c.unicode() < kFirstPrintable) c = QChar(char16_t(kControlPictures + c.unicode()));
    else if (c.unicode() == kDelete) c = QChar(kDeletePicture);
  }
  return value;
}

// Contents/MacOS/Sparkle.framework: Contents is two folders up.
Reading Read(const QByteArray& frameworkFolder) {
  Reading reading;
  reading.path = NativePath::Parent(NativePath::Parent(frameworkFolder)) + "/Info.ini";
  reading.file = LocalFile::Read(reading.path, kMaxSize);
  if (reading.file.status == LocalFile::Status::Read) reading.info = Parse(reading.file.data);
  return reading;
}

}  // namespace BundleInfoFile
