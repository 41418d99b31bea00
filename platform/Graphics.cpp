/*
 * Carries out the framework's drawing calls with QPainter, either on a painter the caller holds or
 * on a painter opened on the target image for each call. Each call builds its font and pen from
 * TextFont, TextSize, the style flags and ForeColor at the moment it draws, so changing them
 * affects only later calls. Measuring uses the same font through QFontMetrics and needs no image.
 */
#include "platform/Graphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include "platform/Picture.h"

Graphics::Graphics(QImage* image) : image_(image) {}
Graphics::Graphics(QPainter* painter) : painter_(painter) {}

void ApplyFontNameAndSize(QFont& font, const String& name, int size) {
  const QFont system = QApplication::font();
  font.setFamily(name.isEmpty() || name == "System" ? system.family() : name);
  // A size of 0 or below falls back to the system font's point size.
  if (size > 0) font.setPixelSize(size);  // the framework's points, one pixel each
  else font.setPointSizeF(system.pointSizeF());
}

QFont Graphics::Font() const {
  QFont font = QApplication::font();
  ApplyFontNameAndSize(font, TextFont, TextSize);
  font.setBold(Bold);
  font.setItalic(Italic);
  font.setUnderline(Underline);
  return font;
}

template <class Draw>
void Graphics::Paint(Draw draw) {
  // A borrowed painter's state is saved and restored around the call, so the caller's font and pen
  // survive it.
  if (painter_) {
    painter_->save();
    painter_->setFont(Font());
    painter_->setPen(QColor(ForeColor.Red, ForeColor.Green, ForeColor.Blue));
    draw(*painter_);
    painter_->restore();
    return;
  }
  // With neither a painter nor a usable image there is nothing to draw on, and the call does
  // nothing.
  if (!image_ || image_->isNull()) return;
  QPainter painter(image_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setFont(Font());
  painter.setPen(QColor(ForeColor.Red, ForeColor.Green, ForeColor.Blue));
  draw(painter);
}

int Graphics::Width() const { return image_ ? image_->width() : 0; }
int Graphics::Height() const { return image_ ? image_->height() : 0; }
int Graphics::TextHeight() const { return QFontMetrics(Font()).height(); }
int Graphics::TextAscent() const { return QFontMetrics(Font()).ascent(); }
int Graphics::StringWidth(const String& text) const { return QFontMetrics(Font()).horizontalAdvance(text); }

void Graphics::DrawPicture(const Picture& picture, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
  // For example, DrawPicture(p, 10, 10) on a 40×30 picture draws source (0, 0, 40, 30) into target
  // (10, 10, 40, 30), at its own size.
  if (w < 0) w = picture.Width();
  if (h < 0) h = picture.Height();
  if (sw < 0) sw = picture.Width();
  if (sh < 0) sh = picture.Height();
  const QRect target(x, y, w, h), source(sx, sy, sw, sh);
  // A picture still on file is read straight at the size it is drawn.
  const QImage part = picture.ReadPart(source, target.size());
  if (!part.isNull()) {
    Paint([&](QPainter& p) { p.drawImage(target, part); });
    return;
  }
  // When ReadPart gives a null image, drawImage scales the source part of the whole image into the
  // target.
  Paint([&](QPainter& p) { p.drawImage(target, picture.Image(), source); });
}

void Graphics::DrawString(const String& text, int x, int baselineY) {
  Paint([&](QPainter& p) { p.drawText(x, baselineY, text); });
}

void Graphics::FillRect(int x, int y, int w, int h) {
  Paint([&](QPainter& p) { p.fillRect(x, y, w, h, p.pen().color()); });
}

void Graphics::DrawRect(int x, int y, int w, int h) {
  // The outline is drawn one pixel smaller, so that a one-pixel pen covers exactly w by h pixels;
  // the filled forms keep w and h.
  Paint([&](QPainter& p) { p.drawRect(x, y, w - 1, h - 1); });
}

void Graphics::DrawRoundRect(int x, int y, int w, int h, int arcWidth, int arcHeight) {
  Paint([&](QPainter& p) { p.drawRoundedRect(x, y, w - 1, h - 1, arcWidth / 2.0, arcHeight / 2.0); });
}

void Graphics::FillRoundRect(int x, int y, int w, int h, int arcWidth, int arcHeight) {
  Paint([&](QPainter& p) {
    p.setBrush(p.pen().color());
    p.drawRoundedRect(x, y, w, h, arcWidth / 2.0, arcHeight / 2.0);
  });
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  Paint([&](QPainter& p) { p.drawLine(x1, y1, x2, y2); });
}
