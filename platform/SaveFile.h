#pragma once
// A file saved whole or not at all. The new contents go to a temporary file
// beside it, hidden and marked as this program's (".name.orvalis-save-XXXXXX"),
// locked while the save lasts, which takes the file's place only once every
// byte is written and flushed to the disk; any failure removes the temporary
// file and leaves the previous file as it was, byte for byte. Two programs
// saving the same file at once each put a whole file in place.
//
// A symbolic link keeps its place and the file it leads to is saved. Only a
// regular file is ever replaced: a folder, a device, a pipe or a link loop in
// the file's place is refused before anything is written.
#include <QByteArray>
#include <memory>
#include "platform/String.h"

class SaveFile {
public:
  // Null on failure, with `errorCode` (FolderItem's codes) telling why. Leftovers
  // of saves of the same file that were killed before they ended are removed
  // first: only files named exactly as its temporary files are, regular, the
  // user's, with no other name, untouched for an hour and locked by no save.
  static std::unique_ptr<SaveFile> Start(const String& path, int& errorCode);
  ~SaveFile();  // an uncommitted save is cancelled
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // False when the bytes cannot all be written; the save is then cancelled and
  // ErrorCode tells why.
  bool Write(const QByteArray& bytes);
  // Puts the file in place; false (ErrorCode) on failure, the save cancelled
  // unless the file was already in place when closing it failed.
  bool Commit();
  // FolderItem's code of the failure that ended the save; 0 while none did.
  int ErrorCode() const { return errorCode_; }
  String Path() const;

private:
  SaveFile(QByteArray target, QByteArray temporary, int descriptor);
  bool Fail(int systemError);

  QByteArray target_, temporary_;
  int descriptor_;
  int errorCode_ = 0;
};
