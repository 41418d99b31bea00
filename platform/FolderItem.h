#pragma once
// A file or folder of the file system, addressed by an absolute POSIX path.
#include <memory>
#include "platform/String.h"

class TextInputStream;
class TextOutputStream;
class Picture;

class FolderItem {
public:
  // Error codes left in LastErrorCode by the last operation.
  static constexpr int kNoError = 0;
  static constexpr int kDestinationDoesNotExist = 100;
  static constexpr int kFileNotFound = 101;
  static constexpr int kAccessDenied = 102;
  static constexpr int kNotEnoughMemory = 103;
  static constexpr int kFileInUse = 104;
  static constexpr int kInvalidName = 105;

  explicit FolderItem(const String& absolutePath);

  bool Exists() const;
  bool Directory() const;
  String AbsolutePath() const;  // folders end with "/"
  String Name() const;
  String DisplayName() const;
  std::shared_ptr<FolderItem> Parent() const;
  std::shared_ptr<FolderItem> Child(const String& name) const;

  // Creates the folder (and missing parents); sets LastErrorCode.
  void CreateAsFolder();
  bool Delete();

  // Null on failure, with LastErrorCode telling why.
  std::unique_ptr<TextInputStream> OpenAsTextFile();
  // Creates or truncates the file; null on failure.
  std::unique_ptr<TextOutputStream> CreateTextFile();
  // Null when the file does not open as a picture.
  std::shared_ptr<Picture> OpenAsPicture() const;

  int LastErrorCode() const { return lastErrorCode_; }

private:
  String path_;
  int lastErrorCode_ = kNoError;
};

// Nil when `path` is not absolute.
std::shared_ptr<FolderItem> GetFolderItem(const String& path);

namespace SpecialFolder {
// $XDG_CONFIG_HOME, else ~/.config; created when missing.
std::shared_ptr<FolderItem> Preferences();
}
