#pragma once
// Line reading of a text file opened with FolderItem::OpenAsTextFile, or of
// bytes already in memory: UTF-8 text, and bytes that are not UTF-8 kept as
// they are (FileName), so that a line written back is the line that was read.
#include <QByteArray>
#include <memory>
#include <string>
#include "platform/String.h"

class QFile;
class QIODevice;

class TextInputStream {
public:
  // Reads `file`, an open file and never null: the stream always has a file,
  // which Close closes but keeps.
  explicit TextInputStream(std::unique_ptr<QFile> file);
  // Reads `bytes` as the contents of a file named `name`.
  TextInputStream(const QByteArray& bytes, const String& name);
  ~TextInputStream();

  // The next line without its end-of-line ("\n", "\r\n" or "\r"); a byte-order
  // mark opening the file is skipped. Raises IOException past the end of file, on
  // a read error, for a line longer than LongestLine and after Close.
  String ReadLine();
  bool AtEndOfFile() const;
  void Close();

  // The most bytes a line may hold; a longer line is not read whole. No limit
  // at first.
  void SetLongestLine(qsizetype bytes) { longestLine_ = bytes; }

private:
  // Reads the next block; false at the end of the file.
  bool Fill();
  bool Buffered() const { return position_ < buffer_.size(); }

  std::unique_ptr<QIODevice> file_;
  // The file's name, for the messages of the exceptions.
  std::string name_;
  QByteArray buffer_;
  qsizetype position_ = 0;
  qsizetype longestLine_;
  bool atStart_ = true;
};
