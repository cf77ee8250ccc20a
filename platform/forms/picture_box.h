// PictureBox: a picture that also holds other controls (option buttons inside it are one
// group). The picture is named by its resource name; nothing is drawn. Here it never takes
// the focus: the add-in's picture boxes are backgrounds.
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace forms {

class PictureBox : public ContainerControl {
 public:
  using ContainerControl::ContainerControl;

  // The resource name of the picture shown; "" for none.
  std::string Picture() const;
  void SetPicture(std::string resourceName);

 protected:
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  std::string picture_;
  std::string designedPicture_;
};

}  // namespace forms
