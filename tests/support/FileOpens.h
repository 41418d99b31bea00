#pragma once
// What a test sees of files being opened: a folder watched for opens and
// reads, a FIFO no program writes to, whose readers are counted and freed,
// and the working folder, against which a relative name is opened.
#include <QString>
#include <QStringList>
#include <atomic>
#include <thread>

// The files of a folder opened or read from the watch's start, as the system
// reports them (inotify).
class OpenWatch {
public:
  explicit OpenWatch(const QString& folder);
  ~OpenWatch();
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  // The names opened or read since the last call ("." for the folder).
  QStringList Touched() const;

private:
  int watch_;
};

// A FIFO at `path` that no program writes to: opening it to read waits for a
// writer for good. While the object lives, a writer comes at once whenever a
// reader has it open, so that a fault shows as an open counted, not as a test
// that never ends.
class UnwrittenFifo {
public:
  explicit UnwrittenFifo(const QString& path);
  ~UnwrittenFifo();
  UnwrittenFifo(const UnwrittenFifo&) = delete;
  UnwrittenFifo& operator=(const UnwrittenFifo&) = delete;

  // How many times it was opened to read; no writer comes afterwards.
  int Opens();

private:
  std::atomic<bool> done_ = false;
  std::atomic<int> opens_ = 0;
  std::thread writer_;
};

// The process's working folder, for as long as the object lives.
class WorkingFolder {
public:
  explicit WorkingFolder(const QString& folder);
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
  const QString before_;
};
