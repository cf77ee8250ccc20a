/*
 * Reads and writes the caption after Touch, and keeps a designed copy that SaveDesign stores and
 * RestoreDesign puts back.
 */
#include "platform/forms/label.h"

namespace forms {

std::string Label::Caption() const {
  Touch();
  return caption_;
}

void Label::SetCaption(std::string_view caption) {
  Touch();
  caption_.assign(caption);
}

void Label::SaveDesign() {
  Control::SaveDesign();
  designedCaption_ = caption_;
}

void Label::RestoreDesign() {
  Control::RestoreDesign();
  caption_ = designedCaption_;
}

}  // namespace forms
