/*
 * Builds two auto-repeating arrow buttons stacked with no margin or gap and turns each click into
 * Event_Up or Event_Down through Dispatch; once the widget is made, ClickUp and ClickDown take the
 * same path as the user's click.
 */
#include "platform/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {
QToolButton* MakeArrow(Qt::ArrowType direction, QWidget* parent) {
  auto* arrow = new QToolButton(parent);
  arrow->setArrowType(direction);
  arrow->setAutoRepeat(true);
  // NoFocus keeps the arrows from taking the keyboard when clicked or tabbed to.
  arrow->setFocusPolicy(Qt::NoFocus);
  arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return arrow;
}
}  // namespace

UpDownArrows::UpDownArrows() = default;

QWidget* UpDownArrows::MakeWidget() {
  auto* pair = new QWidget;
  auto* layout = new QVBoxLayout(pair);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  up_ = MakeArrow(Qt::UpArrow, pair);
  down_ = MakeArrow(Qt::DownArrow, pair);
  layout->addWidget(up_);
  layout->addWidget(down_);
  QObject::connect(up_, &QToolButton::clicked, [this] { Dispatch([this] { Event_Up(); }); });
  QObject::connect(down_, &QToolButton::clicked, [this] { Dispatch([this] { Event_Down(); }); });
  return pair;
}

void UpDownArrows::ClickUp() { Click(up_, &UpDownArrows::Event_Up); }
void UpDownArrows::ClickDown() { Click(down_, &UpDownArrows::Event_Down); }

// Before the arrows are made, a click is the event alone.
void UpDownArrows::Click(QToolButton* arrow, void (UpDownArrows::*event)()) {
  // A disabled control ignores these clicks as well.
  if (!Enabled()) return;
  // click() emits clicked, so the event passes through the connection made in MakeWidget.
  if (MadeWidget()) arrow->click();
  else Dispatch([this, event] { (this->*event)(); });
}

void UpDownArrows::Apply(const String& property, const QVariant& value) { RectControl::Apply(property, value); }
