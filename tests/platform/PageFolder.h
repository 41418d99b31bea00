#pragma once
// A temporary folder of pages written by a test, handed out as file: addresses.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/String.h"

class PageFolder {
public:
  // Writes `content` into the file `name` and gives its address.
  String Write(const String& name, const QByteArray& content) {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(content), content.size());
    return Url(name);
  }
  String Path(const String& name) const { return dir_.filePath(name); }
  String Url(const String& name) const { return QUrl::fromLocalFile(Path(name)).toString(); }
  String FolderPath() const { return dir_.path(); }

private:
  QTemporaryDir dir_;
};
