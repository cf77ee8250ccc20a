/*
 * Stores a picture box's resource name behind Touch, and copies it alongside the base control's
 * state in SaveDesign and RestoreDesign.
 */
#include "platform/forms/picture_box.h"

namespace forms {

std::string PictureBox::Picture() const {
  Touch();
  return picture_;
}

void PictureBox::SetPicture(std::string resourceName) {
  Touch();
  picture_ = std::move(resourceName);
}

void PictureBox::SaveDesign() {
  Control::SaveDesign();
  designedPicture_ = picture_;
}

void PictureBox::RestoreDesign() {
  Control::RestoreDesign();
  picture_ = designedPicture_;
}

}  // namespace forms
