// Image: a picture on the form, named by its resource name; it never has the focus, but a
// person can click it.
#pragma once

#include "platform/forms/control.h"

namespace forms {

class Image : public Control {
 public:
  using Control::Control;

  using Control::Picture;
  using Control::SetPicture;
};

}  // namespace forms
