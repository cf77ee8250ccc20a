/*
 * Holds pictures in a never-destroyed map; std::less<> lets FindPicture search with a string_view
 * without building a string. GetPixel maps a picture box's Picture name to its bitmap.
 */
#include "platform/forms/bitmap.h"

#include <map>
#include <memory>

namespace forms {

namespace {

std::map<std::string, Bitmap, std::less<>>& Pictures() {
  static auto* pictures = new std::map<std::string, Bitmap, std::less<>>;
  return *pictures;
}

}  // namespace

void RegisterPicture(std::string resourceName, Bitmap bitmap) {
  Pictures().insert_or_assign(std::move(resourceName), std::move(bitmap));
}

const Bitmap* FindPicture(std::string_view resourceName) {
  const auto found = Pictures().find(resourceName);
  return found != Pictures().end() ? &found->second : nullptr;
}

std::uint32_t GetPixel(const PictureBox& picture, int x, int y) {
  const Bitmap* bitmap = FindPicture(picture.Picture());
  // An unregistered name, a negative coordinate, or one at width or height or beyond all answer
  // kInvalidColour.
  if (bitmap == nullptr || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height) {
    return kInvalidColour;
  }
  return bitmap->Pixel(x, y);
}

}  // namespace forms
