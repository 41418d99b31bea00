#include "platform/TextOutputStream.h"

#include <QSaveFile>

#include "platform/Exceptions.h"

TextOutputStream::TextOutputStream(std::unique_ptr<QSaveFile> file) : file_(std::move(file)) {}

// QSaveFile removes its temporary file when it is destroyed uncommitted.
TextOutputStream::~TextOutputStream() = default;

void TextOutputStream::WriteLine(const String& line) {
  if (!file_ || !file_->isOpen()) throw IOException("Writing to a closed text file");
  QByteArray bytes = line.toUtf8();
  bytes.append('\n');
  if (file_->write(bytes) != bytes.size()) {
    throw IOException("Cannot write " + file_->fileName().toStdString() + ": " + file_->errorString().toStdString());
  }
}

void TextOutputStream::Close() {
  if (!file_) return;
  const bool committed = file_->isOpen() && file_->commit();
  const std::string failure =
      committed ? std::string() : "Cannot save " + file_->fileName().toStdString() + ": " + file_->errorString().toStdString();
  file_.reset();
  if (!committed) throw IOException(failure);
}
