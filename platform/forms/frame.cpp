/*
 * Keeps a frame's caption: each access calls Touch first, and the caption is saved and restored
 * with the control's design.
 */
#include "platform/forms/frame.h"

namespace forms {

std::string Frame::Caption() const {
  Touch();
  return caption_;
}

void Frame::SetCaption(std::string caption) {
  Touch();
  caption_ = std::move(caption);
}

void Frame::SaveDesign() {
  Control::SaveDesign();
  // The base saves its part of the design first.
  designedCaption_ = caption_;
}

void Frame::RestoreDesign() {
  Control::RestoreDesign();
  caption_ = designedCaption_;
}

}  // namespace forms
