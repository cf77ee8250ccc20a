/*
 * Stores Default and Cancel in each button's state and keeps each unique on the form. Before
 * setting a flag, it clears that flag on every CommandButton of the parent. Value stores nothing.
 */
#include "platform/forms/command_button.h"

#include "platform/forms/form.h"

namespace forms {

bool CommandButton::Default() const {
  Touch();
  return state_.isDefault;
}

void CommandButton::SetDefault(bool isDefault) {
  Touch();
  if (isDefault) {
    // This clears the flag on this button too; the assignment below then sets it. Setting false
    // clears only this button.
    for (Control* control : Parent().AllControls()) {
      if (auto* button = dynamic_cast<CommandButton*>(control)) button->state_.isDefault = false;
    }
  }
  state_.isDefault = isDefault;
}

bool CommandButton::Cancel() const {
  Touch();
  return state_.cancel;
}

void CommandButton::SetCancel(bool cancel) {
  Touch();
  if (cancel) {
    for (Control* control : Parent().AllControls()) {
      if (auto* button = dynamic_cast<CommandButton*>(control)) button->state_.cancel = false;
    }
  }
  state_.cancel = cancel;
}

bool CommandButton::Value() const {
  Touch();
  return false;
}

void CommandButton::SetValue(bool value) {
  Touch();
  // False does nothing at all.
  if (value) Fire("Click", OnClick);
}

void CommandButton::Press() {
  Fire("Click", OnClick);
}

}  // namespace forms
