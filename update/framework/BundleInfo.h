#pragma once
// The program's own settings for the updater, read from its bundle at each
// check: Contents/Info.ini, two folders above the framework, with the lines
// "Version=a.b.c" and "FeedURL=address". Read line by line, never more than a
// settings file can hold.
#include <QString>

#include "update/framework/LocalFile.h"

struct BundleInfo {
  QString version;
  QString feedURL;
};

namespace BundleInfoFile {
// Settings lines are short; a larger file is not ours.
constexpr qint64 kMaxSize = 64 * 1024;

struct Reading {
  QByteArray path;
  LocalFile::Content file;  // Read when the settings below hold
  BundleInfo info;
};

Reading Read(const QByteArray& frameworkFolder);

// `value` with each control character, which a window would not show, as its
// visible picture (a NUL as "␀").
QString Visible(QString value);
}  // namespace BundleInfoFile
