#include "platform/GroupBox.h"

#include <QGroupBox>

GroupBox::GroupBox() = default;

QWidget* GroupBox::MakeWidget() {
  auto* box = new QGroupBox(caption_);
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  return box;
}

void GroupBox::SetCaption(const String& caption) {
  caption_ = caption;
  if (auto* box = static_cast<QGroupBox*>(MadeWidget())) box->setTitle(caption);
}

void GroupBox::Apply(const String& property, const QVariant& value) {
  if (property == "Caption") SetCaption(value.toString());
  else RectControl::Apply(property, value);
}
