#pragma once
// Drawing into a picture, and measuring text, with the framework's pen state.
#include <QImage>
#include "platform/Color.h"
#include "platform/String.h"

class Picture;
class QPainter;
class QFont;

// Gives `font` a text font of the framework ("System", or none, is the system's
// font) and a text size (0 is the system's default size); controls and the
// measuring Graphics share this rule, so text is measured as it is drawn.
void ApplyFontNameAndSize(QFont& font, const String& name, int size);

class Graphics {
public:
  // Draws into `image` (not owned); a Graphics without an image only measures.
  explicit Graphics(QImage* image = nullptr);
  explicit Graphics(QPainter* painter);  // draws with a painter the layer set up

  String TextFont = "System";
  int TextSize = 0;  // 0: the default size
  bool Bold = false, Italic = false, Underline = false;
  Color ForeColor;

  int Width() const;
  int Height() const;
  int TextHeight() const;
  int TextAscent() const;
  int StringWidth(const String& text) const;

  // Draws the part (sx, sy, sw, sh) of `picture` scaled into (x, y, w, h); a
  // width or height below 0 takes the picture's own.
  void DrawPicture(const Picture& picture, int x, int y, int w = -1, int h = -1, int sx = 0, int sy = 0, int sw = -1,
                   int sh = -1);
  void DrawString(const String& text, int x, int baselineY);
  void FillRect(int x, int y, int w, int h);
  void DrawRect(int x, int y, int w, int h);
  void DrawRoundRect(int x, int y, int w, int h, int arcWidth, int arcHeight);
  void FillRoundRect(int x, int y, int w, int h, int arcWidth, int arcHeight);
  void DrawLine(int x1, int y1, int x2, int y2);

  QFont Font() const;

private:
  template <class Draw>
  void Paint(Draw draw);

  QImage* image_ = nullptr;
  QPainter* painter_ = nullptr;
};
