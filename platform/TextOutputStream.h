#pragma once
// Line writing of a text file started with FolderItem::CreateTextFile: "\n"
// after each line, the text as UTF-8 and names read from the system as the
// bytes they came from (FileName). The file is saved whole or not at all
// (SaveFile): Close puts it in place, and a stream dropped unclosed or failing
// leaves the previous file as it was.
#include <memory>
#include "platform/String.h"

class SaveFile;

class TextOutputStream {
public:
  explicit TextOutputStream(std::unique_ptr<SaveFile> file);
  ~TextOutputStream();  // an unclosed stream is discarded

  // Raises IOException when the line cannot be written, also after Close; the
  // save is then abandoned.
  void WriteLine(const String& line);
  // Puts the file in place; raises IOException when that fails (the previous
  // file is then left as it was). Closing again does nothing.
  void Close();
  // FolderItem's code of the failure that raised, 0 while none did.
  int LastErrorCode() const { return lastErrorCode_; }

private:
  [[noreturn]] void Failed(const char* what);

  std::unique_ptr<SaveFile> file_;
  int lastErrorCode_ = 0;
};
