// Label: a caption on the form; it never has the focus, but a person can click it.
#pragma once

#include <string>

#include "forms/control.h"

namespace forms {

class Label : public Control {
 public:
  using Control::Control;

  std::string Caption() const;
  void SetCaption(std::string caption);

 protected:
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  std::string caption_;
  std::string designedCaption_;
};

}  // namespace forms
