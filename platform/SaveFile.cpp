#include "platform/SaveFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/FileName.h"
#include "platform/FolderItem.h"

namespace {
// As many links as the system itself follows before it calls the path a loop.
constexpr int kMostLinks = 40;
// The temporary file of a save of "name" is ".name.orvalis-save-" and six
// letters or digits: hidden, and marked as this program's own by a name no
// person would choose, so that a leftover can be told from the user's files.
constexpr char kTemporaryLead = '.';
constexpr const char kTemporaryMarker[] = ".orvalis-save-";
constexpr int kSuffixLength = 6;
constexpr const char kSuffixCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A save takes well under a second and holds its lock throughout; a temporary
// file untouched for this long, and not locked, was left by a save that died.
constexpr time_t kAbandonedAfterSeconds = 60 * 60;
constexpr int kNameAttempts = 100;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask
constexpr mode_t kPermissionBits = 07777;

int Code(int systemError) { return FolderItem::CodeForSystemError(systemError); }

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray NameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// Where the link `link` leads, a relative target taken from the link's folder.
std::pair<QByteArray, int> LinkTarget(const QByteArray& link) {
  QByteArray target(PATH_MAX, '\0');
  const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
  if (length < 0) return {link, Code(errno)};
  if (length >= target.size()) return {link, Code(ENAMETOOLONG)};
  target.truncate(length);
  if (!target.startsWith('/')) target = FolderOf(link) + '/' + target;
  return {target, FolderItem::kNoError};
}

// The file that a save of `path` writes: the path itself, or what its links
// lead to. A missing file is saved new; anything but a regular file is refused.
std::pair<QByteArray, int> SaveTarget(QByteArray path) {
  for (int link = 0; link <= kMostLinks; ++link) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
      return {path, errno == ENOENT ? FolderItem::kNoError : Code(errno)};
    }
    if (S_ISREG(info.st_mode)) return {path, FolderItem::kNoError};
    if (!S_ISLNK(info.st_mode)) return {path, FolderItem::kInvalidName};
    const auto [target, error] = LinkTarget(path);
    if (error != FolderItem::kNoError) return {path, error};
    path = target;
  }
  return {path, Code(ELOOP)};
}

// The folder must exist, and both it and an existing file be writable, since
// the temporary file is made in it and renamed over the file.
int CheckWritable(const QByteArray& target) {
  const QByteArray folder = FolderOf(target);
  struct stat info {};
  if (::stat(folder.constData(), &info) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? FolderItem::kDestinationDoesNotExist : Code(errno);
  }
  if (!S_ISDIR(info.st_mode)) return FolderItem::kDestinationDoesNotExist;
  if (::access(folder.constData(), W_OK | X_OK) != 0) return Code(errno);
  if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0) return Code(errno);
  return FolderItem::kNoError;
}

QByteArray TemporaryPrefix(const QByteArray& name) { return kTemporaryLead + name + kTemporaryMarker; }

