/*
 * A titled frame that lets mouse events pass through, so the window's controls placed over it
 * still get clicks. The caption is kept so that it can be set before the widget exists.
 */
#include "platform/GroupBox.h"

#include <QGroupBox>

#include "platform/PropertyTable.h"

GroupBox::GroupBox() = default;

QWidget* GroupBox::MakeWidget() {
  auto* box = new QGroupBox(caption_);
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  return box;
}

void GroupBox::SetCaption(const String& caption) {
  caption_ = caption;
  // Before the widget is made, only caption_ changes, and MakeWidget picks it up.
  if (auto* box = static_cast<QGroupBox*>(MadeWidget())) box->setTitle(caption);
}

namespace {
const PropertyTable<GroupBox> kProperties = {
    Property("Caption", &GroupBox::SetCaption),
};
}  // namespace

void GroupBox::Apply(const String& property, const QVariant& value) {
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
