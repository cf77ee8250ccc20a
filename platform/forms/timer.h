// Timer: fires its Timer event every Interval milliseconds of the virtual clock while it is
// enabled and its form is loaded. Time passes only through Desktop::AdvanceTime. Enabling the
// timer, changing its Interval or loading its form starts a fresh countdown; an Interval of 0
// never fires.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/forms/control.h"

namespace forms {

class Timer : public Control {
 public:
  using Control::Control;

  int Interval() const;
  // Raises error 380 for a negative interval.
  void SetInterval(int milliseconds);

  std::function<void()> OnTimer;

  // For the desktop: whether the timer counts down, when it fires next (virtual-clock
  // milliseconds), and firing it, which starts the next countdown first.
  bool IsRunning() const;
  std::int64_t Due() const { return due_; }
  void Elapse();

 protected:
  void SaveDesign() override;
  void RestoreDesign() override;
  void OnFormLoaded() override { Arm(); }
  void OnEnabledChanged() override { Arm(); }

 private:
  void Arm();

  int interval_ = 0;
  int designedInterval_ = 0;
  std::int64_t due_ = 0;
};

}  // namespace forms
