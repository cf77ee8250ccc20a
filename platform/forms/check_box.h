// CheckBox: Value is vbUnchecked, vbChecked or vbGrayed. Click runs whenever the value
// changes, from code too, and when a person clicks it (which checks an unchecked or grayed box
// and unchecks a checked one).
#pragma once

#include <string>

#include "platform/forms/constants.h"
#include "platform/forms/control.h"

namespace forms {

class CheckBox : public Control {
 public:
  using Control::Control;

  using Control::Caption;
  using Control::SetCaption;
  int Value() const;
  // Raises error 380 for a value other than 0, 1 or 2.
  void SetValue(int value);

  void UserClick() override;

 protected:
  bool CanHaveFocus() const override { return true; }
  void SaveDesign() override;
  void RestoreDesign() override;
  void TypeCharacter(char32_t character) override;

 private:
  void Toggle();

  struct State {
    int value = vbUnchecked;
  };

  State state_;
  State designed_;
};

}  // namespace forms
