/*
 * Creates each label on its container and keeps ownership in labels_, so every label lives as long
 * as this object.
 */
#include "scheduling/wizard_labels.h"

void WizardLabels::MakeLabel(forms::ContainerControl& container, const std::string& name,
                             const std::string& caption, int left, int top, int width, int height) {
  auto label = std::make_unique<forms::Label>(container, name);
  label->SetCaption(caption);
  label->Move(left, top, width, height);
  labels_.push_back(std::move(label));
}
