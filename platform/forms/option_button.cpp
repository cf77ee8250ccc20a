/*
 * Setting one option button true clears every other option button of the form in the same
 * container, then fires Click.
 */
#include "platform/forms/option_button.h"

#include "platform/forms/form.h"

namespace forms {

bool OptionButton::Value() const {
  Touch();
  return state_.value;
}

void OptionButton::SetValue(bool value) {
  Touch();
  // Clearing a button, or setting it true when it already is, only stores the value and fires no
  // Click.
  if (!value || state_.value) {
    state_.value = value;
    return;
  }
  for (Control* control : Parent().AllControls()) {
    auto* other = dynamic_cast<OptionButton*>(control);
    if (other != nullptr && other != this && other->Container() == Container()) {
      other->state_.value = false;
    }
  }
  state_.value = true;
  Fire("Click", OnClick);
}

void OptionButton::Press() {
  SetValue(true);
}

}  // namespace forms
