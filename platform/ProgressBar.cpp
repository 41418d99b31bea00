/*
 * Keeps the value and the maximum and mirrors them into a QProgressBar once it is made. A maximum
 * of 0 gives Qt's busy bar, whose range is 0 to 0. The setters refuse or reset values that fall
 * outside the range.
 */
#include "platform/ProgressBar.h"

#include <QProgressBar>

#include "platform/PropertyTable.h"

namespace {
constexpr int kNoValue = -1;
}  // namespace

ProgressBar::ProgressBar() = default;

QWidget* ProgressBar::MakeWidget() {
  auto* bar = new QProgressBar;
  // The percentage text is hidden.
  bar->setTextVisible(false);
  bar->setRange(0, maximum_);
  bar->setValue(value_);
  return bar;
}

QProgressBar* ProgressBar::Bar() const { return static_cast<QProgressBar*>(MadeWidget()); }

void ProgressBar::SetValue(int value) {
  const bool indeterminate = maximum_ == 0;
  // An indeterminate bar takes any value; otherwise the value must lie from 0 to the maximum: with
  // a maximum of 100, SetValue(150) is ignored.
  if (!indeterminate && (value < 0 || value > maximum_)) return;
  value_ = value;
  if (QProgressBar* bar = Bar()) bar->setValue(value);
}

void ProgressBar::SetMaximum(int maximum) {
  // A negative maximum becomes 0, which makes the bar indeterminate.
  maximum_ = std::max(0, maximum);
  // With a value of 80, SetMaximum(50) resets the value to -1.
  if (value_ < kNoValue || value_ > maximum_) value_ = kNoValue;
  if (QProgressBar* bar = Bar()) bar->setRange(0, maximum_);
}

void ProgressBar::Refresh() {
  if (QProgressBar* bar = Bar()) bar->repaint();
}

namespace {
// Both properties refuse negative values before the setters see them.
const PropertyTable<ProgressBar> kProperties = {
    Property("Value", &ProgressBar::SetValue, kNotNegative),
    Property("Maximum", &ProgressBar::SetMaximum, kNotNegative),
};
}  // namespace

void ProgressBar::Apply(const String& property, const QVariant& value) {
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
