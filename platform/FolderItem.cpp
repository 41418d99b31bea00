#include "platform/FolderItem.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QUrl>
#include <cerrno>

#include "platform/DesktopOpener.h"
#include "platform/FileName.h"
#include "platform/Picture.h"
#include "platform/ReadableFile.h"
#include "platform/SaveFile.h"
#include "platform/Seams.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

namespace {

std::function<bool(const String&)>& LaunchOverride() {
  static std::function<bool(const String&)> handler;
  return handler;
}

// The address is made of the path's bytes, percent-encoded, so that a file in
// a folder whose name is not UTF-8 is the file the system opens.
bool OpenWithSystem(const String& path, std::function<void()> onLateFailure) {
  if (LaunchOverride()) return LaunchOverride()(path);
  const QByteArray encoded = FileName::Encode(path).toPercentEncoding("/");
  return OpenWithDesktop(QUrl::fromEncoded("file://" + encoded, QUrl::StrictMode), std::move(onLateFailure));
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

bool IsPlainFile(const QByteArray& path) {
  struct stat info {};
  return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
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

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() {
  auto file = ReadableFile::Open(path_, lastErrorCode_);
  if (!file) return nullptr;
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

void FolderItem::Launch(std::function<void()> onLateFailure) {
  if (!Exists()) lastErrorCode_ = kFileNotFound;
  else if (!IsPlainFile(Native(path_))) lastErrorCode_ = kCannotOpen;
  else lastErrorCode_ = OpenWithSystem(path_, std::move(onLateFailure)) ? kNoError : kCannotOpen;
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
