/*
 * Builds, beside a file about to be saved, entries that each match a save's temporary name or kind
 * except in one respect, plus one true leftover, and snapshots each look-alike so a test can see
 * what a save touched. The constructor creates everything through Make, which records each entry's
 * state with StateOf once it is made and aged. Changed compares fresh snapshots with the recorded
 * ones, and TrueLeftoverGone checks the leftover alone. The locked look-alike's descriptor keeps
 * its exclusive flock until the object is destroyed.
 */
#include "support/SaveLeftovers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <climits>
#include <ctime>

namespace {
// The true leftover and every look-alike differing only in kind or age end in six characters after
// this marker; "ABCDE" and "ABCDEFG" differ from that by one.
constexpr const char kMarker[] = ".orvalis-save-";
// Ages are kHour + kMinute (3660 s, just over an hour) for entries a save may judge stale, and
// kHour - kMinute (3540 s) for the one too young.
constexpr int kHour = 60 * 60;
constexpr int kMinute = 60;
constexpr uid_t kNobody = 65534;

// What an entry is, as lstat and its bytes tell it.
QByteArray StateOf(const QByteArray& path) {
  // lstat describes a symbolic link itself, not its target; the state is the type bits, the number
  // of names, then the link target or the file's bytes.
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0) return "missing";
  // The number of names is kept so that a hard link made or removed changes the state of both the
  // link and the user file.
  QByteArray state = QByteArray::number(info.st_mode & S_IFMT) + " " + QByteArray::number(info.st_nlink) + " ";
  if (S_ISLNK(info.st_mode)) {
    char target[PATH_MAX] = {};
    // readlink does not end the target with a NUL, so its length is used; a failure (-1) gives an
    // empty target.
    const ssize_t length = ::readlink(path.constData(), target, sizeof target);
    return state + QByteArray(target, length < 0 ? 0 : length);
  }
  // Folders and FIFOs are told apart only by type and number of names; their contents are not
  // read.
  if (!S_ISREG(info.st_mode)) return state;
  QFile file(QString::fromLocal8Bit(path));
  return file.open(QIODevice::ReadOnly) ? state + file.readAll() : state + "unreadable";
}

void SetAge(const QByteArray& path, int seconds) {
  // Both access and modification times are set to now minus `seconds`; AT_SYMLINK_NOFOLLOW ages
  // the link itself and leaves the user file's times alone.
  const timespec then{::time(nullptr) - seconds, 0};
  const timespec times[] = {then, then};
  EXPECT_EQ(::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW), 0) << path.constData();
}

void WriteFile(const QByteArray& path, const QByteArray& bytes) {
  // O_EXCL makes a name that already exists fail the assertion instead of being overwritten;
  // ASSERT_GE returns from WriteFile only.
  const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  ASSERT_GE(descriptor, 0) << path.constData();
  EXPECT_EQ(::write(descriptor, bytes.constData(), bytes.size()), bytes.size());
  ::close(descriptor);
}
}  // namespace

// Splits at the last '/': "/tmp/x/data.txt" gives folder "/tmp/x", name "data.txt" and the
// temporary prefix ".data.txt.orvalis-save-".
SaveLeftovers::SaveLeftovers(const QByteArray& file) {
  const qsizetype slash = file.lastIndexOf('/');
  folder_ = file.left(slash);
  name_ = file.mid(slash + 1);
  const QByteArray temporary = "." + name_ + kMarker;
  // Named like a save's file but for one point, old enough, regular, the user's.
  for (const QByteArray& name : {name_ + ".backup", name_ + ".old123", name_ + ".ABCDEF", temporary + "ABCDE",
                                 temporary + "ABCDEFG", temporary + "AB-DEF", temporary.toUpper() + "ABCDEF",
                                 temporary.mid(1) + "ABCDEF", temporary.left(1) + "Other.txt" + kMarker + "ABCDEF"}) {
    // Every one is aged just over an hour, so its age alone cannot explain a save leaving it.
    Make(name, Shape::File, kHour + kMinute);
  }
  // Named like a save's file, but not certainly left by one.
  Make(temporary + "Young1", Shape::File, kHour - kMinute);
  // Held under an exclusive flock through savingDescriptor_, as a save still running would hold
  // its file.
  Make(temporary + "Locked", Shape::Locked, kHour + kMinute);
  // A second name for a user file, so both names report two links.
  Make(temporary + "Linked", Shape::HardLink, kHour + kMinute);
  Make(temporary + "SymLnk", Shape::Link, kHour + kMinute);
  Make(temporary + "Folder", Shape::Folder, kHour + kMinute);
  Make(temporary + "FifoAB", Shape::Fifo, kHour + kMinute);
  // Only root can give a file to another user.
  if (::geteuid() == 0) Make(temporary + "Nobody", Shape::OtherUsers, kHour + kMinute);
  // The only entry matching the pattern in every respect; it is not in lookAlikes_, so removing it
  // never shows in Changed.
  trueLeftover_ = folder_ + "/" + temporary + "Left0v";
  WriteFile(trueLeftover_, "a save that was killed");
  SetAge(trueLeftover_, kHour + kMinute);
}

void SaveLeftovers::Make(const QByteArray& name, Shape shape, int ageSeconds) {
  const QByteArray path = folder_ + "/" + name;
  // Named after the count of recorded entries, which grows with every call, so each linked
  // look-alike points at its own user file.
  const QByteArray userFile = folder_ + "/user-file-" + QByteArray::number(lookAlikes_.size());
  switch (shape) {
    case Shape::File:
    case Shape::Locked:
    case Shape::OtherUsers: WriteFile(path, "the user's " + name); break;
    case Shape::HardLink:
    case Shape::Link:
      WriteFile(userFile, "the user's file");
      EXPECT_EQ(shape == Shape::Link ? ::symlink(userFile.constData(), path.constData())
                                     : ::link(userFile.constData(), path.constData()),
                0);
      break;
    case Shape::Folder: EXPECT_EQ(::mkdir(path.constData(), 0700), 0); break;
    case Shape::Fifo: EXPECT_EQ(::mkfifo(path.constData(), 0600), 0); break;
  }
  if (shape == Shape::Locked) {
    savingDescriptor_ = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(::flock(savingDescriptor_, LOCK_EX), 0);
  }
  if (shape == Shape::OtherUsers) {
    // Giving a file away needs root, which is why the constructor asks for this shape only under
    // effective uid 0.
    EXPECT_EQ(::chown(path.constData(), kNobody, kNobody), 0);
  }
  SetAge(path, ageSeconds);
  lookAlikes_.push_back({path, StateOf(path)});
  // The link's user file is recorded too, so writing through the link or unlinking its other name
  // shows as a change.
  if (shape == Shape::HardLink || shape == Shape::Link) lookAlikes_.push_back({userFile, StateOf(userFile)});
}

SaveLeftovers::~SaveLeftovers() {
  if (savingDescriptor_ >= 0) ::close(savingDescriptor_);
}

QStringList SaveLeftovers::Changed() const {
  QStringList changed;
  for (const Entry& entry : lookAlikes_) {
    if (StateOf(entry.Path) != entry.State) changed << QString::fromLocal8Bit(entry.Path);
  }
  return changed;
}

bool SaveLeftovers::TrueLeftoverGone() const { return StateOf(trueLeftover_) == "missing"; }
