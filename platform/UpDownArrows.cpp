#include "platform/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {
QToolButton* MakeArrow(Qt::ArrowType direction, QWidget* parent) {
  auto* arrow = new QToolButton(parent);
  arrow->setArrowType(direction);
  arrow->setAutoRepeat(true);
  arrow->setFocusPolicy(Qt::NoFocus);
  arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return arrow;
}
}  // namespace

UpDownArrows::UpDownArrows() : RectControl(new QWidget) {
  auto* layout = new QVBoxLayout(Widget());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  up_ = MakeArrow(Qt::UpArrow, Widget());
  down_ = MakeArrow(Qt::DownArrow, Widget());
  layout->addWidget(up_);
  layout->addWidget(down_);
  QObject::connect(up_, &QToolButton::clicked, [this] { Dispatch([this] { Event_Up(); }); });
  QObject::connect(down_, &QToolButton::clicked, [this] { Dispatch([this] { Event_Down(); }); });
}

void UpDownArrows::ClickUp() { up_->click(); }
void UpDownArrows::ClickDown() { down_->click(); }

void UpDownArrows::Apply(const String& property, const QVariant& value) {
  if (property == "AcceptFocus") return;  // the arrows never take the focus
  RectControl::Apply(property, value);
}
