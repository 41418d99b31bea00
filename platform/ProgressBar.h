#pragma once
// A progress bar from 0 to Maximum; a Maximum of 0 shows an indeterminate bar.
#include "platform/RectControl.h"

class QProgressBar;

class ProgressBar : public RectControl {
public:
  ProgressBar();
  int Value() const;
  void SetValue(int value);
  int Maximum() const;
  void SetMaximum(int maximum);
  // Repaints the bar at once, its background erased.
  void Refresh();

  void Apply(const String& property, const QVariant& value) override;

private:
  QProgressBar* bar_;
};
