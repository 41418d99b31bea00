#include "platform/RadioButton.h"

#include <QRadioButton>

#include "platform/ControlHost.h"
#include "platform/PropertyTable.h"

RadioButton::RadioButton() = default;

QWidget* RadioButton::MakeWidget() {
  auto* button = new QRadioButton(caption_);
  button->setChecked(value_);
  QObject::connect(button, &QRadioButton::clicked, [this] { Dispatch([this] { Event_Action(); }); });
  return button;
}

QRadioButton* RadioButton::Button() const { return static_cast<QRadioButton*>(MadeWidget()); }

std::vector<RadioButton*> RadioButton::Others() const {
  std::vector<RadioButton*> others;
  if (!Host()) return others;
  for (const auto& control : Host()->Controls())
    if (auto* radio = dynamic_cast<RadioButton*>(control.get()); radio && radio != this) others.push_back(radio);
  return others;
}

void RadioButton::SetCaption(const String& caption) {
  caption_ = caption;
  if (QRadioButton* button = Button()) button->setText(caption);
}

// The user chooses on the widget: it holds the value once made.
bool RadioButton::Value() const { return Button() ? Button()->isChecked() : value_; }

// Checking one button of a holder unchecks the others; the checked button of a
// holder with several cannot be unchecked, only replaced.
void RadioButton::SetValue(bool value) {
  if (QRadioButton* button = Button()) {
    button->setChecked(value);
    return;
  }
  const std::vector<RadioButton*> others = Others();
  if (!value && value_ && !others.empty()) return;
  if (value)
    for (RadioButton* other : others) other->value_ = false;
  value_ = value;
}

namespace {
const PropertyTable<RadioButton> kProperties = {
    Property("Caption", &RadioButton::SetCaption),
    Property("Value", &RadioButton::SetValue),
};
}  // namespace

void RadioButton::Apply(const String& property, const QVariant& value) {
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
