#pragma once
// A picture in memory, read from a file or drawn into through its Graphics.
// A picture read from a file holds only its size until its pixels are first
// needed, so pictures that are never shown, or shown only at another size,
// never take their full size in memory.
#include <QImage>
#include <QSize>
#include <memory>
#include "platform/String.h"

class Graphics;
class QRect;

class Picture {
public:
  // A new picture of the given size and colour depth, filled white.
  Picture(int width, int height, int depth = 32);
  explicit Picture(QImage image);
  ~Picture();

  // Null when the file does not open as a picture; only its header is read.
  // The file is opened by its path's bytes (ReadableFile), now and when its
  // pixels are read.
  static std::shared_ptr<Picture> FromFile(const String& path);

  int Width() const { return Decoded() ? image_.width() : size_.width(); }
  int Height() const { return Decoded() ? image_.height() : size_.height(); }
  int Depth() const { return Image().depth(); }
  Graphics& Graphics_();

  // The pixels, read from the file on first use (a file that no longer reads
  // gives an empty image).
  const QImage& Image() const;
  QImage& Image();
  bool Decoded() const { return file_.isEmpty(); }
  // While the pixels are still on file: the part `source` of the picture read
  // straight at `size`. A null image once the pixels are in memory, or when
  // the file does not read so.
  QImage ReadPart(const QRect& source, const QSize& size) const;

private:
  Picture(String file, QSize size);

  mutable QImage image_;
  mutable String file_;  // the file the pixels are still to be read from
  QSize size_;           // the file's picture size, until its pixels are read
  std::unique_ptr<Graphics> graphics_;
};
