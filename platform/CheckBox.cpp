#include "platform/CheckBox.h"

#include <QCheckBox>

CheckBox::CheckBox() : RectControl(new QCheckBox), box_(static_cast<QCheckBox*>(Widget())) {
  QObject::connect(box_, &QCheckBox::toggled, [this] { Dispatch([this] { Event_Action(); }); });
}

String CheckBox::Caption() const { return box_->text(); }
void CheckBox::SetCaption(const String& caption) { box_->setText(caption); }
bool CheckBox::Value() const { return box_->isChecked(); }
void CheckBox::SetValue(bool value) { box_->setChecked(value); }

void CheckBox::Apply(const String& property, const QVariant& value) {
  if (property == "Caption") SetCaption(value.toString());
  else if (property == "Value") SetValue(value.toBool());
  else if (property == "DataField" || property == "DataSource") return;
  else RectControl::Apply(property, value);
}
