/*
 * Keeps Value in state_, so RestoreDesign resets it. Press toggles through SetValue, so a person's
 * click runs Click by the same path as code.
 */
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
  // Assigning the current value runs no Click.
  if (value == state_.value) return;
  state_.value = value;
  Fire("Click", OnClick);
}

void CheckBox::Press() {
  SetValue(state_.value == vbChecked ? vbUnchecked : vbChecked);
}

}  // namespace forms
