#pragma once
// A picture in memory, read from a file or drawn into through its Graphics.
#include <memory>
#include <QImage>
#include "platform/String.h"

class Graphics;

class Picture {
public:
  // A new picture of the given size and colour depth, filled white.
  Picture(int width, int height, int depth = 32);
  explicit Picture(QImage image);
  ~Picture();

  // Null when the file does not open as a picture.
  static std::shared_ptr<Picture> FromFile(const String& path);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  int Depth() const { return image_.depth(); }
  Graphics& Graphics_();

  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }

private:
  QImage image_;
  std::unique_ptr<Graphics> graphics_;
};
