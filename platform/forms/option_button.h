// OptionButton: one choice of a group, the option buttons with the same container (the form,
// a frame or a picture box). Setting one true sets the others of its group false; Click runs
// when a button becomes true, from code too, and not when it already was.
#pragma once

#include "platform/forms/button_control.h"

namespace forms {

struct OptionButtonState {
  bool value = false;
};

class OptionButton : public ButtonControl<OptionButtonState> {
 public:
  using ButtonControl::ButtonControl;

  bool Value() const;
  void SetValue(bool value);

 protected:
  // Chooses this button of its group.
  void Press() override;
};

}  // namespace forms
