#pragma once
// A timer of a window: it goes off once or at every period (in ms) while its
// mode lets it count. Counting starts when the timer is enabled.
#include <memory>
#include "platform/Control.h"

class QTimer;

// How a timer counts; the values are those of the records.
enum class TimerMode : int {
  Off = 0,       // it does not go off
  Single = 1,    // it goes off once, a period after it is enabled
  Multiple = 2,  // it goes off at the end of every period
};

class Timer : public Control {
public:
  Timer();
  ~Timer() override;
  TimerMode Mode() const { return mode_; }
  void SetMode(TimerMode mode);
  int Period() const { return period_; }
  void SetPeriod(int period);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  void Apply(const String& property, const QVariant& value) override;

  // The running Qt timer: active only while the timer counts.
  QTimer* QtTimer() const { return timer_.get(); }

  virtual void Event_Action() { Action.Raise(); }
  Event<> Action;

private:
  void Restart();

  std::unique_ptr<QTimer> timer_;
  TimerMode mode_ = TimerMode::Multiple;
  int period_ = 1000;
  bool enabled_ = true;
};
