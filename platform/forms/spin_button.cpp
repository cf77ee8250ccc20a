/*
 * Keeps Value, Min, Max and SmallChange in one State, which SaveDesign and RestoreDesign copy
 * whole. Every value change goes through ChangeValue, which fires Change only when the number
 * differs.
 */
#include "platform/forms/spin_button.h"

#include <algorithm>

#include "platform/vb/error.h"

namespace forms {

long SpinButton::Value() const {
  Touch();
  return state_.value;
}

void SpinButton::SetValue(long value) {
  Touch();
  // The range runs from the smaller of Min and Max to the larger, so with Min 10 and Max 0 the
  // value 5 is accepted.
  if (value < Lowest() || value > Highest()) vb::Raise(380, "Invalid property value", Name());
  ChangeValue(value);
}

long SpinButton::Min() const {
  Touch();
  return state_.min;
}

long SpinButton::Max() const {
  Touch();
  return state_.max;
}

void SpinButton::SetMin(long min) {
  Touch();
  state_.min = min;
  // Lowest and Highest keep std::clamp's low bound from exceeding its high one. A value of 50 with
  // a new Min of 60 becomes 60 and fires Change.
  ChangeValue(std::clamp(state_.value, Lowest(), Highest()));
}

void SpinButton::SetMax(long max) {
  Touch();
  state_.max = max;
  ChangeValue(std::clamp(state_.value, Lowest(), Highest()));
}

long SpinButton::SmallChange() const {
  Touch();
  return state_.smallChange;
}

void SpinButton::SetSmallChange(long step) {
  Touch();
  state_.smallChange = step;
}

// Up steps toward Max, down toward Min, also when Min is the larger of the two.
void SpinButton::UserSpinUp() {
  RequirePerson("spin up");
  TakeFocusFromPerson();
  // With Min 10, Max 0 and SmallChange 1 the step is -1, so spinning up from 5 gives 4.
  const long step = state_.max >= state_.min ? state_.smallChange : -state_.smallChange;
  ChangeValue(std::clamp(state_.value + step, Lowest(), Highest()));
  Fire("SpinUp", OnSpinUp);
}

void SpinButton::UserSpinDown() {
  RequirePerson("spin down");
  TakeFocusFromPerson();
  const long step = state_.max >= state_.min ? state_.smallChange : -state_.smallChange;
  ChangeValue(std::clamp(state_.value - step, Lowest(), Highest()));
  Fire("SpinDown", OnSpinDown);
}

long SpinButton::Lowest() const {
  return std::min(state_.min, state_.max);
}

long SpinButton::Highest() const {
  return std::max(state_.min, state_.max);
}

void SpinButton::ChangeValue(long value) {
  if (value == state_.value) return;
  state_.value = value;
  Fire("Change", OnChange);
}

void SpinButton::SaveDesign() {
  Control::SaveDesign();
  designed_ = state_;
}

void SpinButton::RestoreDesign() {
  Control::RestoreDesign();
  state_ = designed_;
}

}  // namespace forms
