#include "platform/forms/check_box.h"

#include "platform/vb/error.h"

namespace forms {

int CheckBox::Value() const {
  Touch();
  return state_.value;
}

void CheckBox::SetValue(int value) {
  Touch();
  if (value < vbUnchecked || value > vbGrayed) vb::Raise(380, "Invalid property value", Name());
  if (value == state_.value) return;
  state_.value = value;
  Fire("Click", OnClick);
}

void CheckBox::UserClick() {
  RequirePerson("click");
  TakeFocusFromPerson();
  Toggle();
}

void CheckBox::TypeCharacter(char32_t character) {
  if (character == U' ') Toggle();
}

void CheckBox::Toggle() {
  SetValue(state_.value == vbChecked ? vbUnchecked : vbChecked);
}

void CheckBox::SaveDesign() {
  Control::SaveDesign();
  designed_ = state_;
}

void CheckBox::RestoreDesign() {
  Control::RestoreDesign();
  state_ = designed_;
}

}  // namespace forms
