/*
 * Writes lines to a SaveFile and commits it on Close; a failure records the SaveFile's error code
 * and drops it before raising.
 */
#include "platform/TextOutputStream.h"

#include "platform/Exceptions.h"
#include "platform/FileName.h"
#include "platform/SaveFile.h"

TextOutputStream::TextOutputStream(std::unique_ptr<SaveFile> file) : file_(std::move(file)) {}

TextOutputStream::~TextOutputStream() = default;

void TextOutputStream::Failed(const char* what) {
  lastErrorCode_ = file_->ErrorCode();
  const std::string message = std::string(what) + " " + file_->Path().toStdString();
  // Dropping the SaveFile marks the stream closed for later calls; an uncommitted save is
  // cancelled by its destructor.
  file_.reset();
  throw IOException(message);
}

void TextOutputStream::WriteLine(const String& line) {
  if (!file_) throw IOException("Writing to a closed text file");
  QByteArray bytes = FileName::Encode(line);
  bytes.append('\n');
  if (!file_->Write(bytes)) Failed("Cannot write");
}

void TextOutputStream::Close() {
  // After a failed save, a later Close raises again instead of reporting success.
  if (!file_ && lastErrorCode_ != 0) throw IOException("Closing a text file whose save failed");
  if (!file_) return;
  if (!file_->Commit()) Failed("Cannot save");
  file_.reset();
}
