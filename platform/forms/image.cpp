/*
 * Keeps an image's picture resource name: each access calls Touch first, and the name is saved and
 * restored with the design.
 */
#include "platform/forms/image.h"

namespace forms {

std::string Image::Picture() const {
  Touch();
  return picture_;
}

void Image::SetPicture(std::string resourceName) {
  Touch();
  picture_ = std::move(resourceName);
}

void Image::SaveDesign() {
  Control::SaveDesign();
  designedPicture_ = picture_;
}

void Image::RestoreDesign() {
  Control::RestoreDesign();
  // The base restores its part of the design first.
  picture_ = designedPicture_;
}

}  // namespace forms
