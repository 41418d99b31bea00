#include "update/framework/LocalFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <optional>

namespace LocalFile {
namespace {
Content Failed(Status status, int code = 0) {
  Content content;
  content.status = status;
  if (code != 0) content.error = QString::fromLocal8Bit(std::strerror(code));
  return content;
}

Content FailedWithErrno() {
  return errno == ENOENT || errno == ENOTDIR ? Failed(Status::Missing) : Failed(Status::Unreadable, errno);
}

// What a file that is not regular is, by its mode.
std::optional<Status> NotRegular(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return std::nullopt;
  return S_ISDIR(info.st_mode) ? Status::Folder : Status::Special;
}

// Reads at most `maxBytes` + 1 bytes, so that a file that grew past the limit
// since its size was looked at is still refused.
Content ReadOpen(int fd, qint64 maxBytes) {
  Content content;
  content.status = Status::Read;
  char buffer[16 * 1024];
  while (content.data.size() <= maxBytes) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) return content;
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failed(Status::Unreadable, errno);
    }
    content.data.append(buffer, static_cast<qsizetype>(got));
  }
  return Failed(Status::TooLarge);
}
}  // namespace

// A device is not even opened, since opening one can act on it; the file is
// looked at again once open, in case it was swapped in between.
Content Read(const QByteArray& path, qint64 maxBytes) {
  struct stat info {};
  if (::stat(path.constData(), &info) != 0) return FailedWithErrno();
  if (const auto kind = NotRegular(info)) return Failed(*kind);
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return FailedWithErrno();
  Content content;
  if (::fstat(fd, &info) != 0) content = Failed(Status::Unreadable, errno);
  else if (const auto kind = NotRegular(info)) content = Failed(*kind);
  else if (info.st_size > maxBytes) content = Failed(Status::TooLarge);
  else content = ReadOpen(fd, maxBytes);
  ::close(fd);
  return content;
}
}  // namespace LocalFile
