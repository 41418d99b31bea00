#pragma once
// Line reading of a text file opened with FolderItem::OpenAsTextFile (UTF-8).
#include <memory>
#include "platform/String.h"

class QFile;

class TextInputStream {
public:
  explicit TextInputStream(std::unique_ptr<QFile> file);
  ~TextInputStream();

  // The next line without its end-of-line ("\n", "\r\n" or "\r"); a byte-order
  // mark opening the file is skipped. Raises IOException past the end of file, on
  // a read error and after Close.
  String ReadLine();
  bool AtEndOfFile() const;
  void Close();

private:
  std::unique_ptr<QFile> file_;
  bool atStart_ = true;
};
