#include "platform/RadioButton.h"

#include <QRadioButton>

RadioButton::RadioButton() : RectControl(new QRadioButton), button_(static_cast<QRadioButton*>(Widget())) {
  QObject::connect(button_, &QRadioButton::clicked, [this] { Dispatch([this] { Event_Action(); }); });
}

String RadioButton::Caption() const { return button_->text(); }
void RadioButton::SetCaption(const String& caption) { button_->setText(caption); }
bool RadioButton::Value() const { return button_->isChecked(); }
void RadioButton::SetValue(bool value) { button_->setChecked(value); }

void RadioButton::Apply(const String& property, const QVariant& value) {
  if (property == "Caption") SetCaption(value.toString());
  else if (property == "Value") SetValue(value.toBool());
  else RectControl::Apply(property, value);
}
