#include "platform/ProgressBar.h"

#include <QProgressBar>

ProgressBar::ProgressBar() : RectControl(new QProgressBar), bar_(static_cast<QProgressBar*>(Widget())) {
  bar_->setTextVisible(false);
}

int ProgressBar::Value() const { return bar_->value(); }
void ProgressBar::SetValue(int value) { bar_->setValue(value); }
int ProgressBar::Maximum() const { return bar_->maximum(); }
void ProgressBar::SetMaximum(int maximum) { bar_->setRange(0, std::max(0, maximum)); }
void ProgressBar::Refresh() { bar_->repaint(); }

void ProgressBar::Apply(const String& property, const QVariant& value) {
  if (property == "Value") SetValue(value.toInt());
  else if (property == "Maximum") SetMaximum(value.toInt());
  else RectControl::Apply(property, value);
}
