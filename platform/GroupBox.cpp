#include "platform/GroupBox.h"

#include <QGroupBox>

GroupBox::GroupBox() : RectControl(new QGroupBox), box_(static_cast<QGroupBox*>(Widget())) {
  box_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

String GroupBox::Caption() const { return box_->title(); }
void GroupBox::SetCaption(const String& caption) { box_->setTitle(caption); }

void GroupBox::Apply(const String& property, const QVariant& value) {
  if (property == "Caption") SetCaption(value.toString());
  else RectControl::Apply(property, value);
}
