// PictureBox: a picture that also holds other controls (option buttons inside it are one
// group). The picture is named by its resource name; nothing is drawn. Here it never takes
// the focus: the add-in's picture boxes are backgrounds.
#pragma once

#include "platform/forms/control.h"

namespace forms {

class PictureBox : public ContainerControl {
 public:
  using ContainerControl::ContainerControl;

  using Control::Picture;
  using Control::SetPicture;
};

}  // namespace forms
