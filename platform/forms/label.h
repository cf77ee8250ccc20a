// Label: a caption on the form; it never has the focus, but a person can click it.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/control.h"

namespace forms {

class Label : public Control {
 public:
  using Control::Control;

  std::string Caption() const;
  // Copied into the room of the caption before it: a progress label changes for every one of
  // thousands of items.
  void SetCaption(std::string_view caption);

 protected:
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  std::string caption_;
  std::string designedCaption_;
};

}  // namespace forms
