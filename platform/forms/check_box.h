// CheckBox: Value is vbUnchecked, vbChecked or vbGrayed. Click runs whenever the value
// changes, from code too, and when a person clicks it (which checks an unchecked or grayed box
// and unchecks a checked one).
#pragma once

#include "platform/forms/button_control.h"
#include "platform/forms/constants.h"

namespace forms {

struct CheckBoxState {
  int value = vbUnchecked;
};

class CheckBox : public ButtonControl<CheckBoxState> {
 public:
  using ButtonControl::ButtonControl;

  int Value() const;
  // Raises error 380 for a value other than 0, 1 or 2.
  void SetValue(int value);

 protected:
  // Toggles the box.
  void Press() override;
};

}  // namespace forms
