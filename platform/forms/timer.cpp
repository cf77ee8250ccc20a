/*
 * Keeps the interval and the next due time on the virtual clock. Every restart goes through Arm,
 * which sets the due time to now plus the interval. The desktop asks IsRunning and Due before it
 * calls Elapse.
 */
#include "platform/forms/timer.h"

#include "platform/vb/clock.h"
#include "platform/vb/error.h"

namespace forms {

int Timer::Interval() const {
  Touch();
  return interval_;
}

void Timer::SetInterval(int milliseconds) {
  Touch();
  if (milliseconds < 0) vb::Raise(380, "Invalid property value", Name());
  interval_ = milliseconds;
  // A new interval restarts the countdown from now, even when the value is unchanged.
  Arm();
}

// A timer is never visible; only Enabled counts.
bool Timer::IsRunning() const {
  return FormIsLoaded() && interval_ > 0 && Enabled();
}

void Timer::Elapse() {
  // Arming before Fire lets a handler that changes Interval set the next due time itself.
  Arm();
  Fire("Timer", OnTimer);
}

void Timer::Arm() {
  due_ = vb::Clock().Milliseconds() + interval_;
}

void Timer::SaveDesign() {
  Control::SaveDesign();
  designedInterval_ = interval_;
}

void Timer::RestoreDesign() {
  Control::RestoreDesign();
  interval_ = designedInterval_;
}

}  // namespace forms
