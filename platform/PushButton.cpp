#include "platform/PushButton.h"

#include <QPushButton>

PushButton::PushButton() : RectControl(new QPushButton), button_(static_cast<QPushButton*>(Widget())) {
  button_->setAutoDefault(false);
  QObject::connect(button_, &QPushButton::clicked, [this] { Dispatch([this] { Event_Action(); }); });
}

String PushButton::Caption() const { return button_->text(); }
void PushButton::SetCaption(const String& caption) { button_->setText(caption); }

void PushButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  button_->setDefault(isDefault);
}

void PushButton::Push() {
  if (button_->isEnabled()) button_->click();
}

void PushButton::Apply(const String& property, const QVariant& value) {
  if (property == "Caption") SetCaption(value.toString());
  else if (property == "Default") SetDefault(value.toBool());
  else if (property == "Cancel") SetCancel(value.toBool());
  else if (property == "ButtonStyle") return;
  else RectControl::Apply(property, value);
}
