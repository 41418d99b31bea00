/*
 * Finds a path's parent folder by trimming bytes, never through text, and turns a path into text
 * only to display it.
 */
#include "update/framework/NativePath.h"

#include <QFile>

namespace NativePath {
namespace {
// "/" stays the root; "a//b/" reads as "a//b".
QByteArray WithoutTrailingSlashes(QByteArray path) {
  while (path.size() > 1 && path.endsWith('/')) path.chop(1);
  return path;
}
}  // namespace

QByteArray Parent(const QByteArray& path) {
  const QByteArray trimmed = WithoutTrailingSlashes(path);
  const qsizetype slash = trimmed.lastIndexOf('/');
  if (slash < 0) return QByteArray(".");
  // For "/a/b/", trimming gives "/a/b" and the left part "/a/", which is trimmed to "/a". For
  // "/a", the left part "/" stays the root.
  return WithoutTrailingSlashes(trimmed.left(slash + 1));
}

QString Shown(const QByteArray& path) { return QFile::decodeName(path); }
}  // namespace NativePath
