#include "platform/ReadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "platform/FileName.h"
#include "platform/FolderItem.h"

namespace ReadableFile {
namespace {
// A folder where the file should be reads as no file; anything else that is
// not a regular file (a pipe, a device, a socket) as a name that is unusable.
int ReadableFileCode(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return FolderItem::kFileNotFound;
  return S_ISREG(info.st_mode) ? FolderItem::kNoError : FolderItem::kInvalidName;
}
}  // namespace

std::unique_ptr<QFile> Open(const String& path, int& code) {
  const QByteArray native = FileName::Encode(path);
  struct stat info {};
  if (::stat(native.constData(), &info) != 0) {
    code = FolderItem::CodeForSystemError(errno);
    return nullptr;
  }
  code = ReadableFileCode(info);
  if (code != FolderItem::kNoError) return nullptr;
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    code = FolderItem::CodeForSystemError(errno);
    return nullptr;
  }
  code = ::fstat(fd, &info) == 0 ? ReadableFileCode(info) : FolderItem::CodeForSystemError(errno);
  auto file = std::make_unique<QFile>(path);
  if (code == FolderItem::kNoError && !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    code = -EIO;
  }
  if (code != FolderItem::kNoError) {
    ::close(fd);
    return nullptr;
  }
  return file;
}
}  // namespace ReadableFile
