/*
 * Wraps a Qt timer whose mode, period and enabled flag are set by name; each setter stores its
 * value and calls Restart, and each timeout reaches Event_Action through Dispatch.
 */
#include "platform/Timer.h"

#include <QTimer>

#include "platform/PropertyTable.h"

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    if (mode_ == TimerMode::Single) timer_->stop();
    Dispatch([this] { Event_Action(); });
  });
}

Timer::~Timer() = default;

void Timer::Restart() {
  timer_->stop();
  // Stopping first makes any change restart counting from zero; a disabled timer or the Off mode
  // leaves it stopped.
  if (!enabled_ || mode_ == TimerMode::Off) return;
  timer_->setSingleShot(mode_ == TimerMode::Single);
  timer_->start(period_);
}

void Timer::SetMode(TimerMode mode) {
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

namespace {
const PropertyTable<Timer> kProperties = {
    Property("Mode", &Timer::SetMode),
    Property("Period", &Timer::SetPeriod, kNotNegative),
    Property("Enabled", &Timer::SetEnabled),
};
}  // namespace

void Timer::Apply(const String& property, const QVariant& value) {
  // Names the table lacks pass on to Control.
  if (!kProperties.Apply(*this, property, value)) Control::Apply(property, value);
}
