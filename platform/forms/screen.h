// The screen of the stand-in desktop: its size, its scale, and how wide a text is drawn.
//
// Text width is a fixed-width model: every character is kAverageCharacterWidth pixels wide,
// and a text of several lines is as wide as its longest line. Real fonts differ, but the
// add-in only measures texts to size list boxes and labels, so a predictable width serves it.
#pragma once

#include <string_view>

namespace forms {

class Screen {
 public:
  static constexpr int kAverageCharacterWidth = 7;  // pixels, about the 8-point window font

  // Twips per pixel: 15 on a 96-dots-per-inch screen, 12 on a 120-dots-per-inch one.
  int TwipsPerPixelX() const { return twipsPerPixelX_; }
  int TwipsPerPixelY() const { return twipsPerPixelY_; }
  void SetTwipsPerPixel(int x, int y);

  // Size in twips, as Visual Basic's Screen object gives it.
  int Width() const { return widthPixels_ * twipsPerPixelX_; }
  int Height() const { return heightPixels_ * twipsPerPixelY_; }
  void SetSizeInPixels(int width, int height);

  // The width of the text in twips.
  int TextWidth(std::string_view text) const;

 private:
  int twipsPerPixelX_ = 15;
  int twipsPerPixelY_ = 15;
  int widthPixels_ = 1920;
  int heightPixels_ = 1080;
};

}  // namespace forms
