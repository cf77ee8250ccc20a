// SpinButton: a pair of arrows that step a number, Value, between Min and Max by SmallChange.
// Change runs whenever Value changes, from code too; SpinUp and SpinDown run only when a person
// presses an arrow, after the step (and its Change), so their handlers see the new value. A step
// stops at Min or Max; SpinUp and SpinDown still run when the value could not move.
#pragma once

#include <functional>

#include "platform/forms/control.h"

namespace forms {

class SpinButton : public Control {
 public:
  using Control::Control;

  long Value() const;
  // Raises error 380 for a value outside Min to Max.
  void SetValue(long value);
  long Min() const;
  long Max() const;
  // A value outside the new range is brought inside it, with its Change.
  void SetMin(long min);
  void SetMax(long max);
  long SmallChange() const;
  void SetSmallChange(long step);

  std::function<void()> OnChange;
  std::function<void()> OnSpinUp;
  std::function<void()> OnSpinDown;

  // A person presses the up or down arrow; the focus moves to the spin button.
  void UserSpinUp();
  void UserSpinDown();

 protected:
  bool CanHaveFocus() const override { return true; }
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  struct State {
    long value = 0;
    long min = 0;
    long max = 100;
    long smallChange = 1;
  };
  long Lowest() const;
  long Highest() const;
  // Sets the value, firing Change when it differs.
  void ChangeValue(long value);

  State state_;
  State designed_;
};

}  // namespace forms
