/*
 * Makes a QPushButton from the kept caption and default flag, and routes both its clicks and Push
 * to Event_Action through Dispatch. Setters keep the value and pass it to the widget once it is
 * made; record properties go first to kProperties, then to RectControl's.
 */
#include "platform/PushButton.h"

#include <QPushButton>

#include "platform/PropertyTable.h"

PushButton::PushButton() = default;

QWidget* PushButton::MakeWidget() {
  auto* button = new QPushButton(caption_);
  // Auto-default is off, so a button does not take Return merely by having the focus; only the
  // button set Default does.
  button->setAutoDefault(false);
  button->setDefault(default_);
  QObject::connect(button, &QPushButton::clicked, [this] { Dispatch([this] { Event_Action(); }); });
  return button;
}

QPushButton* PushButton::Button() const { return static_cast<QPushButton*>(MadeWidget()); }

void PushButton::SetCaption(const String& caption) {
  caption_ = caption;
  if (QPushButton* button = Button()) button->setText(caption);
}

void PushButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  if (QPushButton* button = Button()) button->setDefault(isDefault);
}

void PushButton::Push() {
  // A button disabled directly or through its container raises no Action; a button with no widget
  // yet dispatches the event itself.
  if (!Enabled()) return;
  if (QPushButton* button = Button()) button->click();
  else Dispatch([this] { Event_Action(); });
}

namespace {
const PropertyTable<PushButton> kProperties = {
    Property("Caption", &PushButton::SetCaption),
    Property("Default", &PushButton::SetDefault),
    Property("Cancel", &PushButton::SetCancel),
};
}  // namespace

void PushButton::Apply(const String& property, const QVariant& value) {
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
