/*
 * Keeps a picture's pixels, or for a picture from a file only its path and size until the pixels
 * are needed. Image decodes the file on first use and clears file_, which turns Decoded true.
 * ReadPart reads a clipped, scaled part straight from the file while it is still undecoded.
 * Graphics_ draws into the decoded image.
 */
#include "platform/Picture.h"

#include <QImageReader>
#include <QRect>

#include "platform/Graphics.h"
#include "platform/ReadableFile.h"

namespace {
// The picture's file opened by its path's bytes; null when it does not open.
std::unique_ptr<QFile> OpenPictureFile(const String& path) {
  // Only the file that comes back matters here; the code is not looked at.
  int code = 0;
  return ReadableFile::Open(path, code);
}
}  // namespace

Picture::Picture(int width, int height, int depth)
    : image_(width, height, depth <= 16 ? QImage::Format_RGB16 : QImage::Format_ARGB32_Premultiplied) {
  image_.fill(Qt::white);
}

Picture::Picture(QImage image) : image_(std::move(image)) {}

Picture::Picture(String file, QSize size) : file_(std::move(file)), size_(size) {}

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::FromFile(const String& path) {
  const auto file = OpenPictureFile(path);
  if (!file) return nullptr;
  QImageReader reader(file.get());
  const QSize size = reader.size();
  // size() reads only the header, so the pixels stay on file.
  if (!reader.canRead() || !size.isValid()) return nullptr;
  return std::shared_ptr<Picture>(new Picture(path, size));
}

const QImage& Picture::Image() const {
  if (!Decoded()) {
    if (const auto file = OpenPictureFile(file_)) image_.load(file.get(), nullptr);
    // file_ is cleared even when the file no longer opens, so decoding is tried only once and
    // later calls return the empty image.
    file_.clear();
  }
  return image_;
}

QImage& Picture::Image() { return const_cast<QImage&>(std::as_const(*this).Image()); }

QImage Picture::ReadPart(const QRect& source, const QSize& size) const {
  if (Decoded()) return QImage();
  const auto file = OpenPictureFile(file_);
  if (!file) return QImage();
  QImageReader reader(file.get());
  reader.setClipRect(source);
  reader.setScaledSize(size);
  return reader.read();
}

Graphics& Picture::Graphics_() {
  // Making Graphics calls Image(), which decodes the file first.
  if (!graphics_) graphics_ = std::make_unique<Graphics>(&Image());
  return *graphics_;
}