bool IsTemporaryName(const QByteArray& entry, const QByteArray& name) {
  const QByteArray prefix = TemporaryPrefix(name);
  if (entry.size() != prefix.size() + kSuffixLength || !entry.startsWith(prefix)) return false;
  const QByteArray suffix = entry.right(kSuffixLength);
  return std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A temporary file of ours as it stands when its save ended early: a regular
// file of the user's, with no other name, untouched for long.
bool LooksAbandoned(const struct stat& info) {
  return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1 &&
         info.st_mtime < ::time(nullptr) - kAbandonedAfterSeconds;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A save keeps its temporary file locked from its making until it has taken the
// file's place, so an old temporary file that can be locked, and that still
// bears the name it was found under, was left by a save that was killed.
void RemoveIfAbandoned(const QByteArray& path) {
  const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat opened {};
  struct stat named {};
  if (::fstat(descriptor, &opened) == 0 && LooksAbandoned(opened) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
      ::lstat(path.constData(), &named) == 0 && SameFile(opened, named)) {
    ::unlink(path.constData());
  }
  ::close(descriptor);
}

void RemoveLeftovers(const QByteArray& target) {
  const QByteArray folder = FolderOf(target);
  const QByteArray name = NameOf(target);
  std::vector<QByteArray> leftovers;
  if (DIR* entries = ::opendir(folder.constData())) {
    while (const dirent* entry = ::readdir(entries)) {
      if (IsTemporaryName(entry->d_name, name)) leftovers.push_back(folder + '/' + entry->d_name);
    }
    ::closedir(entries);
  }
  for (const QByteArray& leftover : leftovers) RemoveIfAbandoned(leftover);
}

QByteArray RandomSuffix() {
  QByteArray suffix(kSuffixLength, '\0');
  const auto choices = static_cast<quint32>(sizeof kSuffixCharacters - 1);
  for (char& c : suffix) c = kSuffixCharacters[QRandomGenerator::global()->bounded(choices)];
  return suffix;
}

// A new temporary file beside `target`, with the permissions of the file it
// replaces; -1 with errno on failure.
int CreateTemporary(const QByteArray& target, QByteArray& temporary) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = FolderOf(target) + '/' + TemporaryPrefix(NameOf(target)) + RandomSuffix();
    const int descriptor =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // Where locks are not supported, no other save can lock it either, and so
    // none takes it for a leftover.
    ::flock(descriptor, LOCK_EX);
    struct stat previous {};
    if (::stat(target.constData(), &previous) == 0 && ::fchmod(descriptor, previous.st_mode & kPermissionBits) != 0) {
      const int error = errno;
      ::close(descriptor);
      ::unlink(temporary.constData());
      errno = error;
      return -1;
    }
    return descriptor;
  }
  errno = EEXIST;
  return -1;
}
}  // namespace

std::unique_ptr<SaveFile> SaveFile::Start(const String& path, int& errorCode) {
  const auto [target, error] = SaveTarget(FileName::Encode(path));
  errorCode = error != FolderItem::kNoError ? error : CheckWritable(target);
  if (errorCode != FolderItem::kNoError) return nullptr;
  RemoveLeftovers(target);
  QByteArray temporary;
  const int descriptor = CreateTemporary(target, temporary);
  if (descriptor < 0) {
    errorCode = Code(errno);
    return nullptr;
  }
  return std::unique_ptr<SaveFile>(new SaveFile(target, temporary, descriptor));
}

SaveFile::SaveFile(QByteArray target, QByteArray temporary, int descriptor)
    : target_(std::move(target)), temporary_(std::move(temporary)), descriptor_(descriptor) {}

// The temporary file goes while it is still locked.
SaveFile::~SaveFile() {
  if (descriptor_ < 0) return;
  ::unlink(temporary_.constData());
  ::close(descriptor_);
}

String SaveFile::Path() const { return FileName::Decode(target_); }

bool SaveFile::Fail(int systemError) {
  errorCode_ = Code(systemError);
  if (descriptor_ < 0) return false;
  ::unlink(temporary_.constData());
  ::close(std::exchange(descriptor_, -1));
  return false;
}

bool SaveFile::Write(const QByteArray& bytes) {
  if (descriptor_ < 0) return false;
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t written = ::write(descriptor_, bytes.constData() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Fail(errno);
    if (written == 0) return Fail(ENOSPC);
    done += written;
  }
  return true;
}

// The contents reach the disk before the name does, so that a crash right after
// the rename cannot leave an empty file in place of the previous one. The name
// changes while the file is still open and locked, so that no other save takes
// it for a leftover in between.
bool SaveFile::Commit() {
  if (descriptor_ < 0) return false;
  if (::fsync(descriptor_) != 0 && errno != EINVAL) return Fail(errno);
  if (::rename(temporary_.constData(), target_.constData()) != 0) return Fail(errno);
  // The file is in place whole; a failure to close it is still told.
  const int descriptor = std::exchange(descriptor_, -1);
  if (::close(descriptor) != 0 && errno != EINTR) {
    errorCode_ = Code(errno);
    return false;
  }
  return true;
}
