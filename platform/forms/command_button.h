// CommandButton: Click runs when a person clicks it, when Enter is typed while it is the
// form's Default button (or has the focus), when Escape is typed while it is the Cancel
// button, and when code sets Value to true.
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace forms {

class CommandButton : public Control {
 public:
  using Control::Control;

  using Control::Caption;
  using Control::SetCaption;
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
  bool CanHaveFocus() const override { return true; }
  void SaveDesign() override;
  void RestoreDesign() override;
  void TypeCharacter(char32_t character) override;

 private:
  struct State {
    bool isDefault = false;
    bool cancel = false;
  };

  State state_;
  State designed_;
};

}  // namespace forms
