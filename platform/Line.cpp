/*
 * Draws a Line control as a widget that spans the line's bounding box and paints the segment
 * itself. Every change of points or width recomputes that box through SetPoints, so the widget and
 * the stored endpoints stay in step, while a colour change only repaints. Named properties reach
 * the setters through a table, and names it does not know go on to RectControl.
 */
#include "platform/Line.h"

#include <QPainter>
#include <QWidget>

#include "platform/PropertyTable.h"

class LineWidget : public QWidget {
public:
  // The widget ignores the mouse, so clicks inside the bounding box but off the stroke reach what
  // lies below.
  explicit LineWidget(Line* owner) : owner_(owner) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const Color c = owner_->color_;
    painter.setPen(QPen(QColor(c.Red, c.Green, c.Blue), owner_->width_));
    // The endpoints are in the holder's coordinates; subtracting the widget's own position makes
    // them local to the widget.
    const QPoint origin = pos();
    painter.drawLine(QPoint(owner_->x1_, owner_->y1_) - origin, QPoint(owner_->x2_, owner_->y2_) - origin);
  }

private:
  Line* owner_;
};

Line::Line() = default;

QWidget* Line::MakeWidget() { return new LineWidget(this); }

// The widget covers the line's bounding box, one pen width wide at least.
void Line::SetPoints(int x1, int y1, int x2, int y2) {
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  const int pad = std::max(1, width_);
  // Points (10,10) and (50,10) at width 1 give bounds at (9,9), 42 wide and 2 high; a width of 0
  // still pads by 1.
  SetBounds(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad, std::abs(y2 - y1) + 2 * pad);
  Repaint();
}

void Line::SetBorderWidth(int width) {
  width_ = width;
  // Reruns SetPoints so that the padding of the bounds follows the new width.
  SetPoints(x1_, y1_, x2_, y2_);
}

void Line::SetLineColor(const Color& color) {
  color_ = color;
  Repaint();
}

namespace {
const PropertyTable<Line> kProperties = {
    PropertyAs<int, Line>("X1", [](Line& line, int x1) { line.SetPoints(x1, line.Y1(), line.X2(), line.Y2()); }),
    PropertyAs<int, Line>("Y1", [](Line& line, int y1) { line.SetPoints(line.X1(), y1, line.X2(), line.Y2()); }),
    PropertyAs<int, Line>("X2", [](Line& line, int x2) { line.SetPoints(line.X1(), line.Y1(), x2, line.Y2()); }),
    PropertyAs<int, Line>("Y2", [](Line& line, int y2) { line.SetPoints(line.X1(), line.Y1(), line.X2(), y2); }),
    Property("BorderWidth", &Line::SetBorderWidth, kNotNegative),
    Property("LineColor", &Line::SetLineColor),
};
}  // namespace

void Line::Apply(const String& property, const QVariant& value) {
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
