// Frame: a captioned box that holds other controls; the option buttons inside it are one group.
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace forms {

class Frame : public ContainerControl {
 public:
  using ContainerControl::ContainerControl;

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
