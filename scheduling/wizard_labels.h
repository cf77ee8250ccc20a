// WizardLabels: the captions a wizard lays out in code on its steps, kept for the window's life.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/label.h"

class WizardLabels {
 public:
  // A label of that name and caption on the container, at that place and size in twips.
  void MakeLabel(forms::ContainerControl& container, const std::string& name,
                 const std::string& caption, int left, int top, int width, int height);

 private:
  std::vector<std::unique_ptr<forms::Label>> labels_;
};
