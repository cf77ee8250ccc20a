// Pictures with pixels. A picture box or image names its picture by resource name; the
// pictures whose pixels someone reads (a window shape taken from a picture) are registered
// here under that name, once per process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/picture_box.h"

namespace forms {

// What GetPixel answers outside the picture or for a picture without pixels.
inline constexpr std::uint32_t kInvalidColour = 0xFFFFFFFF;

// Colour values in blue-green-red order, as RGB(r, g, b) makes them.
constexpr std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red | (green << 8) | (blue << 16);
}

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row by row from the top

  Bitmap() = default;
  Bitmap(int w, int h, std::uint32_t fill) : width(w), height(h), pixels(w * h, fill) {}
  std::uint32_t Pixel(int x, int y) const { return pixels[y * width + x]; }
  void SetPixel(int x, int y, std::uint32_t colour) { pixels[y * width + x] = colour; }
};

// Registers (or replaces) the picture of that resource name.
void RegisterPicture(std::string resourceName, Bitmap bitmap);
// The picture of that resource name; nullptr when none is registered.
const Bitmap* FindPicture(std::string_view resourceName);

// GetPixel on the picture box's drawing: the colour of the pixel of its picture, or
// kInvalidColour.
std::uint32_t GetPixel(const PictureBox& picture, int x, int y);

}  // namespace forms
