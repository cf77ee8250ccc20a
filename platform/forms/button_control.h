// ButtonControl: what a command button, a check box and an option button share. Each shows a
// caption and can have the focus, and is pressed alike: by a person's click, or by a space
// typed while it has the focus; what pressing does is the kind's own (Press).
//
// Each kind keeps its own properties in a struct (Properties), which is part of its design:
// the form shows it when it loads and every unload returns to it.
#pragma once

#include "platform/forms/control.h"

namespace forms {

template <class Properties>
class ButtonControl : public Control {
 public:
  using Control::Control;

  using Control::Caption;
  using Control::SetCaption;

  void UserClick() override {
    RequirePerson("click");
    TakeFocusFromPerson();
    Press();
  }

 protected:
  // A click or a space: a command button's Click, a check box's toggle, an option button's
  // choice.
  virtual void Press() = 0;

  bool CanHaveFocus() const override { return true; }
  void TypeCharacter(char32_t character) override {
    if (character == U' ') Press();
  }
  void SaveDesign() override {
    Control::SaveDesign();
    designed_ = state_;
  }
  void RestoreDesign() override {
    Control::RestoreDesign();
    state_ = designed_;
  }

  Properties state_;

 private:
  Properties designed_;
};

}  // namespace forms
