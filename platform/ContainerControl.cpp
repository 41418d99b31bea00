#include "platform/ContainerControl.h"

#include <QPainter>
#include <QWidget>

namespace {
// The container's widget: hands its painting to the control's Paint event.
class ContainerWidget : public QWidget {
public:
  explicit ContainerWidget(ContainerControl* owner) : owner_(owner) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    Graphics g(&painter);
    Dispatch([&] { owner_->Event_Paint(g); });
  }

private:
  ContainerControl* owner_;
};
}  // namespace

ContainerControl::ContainerControl() = default;

QWidget* ContainerControl::MakeWidget() { return new ContainerWidget(this); }

// The inner controls (ControlHost) go before the container's widget (RectControl).
ContainerControl::~ContainerControl() = default;

void ContainerControl::RaiseActivate() {
  ActivateControls();
  Dispatch([&] { Event_Activate(); });
}

void ContainerControl::Refresh() { Repaint(); }

Graphics ContainerControl::MeasuringGraphics(const RectControl& control) const {
  Graphics g;
  g.TextFont = control.TextFont();
  g.TextSize = control.TextSize();
  g.Bold = control.Bold();
  g.Italic = control.Italic();
  g.Underline = control.Underline();
  return g;
}
