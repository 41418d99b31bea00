/*
 * Draws a filled ellipse with an optional outline inside a widget. Each setter stores its value in
 * Oval and calls Repaint. OvalWidget is a friend, so each paint reads the current fields through
 * its owner pointer. Apply first tries the table of named properties and passes any other name to
 * RectControl.
 */
#include "platform/Oval.h"

#include <QPainter>
#include <QWidget>

#include "platform/PropertyTable.h"

class OvalWidget : public QWidget {
public:
  explicit OvalWidget(Oval* owner) : owner_(owner) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Color fill = owner_->fillColor_;
    painter.setBrush(QColor(fill.Red, fill.Green, fill.Blue));
    const int border = owner_->borderWidth_;
    // A border width of 0 or less draws no outline, so only the fill shows.
    if (border > 0) {
      const Color edge = owner_->borderColor_;
      painter.setPen(QPen(QColor(edge.Red, edge.Green, edge.Blue), border));
    } else {
      painter.setPen(Qt::NoPen);
    }
    // The pen is centred on the outline, so the ellipse is shrunk by half the border to keep the
    // stroke inside the widget; a border of 4 gives an inset of 2 on every side.
    const qreal inset = border / 2.0;
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
  }

private:
  Oval* owner_;
};

Oval::Oval() = default;

QWidget* Oval::MakeWidget() { return new OvalWidget(this); }

void Oval::SetFillColor(const Color& color) {
  fillColor_ = color;
  Repaint();
}

void Oval::SetBorderWidth(int width) {
  borderWidth_ = width;
  Repaint();
}

void Oval::SetBorderColor(const Color& color) {
  borderColor_ = color;
  Repaint();
}

namespace {
// BorderWidth refuses negative values here; the two colours take any value.
const PropertyTable<Oval> kProperties = {
    Property("FillColor", &Oval::SetFillColor),
    Property("BorderWidth", &Oval::SetBorderWidth, kNotNegative),
    Property("BorderColor", &Oval::SetBorderColor),
};
}  // namespace

void Oval::Apply(const String& property, const QVariant& value) {
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
