// Frame: a captioned box that holds other controls; the option buttons inside it are one group.
#pragma once

#include "platform/forms/control.h"

namespace forms {

class Frame : public ContainerControl {
 public:
  using ContainerControl::ContainerControl;

  using Control::Caption;
  using Control::SetCaption;
};

}  // namespace forms
