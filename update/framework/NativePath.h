#pragma once
// The system's paths as the bytes they are. The framework's folder comes from
// the program as bytes, and any byte but "/" may stand in a folder's name, not
// only UTF-8: the paths the updater opens are built from those bytes and never
// pass through text, which would change the bytes that are not UTF-8. Text is
// made of a path only to show it.
#include <QByteArray>
#include <QString>

namespace NativePath {
// The folder that holds `path`: its last name taken off, never a ".." step
// added, which the trusted loader would refuse.
QByteArray Parent(const QByteArray& path);

// The path as the user reads it in a message.
QString Shown(const QByteArray& path);
}  // namespace NativePath
