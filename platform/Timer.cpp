#include "platform/Timer.h"

#include <QTimer>

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    if (mode_ == 1) timer_->stop();
    Dispatch([this] { Event_Action(); });
  });
}

Timer::~Timer() = default;

void Timer::Restart() {
  timer_->stop();
  if (!enabled_ || mode_ == 0) return;
  timer_->setSingleShot(mode_ == 1);
  timer_->start(period_);
}

void Timer::SetMode(int mode) {
  mode_ = mode;
  Restart();
}

void Timer::SetPeriod(int period) {
  period_ = period;
  Restart();
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Restart();
}

void Timer::Apply(const String& property, const QVariant& value) {
  if (property == "Mode") SetMode(value.toInt());
  else if (property == "Period") SetPeriod(value.toInt());
  else if (property == "Enabled") SetEnabled(value.toBool());
  else Control::Apply(property, value);
}
