#pragma once
// A progress bar from 0 to Maximum; a Maximum of 0 shows an indeterminate bar.
#include "platform/RectControl.h"

class QProgressBar;

class ProgressBar : public RectControl {
public:
  ProgressBar();
  int Value() const { return value_; }
  void SetValue(int value);
  int Maximum() const { return maximum_; }
  void SetMaximum(int maximum);
  // Repaints the bar at once, its background erased.
  void Refresh();

  void Apply(const String& property, const QVariant& value) override;

protected:
  QWidget* MakeWidget() override;

private:
  QProgressBar* Bar() const;

  // As the widget keeps them: a value outside the range is refused, and one
  // left outside by a new range is reset to "no value" (-1).
  int value_ = -1;
  int maximum_ = kFirstMaximum;

  static constexpr int kFirstMaximum = 100;
};
