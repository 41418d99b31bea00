#include "platform/Picture.h"

#include <QImageReader>
#include <QRect>

#include "platform/Graphics.h"

Picture::Picture(int width, int height, int depth)
    : image_(width, height, depth <= 16 ? QImage::Format_RGB16 : QImage::Format_ARGB32_Premultiplied) {
  image_.fill(Qt::white);
}

Picture::Picture(QImage image) : image_(std::move(image)) {}

Picture::Picture(String file, QSize size) : file_(std::move(file)), size_(size) {}

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::FromFile(const String& path) {
  QImageReader reader(path);
  const QSize size = reader.size();
  if (!reader.canRead() || !size.isValid()) return nullptr;
  return std::shared_ptr<Picture>(new Picture(path, size));
}

const QImage& Picture::Image() const {
  if (!Decoded()) {
    image_.load(file_);
    file_.clear();
  }
  return image_;
}

QImage& Picture::Image() { return const_cast<QImage&>(std::as_const(*this).Image()); }

QImage Picture::ReadPart(const QRect& source, const QSize& size) const {
  if (Decoded()) return QImage();
  QImageReader reader(file_);
  reader.setClipRect(source);
  reader.setScaledSize(size);
  return reader.read();
}

Graphics& Picture::Graphics_() {
  if (!graphics_) graphics_ = std::make_unique<Graphics>(&Image());
  return *graphics_;
}
