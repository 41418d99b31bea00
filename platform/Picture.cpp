#include "platform/Picture.h"

#include "platform/Graphics.h"

Picture::Picture(int width, int height, int depth)
    : image_(width, height, depth <= 16 ? QImage::Format_RGB16 : QImage::Format_ARGB32_Premultiplied) {
  image_.fill(Qt::white);
}

Picture::Picture(QImage image) : image_(std::move(image)) {}

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::FromFile(const String& path) {
  QImage image;
  if (!image.load(path)) return nullptr;
  return std::make_shared<Picture>(std::move(image));
}

Graphics& Picture::Graphics_() {
  if (!graphics_) graphics_ = std::make_unique<Graphics>(&image_);
  return *graphics_;
}
