// Where a control lies on the screen, in pixels, as the platform's GetWindowRect answers for a
// control's window: its form's client area, plus its own place and that of every frame or
// picture box that holds it.
#pragma once

namespace forms {

class Control;

struct PixelRectangle {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

PixelRectangle GetWindowRect(const Control& control);

}  // namespace forms
