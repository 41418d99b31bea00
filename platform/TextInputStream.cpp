#include "platform/TextInputStream.h"

#include <QFile>

#include "platform/Exceptions.h"

TextInputStream::TextInputStream(std::unique_ptr<QFile> file) : file_(std::move(file)) {}

TextInputStream::~TextInputStream() = default;

String TextInputStream::ReadLine() {
  if (!file_ || !file_->isOpen()) throw IOException("Reading a closed text file");
  if (file_->atEnd()) throw IOException("Reading past the end of " + file_->fileName().toStdString());
  QByteArray bytes;
  char c = 0;
  bool ended = false;
  while (file_->getChar(&c)) {
    if (c == '\n') {
      ended = true;
      break;
    }
    if (c == '\r') {
      char next = 0;
      if (file_->peek(&next, 1) == 1 && next == '\n') file_->getChar(&next);
      ended = true;
      break;
    }
    bytes.append(c);
  }
  if (!ended && !file_->atEnd()) {
    throw IOException("Cannot read " + file_->fileName().toStdString() + ": " + file_->errorString().toStdString());
  }
  if (atStart_) {
    atStart_ = false;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  }
  return QString::fromUtf8(bytes);
}

bool TextInputStream::AtEndOfFile() const { return !file_ || !file_->isOpen() || file_->atEnd(); }

void TextInputStream::Close() {
  if (file_) file_->close();
}
