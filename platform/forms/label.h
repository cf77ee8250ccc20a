// Label: a caption on the form; it never has the focus, but a person can click it.
#pragma once

#include "platform/forms/control.h"

namespace forms {

class Label : public Control {
 public:
  using Control::Control;

  using Control::Caption;
  using Control::SetCaption;
};

}  // namespace forms
