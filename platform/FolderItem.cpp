#include "platform/FolderItem.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <cerrno>

#include "platform/FileName.h"
#include "platform/Picture.h"
#include "platform/SaveFile.h"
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

}  // namespace

int FolderItem::CodeForSystemError(int error) {
  switch (error) {
    case 0: return FolderItem::kNoError;
    case ENOENT: return FolderItem::kFileNotFound;
    case ENOTDIR: return FolderItem::kDestinationDoesNotExist;
    case EACCES:
    case EPERM:
    case EROFS: return FolderItem::kAccessDenied;
    case ENOMEM: return FolderItem::kNotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
    case ENOTEMPTY: return FolderItem::kFileInUse;
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
    case EISDIR:
    case EEXIST: return FolderItem::kInvalidName;
    default: return -error;
  }
}

namespace {
QByteArray Native(const String& path) { return FileName::Encode(path); }

bool IsFolder(const QByteArray& path) {
  struct stat info {};
  return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder where the file should be reads as no file; anything else that is
// not a regular file (a pipe, a device, a socket) as a name that is unusable.
int ReadableFileCode(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return FolderItem::kFileNotFound;
  return S_ISREG(info.st_mode) ? FolderItem::kNoError : FolderItem::kInvalidName;
}

}  // namespace

FolderItem::FolderItem(const String& absolutePath) {
  path_ = QDir::isAbsolutePath(absolutePath) ? QDir::cleanPath(absolutePath)
                                             : QDir::cleanPath(QDir::current().absoluteFilePath(absolutePath));
}

bool FolderItem::Exists() const {
  struct stat info {};
  return ::stat(Native(path_).constData(), &info) == 0;
}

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
      lastErrorCode_ = error == ENOENT ? kDestinationDoesNotExist : CodeForSystemError(error);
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
  lastErrorCode_ = result == 0 ? kNoError : CodeForSystemError(errno);
  return result == 0;
}

// Only a regular file is opened: a pipe in its place would keep the reader
// waiting for ever, and opening a device can act on it. The file is opened so
// that it cannot block, and looked at again once open in case it was swapped.
std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() {
  lastErrorCode_ = kNoError;
  const QByteArray native = Native(path_);
  struct stat info {};
  if (::stat(native.constData(), &info) != 0) {
    lastErrorCode_ = CodeForSystemError(errno);
    return nullptr;
  }
  lastErrorCode_ = ReadableFileCode(info);
  if (lastErrorCode_ != kNoError) return nullptr;
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    lastErrorCode_ = CodeForSystemError(errno);
    return nullptr;
  }
  lastErrorCode_ = ::fstat(fd, &info) == 0 ? ReadableFileCode(info) : CodeForSystemError(errno);
  auto file = std::make_unique<QFile>(path_);
  if (lastErrorCode_ == kNoError && !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    lastErrorCode_ = -EIO;
  }
  if (lastErrorCode_ != kNoError) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<TextInputStream>(std::move(file));
}

std::unique_ptr<TextOutputStream> FolderItem::CreateTextFile() {
  auto file = SaveFile::Start(path_, lastErrorCode_);
  if (!file) return nullptr;
  return std::make_unique<TextOutputStream>(std::move(file));
}

std::shared_ptr<Picture> FolderItem::OpenAsPicture() const {
  if (Directory()) return nullptr;
  return Picture::FromFile(path_);
}

void FolderItem::Launch() {
  if (!Exists()) lastErrorCode_ = kFileNotFound;
  else if (!QFileInfo(path_).isFile()) lastErrorCode_ = kCannotOpen;
  else lastErrorCode_ = OpenWithSystem(path_) ? kNoError : kCannotOpen;
}

void Seams::SetLaunchHandler(std::function<bool(const String&)> handler) { LaunchOverride() = std::move(handler); }

// No file name holds a NUL: the system would read such a path only up to it,
// and so name another file.
std::shared_ptr<FolderItem> GetFolderItem(const String& path) {
  if (!path.startsWith(u'/') || path.contains(QChar(u'\0'))) return nullptr;
  return std::make_shared<FolderItem>(path);
}

namespace SpecialFolder {

namespace {
// The user's home folder as the system names it: $HOME, else the account's.
QByteArray HomeFolder() {
  const QByteArray home = qgetenv("HOME");
  if (!home.isEmpty()) return home;
  const passwd* account = ::getpwuid(::getuid());
  return account && account->pw_dir ? QByteArray(account->pw_dir) : QByteArray("/");
}
}  // namespace

// The folders' names are read as bytes, so that a name that is not UTF-8
// still leads to the user's folder.
std::shared_ptr<FolderItem> Preferences() {
  // The XDG rule: a relative $XDG_CONFIG_HOME is ignored.
  String base = FileName::Decode(qgetenv("XDG_CONFIG_HOME"));
  if (!base.startsWith(u'/')) base = FileName::Decode(HomeFolder()) + QStringLiteral("/.config");
  auto folder = std::make_shared<FolderItem>(base);
  if (!folder->Directory()) folder->CreateAsFolder();
  return folder;
}

}  // namespace SpecialFolder
