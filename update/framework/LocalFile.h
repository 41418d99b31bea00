#pragma once
// Reads a small file of the bundle or a file: feed as the preferences file is
// read: only a regular file, opened so that it cannot block (a pipe in its
// place would keep the check waiting for ever), and never more than a fixed
// number of bytes (a link to a device such as /dev/zero would grow without end).
#include <QByteArray>
#include <QString>

namespace LocalFile {
// What stands at the path, or what kept it from being read.
enum class Status {
  Read,
  Missing,     // nothing there
  Folder,      // a folder, not a file
  Special,     // a pipe, a device or a socket, not a file
  TooLarge,    // more than the limit
  Unreadable,  // the system refused to open or read it (`error` says why)
};

struct Content {
  Status status = Status::Missing;
  QByteArray data;  // the whole file when Read
  QString error;    // the system's reason when Unreadable
};

// `path` is the system's bytes, as they are.
Content Read(const QByteArray& path, qint64 maxBytes);
}  // namespace LocalFile
