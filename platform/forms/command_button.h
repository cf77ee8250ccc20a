// CommandButton: Click runs when a person clicks it, when Enter is typed while it is the
// form's Default button (or has the focus), when Escape is typed while it is the Cancel
// button, and when code sets Value to true.
#pragma once

#include "platform/forms/button_control.h"

namespace forms {

struct CommandButtonState {
  bool isDefault = false;
  bool cancel = false;
};

class CommandButton : public ButtonControl<CommandButtonState> {
 public:
  using ButtonControl::ButtonControl;

  // At most one button of a form is the Default button, and one the Cancel button: making a
  // button either takes it from the others.
  bool Default() const;
  void SetDefault(bool isDefault);
  bool Cancel() const;
  void SetCancel(bool cancel);
  // Always false; true clicks the button.
  bool Value() const;
  void SetValue(bool value);

 protected:
  // Runs Click.
  void Press() override;
};

}  // namespace forms
