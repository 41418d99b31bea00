/*
 * Wraps a QToolButton that never takes the keyboard focus. The caption and icon are kept in fields
 * and copied onto the widget when it is made and on each later change, and a click raises Action
 * through Dispatch. Push works only while the button is enabled: it clicks the widget when it
 * exists, or otherwise raises Action directly.
 */
#include "platform/BevelButton.h"

#include <QPixmap>
#include <QToolButton>

#include "platform/Picture.h"
#include "platform/PropertyTable.h"

BevelButton::BevelButton() = default;

QWidget* BevelButton::MakeWidget() {
  auto* button = new QToolButton;
  button->setFocusPolicy(Qt::NoFocus);
  ShowCaption(button);
  ShowIcon(button);
  QObject::connect(button, &QToolButton::clicked, [this] { Dispatch([this] { Event_Action(); }); });
  return button;
}

QToolButton* BevelButton::Button() const { return static_cast<QToolButton*>(MadeWidget()); }

void BevelButton::SetCaption(const String& caption) {
  caption_ = caption;
  if (QToolButton* button = Button()) ShowCaption(button);
}

void BevelButton::ShowCaption(QToolButton* button) const {
  button->setText(caption_);
  // An empty caption shows the icon alone; otherwise the caption sits under the icon.
  button->setToolButtonStyle(caption_.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

void BevelButton::SetIcon(std::shared_ptr<Picture> icon) {
  icon_ = std::move(icon);
  if (QToolButton* button = Button()) ShowIcon(button);
}

void BevelButton::ShowIcon(QToolButton* button) const {
  if (!icon_) {
    button->setIcon(QIcon());
    return;
  }
  const QPixmap pixmap = QPixmap::fromImage(icon_->Image());
  button->setIcon(QIcon(pixmap));
  // The icon size follows the picture's pixel size, so the image is shown unscaled.
  button->setIconSize(pixmap.size());
}

void BevelButton::Push() {
  if (!Enabled()) return;
  if (QToolButton* button = Button()) button->click();
  else Dispatch([this] { Event_Action(); });
}

namespace {
// Only Caption is set by name here; every other property goes on to RectControl::Apply.
const PropertyTable<BevelButton> kProperties = {
    Property("Caption", &BevelButton::SetCaption),
};
}  // namespace

void BevelButton::Apply(const String& property, const QVariant& value) {
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
