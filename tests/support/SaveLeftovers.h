#pragma once
// Beside a file about to be saved: the user's files that look like leftovers of
// a save of it, of every shape, and one true leftover, a temporary file of a
// save that was killed an hour ago. A save removes the true leftover only.
#include <QByteArray>
#include <QStringList>
#include <vector>

class SaveLeftovers {
public:
  // `file`: the saved file's path, as the system's bytes.
  explicit SaveLeftovers(const QByteArray& file);
  ~SaveLeftovers();  // the lock of the save in progress is let go
  SaveLeftovers(const SaveLeftovers&) = delete;
  SaveLeftovers& operator=(const SaveLeftovers&) = delete;

  // The look-alikes that are gone or no longer as they were made (kind, bytes,
  // link target, other names); empty while all are left alone.
  QStringList Changed() const;
  bool TrueLeftoverGone() const;

private:
  struct Entry {
    QByteArray Path;
    QByteArray State;  // kind, bytes or link target, number of names
  };
  enum class Shape { File, Locked, HardLink, Link, Folder, Fifo, OtherUsers };
  void Make(const QByteArray& name, Shape shape, int ageSeconds);

  QByteArray folder_, name_;
  std::vector<Entry> lookAlikes_;
  QByteArray trueLeftover_;
  int savingDescriptor_ = -1;  // held locked, as a save in progress holds its file
};
