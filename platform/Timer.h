#pragma once
// A timer of a window. Mode 0 off, 1 single shot, 2 repeating; Period in ms.
// Counting starts when the timer is enabled.
#include <memory>
#include "platform/Control.h"

class QTimer;

class Timer : public Control {
public:
  Timer();
  ~Timer() override;
  int Mode() const { return mode_; }
  void SetMode(int mode);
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
  int mode_ = 2;
  int period_ = 1000;
  bool enabled_ = true;
};
