/*
 * Keeps the checked state in value_ until the QCheckBox exists; the widget starts from value_ and
 * then holds the state itself. Every change raises Action through Dispatch: from the widget's
 * toggled signal, or directly when SetValue changes value_ before the widget is made.
 */
#include "platform/CheckBox.h"

#include <QCheckBox>

#include "platform/PropertyTable.h"

CheckBox::CheckBox() = default;

QWidget* CheckBox::MakeWidget() {
  auto* box = new QCheckBox(caption_);
  box->setChecked(value_);
  QObject::connect(box, &QCheckBox::toggled, [this] { Dispatch([this] { Event_Action(); }); });
  return box;
}

QCheckBox* CheckBox::Box() const { return static_cast<QCheckBox*>(MadeWidget()); }

void CheckBox::SetCaption(const String& caption) {
  caption_ = caption;
  if (QCheckBox* box = Box()) box->setText(caption);
}

// The user checks the box on the widget: it holds the value once made.
bool CheckBox::Value() const { return Box() ? Box()->isChecked() : value_; }

void CheckBox::SetValue(bool value) {
  if (QCheckBox* box = Box()) {
    // The widget's toggled signal raises Action, so nothing more is dispatched here.
    box->setChecked(value);
    return;
  }
  // Setting the value it already has raises nothing, just as toggled fires only on a change.
  if (value == value_) return;
  value_ = value;
  Dispatch([this] { Event_Action(); });
}

namespace {
const PropertyTable<CheckBox> kProperties = {
    Property("Caption", &CheckBox::SetCaption),
    Property("Value", &CheckBox::SetValue),
};
}  // namespace

void CheckBox::Apply(const String& property, const QVariant& value) {
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
