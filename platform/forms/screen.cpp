/*
 * Holds the screen's scale and size, raising error 380 for zero or negative values, and measures
 * text by its longest line.
 */
#include "platform/forms/screen.h"

#include <algorithm>

#include "platform/vb/error.h"
#include "platform/vb/utf8.h"

namespace forms {

void Screen::SetTwipsPerPixel(int x, int y) {
  if (x <= 0 || y <= 0) vb::Raise(380, "Invalid property value", "Screen");
  twipsPerPixelX_ = x;
  twipsPerPixelY_ = y;
}

void Screen::SetSizeInPixels(int width, int height) {
  if (width <= 0 || height <= 0) vb::Raise(380, "Invalid property value", "Screen");
  widthPixels_ = width;
  heightPixels_ = height;
}

int Screen::TextWidth(std::string_view text) const {
  int longest = 0;
  int line = 0;
  // Advances by the character size DecodeUtf8 reports. For "ab\r\ncde" the longest line is 3, so
  // at 15 twips per pixel the width is 3 * 7 * 15 = 315 twips.
  for (std::size_t at = 0; at < text.size(); at += vb::DecodeUtf8(text, at).size) {
    if (text[at] == '\r') continue;
    if (text[at] == '\n') {
      line = 0;
      continue;
    }
    longest = std::max(longest, ++line);
  }
  return longest * kAverageCharacterWidth * twipsPerPixelX_;
}

}  // namespace forms
