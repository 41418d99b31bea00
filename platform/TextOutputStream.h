#pragma once
// Line writing of a text file (UTF-8, "\n" after each line). Writes go to a
// temporary file beside the target, which Close renames over the target, so a
// failure leaves the previous file whole.
#include <memory>
#include "platform/String.h"

class QSaveFile;

class TextOutputStream {
public:
  explicit TextOutputStream(std::unique_ptr<QSaveFile> file);
  ~TextOutputStream();  // an unclosed stream is discarded

  // Raises IOException when the line cannot be written, also after Close.
  void WriteLine(const String& line);
  // Commits the file; raises IOException when that fails (then the previous
  // file is left as it was). Closing again does nothing.
  void Close();

private:
  std::unique_ptr<QSaveFile> file_;
};
