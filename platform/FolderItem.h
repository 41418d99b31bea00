#pragma once
// A file or folder of the file system, addressed by an absolute POSIX path.
#include <functional>
#include <memory>
#include "platform/String.h"

class TextInputStream;
class TextOutputStream;
class Picture;

class FolderItem {
public:
  // Error codes left in LastErrorCode by the last operation. A failure that none
  // of them describes leaves minus the system's error number (errno), the way
  // the system's own file errors are negative.
  static constexpr int kNoError = 0;
  static constexpr int kDestinationDoesNotExist = 100;
  static constexpr int kFileNotFound = 101;
  static constexpr int kAccessDenied = 102;
  static constexpr int kNotEnoughMemory = 103;
  static constexpr int kFileInUse = 104;
  static constexpr int kInvalidName = 105;
  // Launch: the system found no application to open the file with.
  static constexpr int kCannotOpen = 106;

  // The code for a failure that the system reports as `error` (errno).
  static int CodeForSystemError(int error);

  // A relative path is taken from the current folder; "." and ".." are resolved
  // and a trailing "/" dropped.
  explicit FolderItem(const String& absolutePath);

  bool Exists() const;
  bool Directory() const;
  String AbsolutePath() const;                 // folders end with "/"
  String Name() const;                         // last component of the path; empty for "/"
  String DisplayName() const;                  // the name as the user sees it
  std::shared_ptr<FolderItem> Parent() const;  // null for "/"
  // Null when `name` is empty, "." or "..", or holds a "/".
  std::shared_ptr<FolderItem> Child(const String& name) const;

  // Creates the folder (and missing parents); sets LastErrorCode. A file in the
  // way gives kInvalidName, a missing or non-folder parent that cannot be made
  // kDestinationDoesNotExist, no permission kAccessDenied.
  void CreateAsFolder();
  // Removes a file or an empty folder; sets LastErrorCode (kFileNotFound,
  // kAccessDenied, kFileInUse for a folder that is not empty).
  bool Delete();

  // Null on failure, with LastErrorCode telling why: kFileNotFound when there is
  // no such file (also when the path is a folder), kAccessDenied when it may not
  // be read, kInvalidName when it is not a regular file (a pipe, a device) or
  // its links loop.
  std::unique_ptr<TextInputStream> OpenAsTextFile();
  // Starts saving the file (SaveFile); it is replaced only when the stream
  // closes successfully. Null on failure: kDestinationDoesNotExist when the
  // folder to hold it is missing, kAccessDenied when the folder or the file may
  // not be written, kInvalidName when the path, or the file a link leads to, is
  // not a regular file, or the links loop.
  std::unique_ptr<TextOutputStream> CreateTextFile();
  // Null when the file does not open as a picture.
  std::shared_ptr<Picture> OpenAsPicture() const;

  // Has the system open the file with its application (see
  // Seams::SetLaunchHandler); sets LastErrorCode: kFileNotFound when there is no
  // such file, kCannotOpen when the system could not open it or the item is not
  // a plain file (a folder, a device), which is never handed over. When the
  // system took the file but its opener then fails (no application for it),
  // `onLateFailure` runs later on the event loop (see OpenWithDesktop).
  void Launch(std::function<void()> onLateFailure = {});

  int LastErrorCode() const { return lastErrorCode_; }

private:
  String path_;
  int lastErrorCode_ = kNoError;
};

// Nil when `path` is not absolute or holds a NUL, which no file name can.
std::shared_ptr<FolderItem> GetFolderItem(const String& path);

namespace SpecialFolder {
// $XDG_CONFIG_HOME, else ~/.config; created when missing.
std::shared_ptr<FolderItem> Preferences();
}  // namespace SpecialFolder
