// Image: a picture on the form, named by its resource name; it never has the focus, but a
// person can click it.
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace forms {

class Image : public Control {
 public:
  using Control::Control;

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
