#pragma once
// A straight line from (X1, Y1) to (X2, Y2), in its holder's coordinates.
#include "platform/RectControl.h"

class Line : public RectControl {
public:
  Line();
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void SetPoints(int x1, int y1, int x2, int y2);
  void SetBorderWidth(int width);
  void SetLineColor(const Color& color);

  void Apply(const String& property, const QVariant& value) override;

protected:
  QWidget* MakeWidget() override;

private:
  friend class LineWidget;
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int width_ = 1;
  Color color_;
};
