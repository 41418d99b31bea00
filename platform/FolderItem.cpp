#include "platform/FolderItem.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Picture.h"
#include "platform/Seams.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

namespace {

std::function<bool(const String&)>& LaunchOverride() {
  static std::function<bool(const String&)> handler;
  return handler;
}

bool OpenWithSystem(const String& path) {
  if (LaunchOverride()) return LaunchOverride()(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

int CodeForErrno(int error) {
  switch (error) {
    case 0:
      return FolderItem::kNoError;
    case ENOENT:
      return FolderItem::kFileNotFound;
    case ENOTDIR:
      return FolderItem::kDestinationDoesNotExist;
    case EACCES:
    case EPERM:
    case EROFS:
      return FolderItem::kAccessDenied;
    case ENOMEM:
      return FolderItem::kNotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
    case ENOTEMPTY:
      return FolderItem::kFileInUse;
    case ENAMETOOLONG:
    case EINVAL:
    case EISDIR:
    case EEXIST:
      return FolderItem::kInvalidName;
    default:
      return -error;
  }
}

QByteArray Native(const String& path) { return QFile::encodeName(path); }

bool IsFolder(const QByteArray& path) {
  struct stat info {};
  return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

FolderItem::FolderItem(const String& absolutePath) {
  path_ = QDir::isAbsolutePath(absolutePath) ? QDir::cleanPath(absolutePath)
                                             : QDir::cleanPath(QDir::current().absoluteFilePath(absolutePath));
}

bool FolderItem::Exists() const { return QFileInfo::exists(path_); }

bool FolderItem::Directory() const { return IsFolder(Native(path_)); }

String FolderItem::AbsolutePath() const {
  if (Directory() && !path_.endsWith(u'/')) return path_ + u'/';
  return path_;
}

String FolderItem::Name() const { return path_ == u"/" ? String() : path_.section(u'/', -1); }

String FolderItem::DisplayName() const { return Name(); }

std::shared_ptr<FolderItem> FolderItem::Parent() const {
  if (path_ == u"/") return nullptr;
  const qsizetype slash = path_.lastIndexOf(u'/');
  return std::make_shared<FolderItem>(slash <= 0 ? QStringLiteral("/") : path_.left(slash));
}

std::shared_ptr<FolderItem> FolderItem::Child(const String& name) const {
  if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/')) return nullptr;
  return std::make_shared<FolderItem>(path_.endsWith(u'/') ? path_ + name : path_ + u'/' + name);
}

void FolderItem::CreateAsFolder() {
  lastErrorCode_ = kNoError;
  if (Directory()) return;
  QString current;
  for (const QString& part : path_.split(u'/', Qt::SkipEmptyParts)) {
    current += u'/' + part;
    const QByteArray native = Native(current);
    if (::mkdir(native.constData(), 0777) == 0) continue;
    const int error = errno;
    if (error == EEXIST && IsFolder(native)) continue;
    if (error == EEXIST) {
      // A file stands where a folder is needed: the last name is unusable, an
      // earlier one means the destination cannot exist.
      lastErrorCode_ = current == path_ ? kInvalidName : kDestinationDoesNotExist;
    } else {
      lastErrorCode_ = error == ENOENT ? kDestinationDoesNotExist : CodeForErrno(error);
    }
    return;
  }
}

bool FolderItem::Delete() {
  const QByteArray native = Native(path_);
  struct stat info {};
  int result;
  if (::lstat(native.constData(), &info) != 0) {
    result = -1;
  } else {
    result = S_ISDIR(info.st_mode) ? ::rmdir(native.constData()) : ::unlink(native.constData());
  }
  lastErrorCode_ = result == 0 ? kNoError : CodeForErrno(errno);
  return result == 0;
}

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() {
  lastErrorCode_ = kNoError;
  const QByteArray native = Native(path_);
  const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    lastErrorCode_ = CodeForErrno(errno);
    return nullptr;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    lastErrorCode_ = kFileNotFound;
    return nullptr;
  }
  auto file = std::make_unique<QFile>(path_);
  if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    lastErrorCode_ = -EIO;
    return nullptr;
  }
  return std::make_unique<TextInputStream>(std::move(file));
}

std::unique_ptr<TextOutputStream> FolderItem::CreateTextFile() {
  lastErrorCode_ = kNoError;
  const QByteArray native = Native(path_);
  const qsizetype slash = path_.lastIndexOf(u'/');
  const QByteArray folder = Native(slash <= 0 ? QStringLiteral("/") : path_.left(slash));
  struct stat info {};
  if (::stat(folder.constData(), &info) != 0) {
    const int error = errno;
    lastErrorCode_ = error == ENOENT || error == ENOTDIR ? kDestinationDoesNotExist : CodeForErrno(error);
    return nullptr;
  }
  if (!S_ISDIR(info.st_mode)) {
    lastErrorCode_ = kDestinationDoesNotExist;
    return nullptr;
  }
  if (IsFolder(native)) {
    lastErrorCode_ = kInvalidName;
    return nullptr;
  }
  // The new text goes to a temporary file in the same folder, and an existing
  // file is replaced, so both must be writable.
  if (::access(folder.constData(), W_OK | X_OK) != 0 ||
      (::access(native.constData(), F_OK) == 0 && ::access(native.constData(), W_OK) != 0)) {
    lastErrorCode_ = CodeForErrno(errno);
    return nullptr;
  }
  auto file = std::make_unique<QSaveFile>(path_);
  errno = 0;
  if (!file->open(QIODevice::WriteOnly)) {
    lastErrorCode_ = errno != 0 ? CodeForErrno(errno) : -EIO;
    return nullptr;
  }
  return std::make_unique<TextOutputStream>(std::move(file));
}

std::shared_ptr<Picture> FolderItem::OpenAsPicture() const {
  if (Directory()) return nullptr;
  return Picture::FromFile(path_);
}

void FolderItem::Launch() {
  if (!Exists()) lastErrorCode_ = kFileNotFound;
  else lastErrorCode_ = OpenWithSystem(path_) ? kNoError : kCannotOpen;
}

void Seams::SetLaunchHandler(std::function<bool(const String&)> handler) { LaunchOverride() = std::move(handler); }

std::shared_ptr<FolderItem> GetFolderItem(const String& path) {
  if (!path.startsWith(u'/')) return nullptr;
  return std::make_shared<FolderItem>(path);
}

namespace SpecialFolder {

std::shared_ptr<FolderItem> Preferences() {
  // The XDG rule: a relative $XDG_CONFIG_HOME is ignored.
  String base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!base.startsWith(u'/')) base = QDir::homePath() + QStringLiteral("/.config");
  auto folder = std::make_shared<FolderItem>(base);
  if (!folder->Directory()) folder->CreateAsFolder();
  return folder;
}

}  // namespace SpecialFolder
