// OptionButton: one choice of a group, the option buttons with the same container (the form,
// a frame or a picture box). Setting one true sets the others of its group false; Click runs
// when a button becomes true, from code too, and not when it already was.
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace forms {

class OptionButton : public Control {
 public:
  using Control::Control;

  using Control::Caption;
  using Control::SetCaption;
  bool Value() const;
  void SetValue(bool value);

  void UserClick() override;

 protected:
  bool CanHaveFocus() const override { return true; }
  void SaveDesign() override;
  void RestoreDesign() override;
  void TypeCharacter(char32_t character) override;

 private:
  struct State {
    bool value = false;
  };

  State state_;
  State designed_;
};

}  // namespace forms
