/*
 * Reads lines from a file or from bytes in memory through a 64 KiB block; position_ marks the next
 * unread byte and Fill replaces the block once it is used up. ReadLine scans for '\n' or '\r',
 * carrying a partial line across blocks and enforcing the line limit.
 */
#include "platform/TextInputStream.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/FileName.h"

namespace {
constexpr qint64 kBlockSize = 64 * 1024;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsEndOfLine(char c) { return c == '\n' || c == '\r'; }
}  // namespace

TextInputStream::TextInputStream(std::unique_ptr<QFile> file)
    : name_(file->fileName().toStdString()), longestLine_(std::numeric_limits<qsizetype>::max()) {
  file_ = std::move(file);
}

TextInputStream::TextInputStream(const QByteArray& bytes, const String& name)
    : name_(name.toStdString()), longestLine_(std::numeric_limits<qsizetype>::max()) {
  auto buffer = std::make_unique<QBuffer>();
  buffer->setData(bytes);
  buffer->open(QIODevice::ReadOnly);
  file_ = std::move(buffer);
}

TextInputStream::~TextInputStream() = default;

bool TextInputStream::Fill() {
  buffer_.resize(kBlockSize);
  const qint64 read = file_->read(buffer_.data(), kBlockSize);
  if (read < 0) {
    throw IOException("Cannot read " + name_ + ": " + file_->errorString().toStdString());
  }
  buffer_.truncate(read);
  position_ = 0;
  if (atStart_ && read > 0) {
    atStart_ = false;
    // Only the first non-empty block can begin with the mark; sizeof counts the closing zero,
    // hence minus one, so 3 bytes are skipped.
    if (buffer_.startsWith(kByteOrderMark)) position_ = sizeof kByteOrderMark - 1;
  }
  return Buffered();
}

String TextInputStream::ReadLine() {
  // Bytes still in the block mean an open file with a line to read; Close
  // empties the block.
  if (!Buffered()) {
    if (!file_->isOpen()) throw IOException("Reading a closed text file");
    if (AtEndOfFile()) throw IOException("Reading past the end of " + name_);
  }
  QByteArray line;
  while (Buffered() || Fill()) {
    const char* begin = buffer_.constData() + position_;
    const char* end = buffer_.constData() + buffer_.size();
    const char* stop = std::find_if(begin, end, IsEndOfLine);
    // Bytes carried from earlier blocks count too: with a limit of 100, 80 carried bytes and 30
    // more in this block raise.
    if (line.size() + (stop - begin) > longestLine_) {
      throw IOException("A line longer than " + std::to_string(longestLine_) + " bytes in " + name_);
    }
    position_ += stop - begin;
    // No end-of-line in the rest of the block: keep these bytes and read the next block.
    if (stop == end) {
      line.append(begin, stop - begin);
      continue;
    }
    // A line found whole in the block is decoded from it, without a copy:
    // a file of many short lines reads at the speed of the disk.
    String text = line.isEmpty() ? FileName::Decode(QByteArray::fromRawData(begin, stop - begin))
                                 : FileName::Decode(line.append(begin, stop - begin));
    ++position_;
    // A '\r' at the very end of a block needs the next block to tell "\r\n" from a lone '\r'; Fill
    // may then overwrite the block that fromRawData pointed into, which is why the text was
    // decoded first.
    if (*stop == '\r' && (Buffered() || Fill()) && buffer_[position_] == '\n') ++position_;
    return text;
  }
  // End of file with no end-of-line: the remaining bytes form the last line, empty if none.
  return FileName::Decode(line);
}

bool TextInputStream::AtEndOfFile() const { return !file_->isOpen() || (!Buffered() && file_->atEnd()); }

void TextInputStream::Close() {
  file_->close();
  buffer_.clear();
  position_ = 0;
}
