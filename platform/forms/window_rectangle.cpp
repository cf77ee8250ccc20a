/*
 * Adds the Left/Top of the control and of each enclosing container in twips, converts the sum to
 * pixels and offsets it by the parent's client origin. Width and height are converted the same
 * way.
 */
#include "platform/forms/window_rectangle.h"

#include "platform/forms/control.h"
#include "platform/forms/desktop.h"
#include "platform/forms/form.h"

namespace forms {

PixelRectangle GetWindowRect(const Control& control) {
  int leftTwips = 0;
  int topTwips = 0;
  for (const Control* part = &control; part != nullptr; part = part->Container()) {
    leftTwips += part->Left();
    topTwips += part->Top();
  }
  const Screen& screen = TheDesktop().Screen();
  PixelRectangle rectangle;
  // Integer division truncates: 1500 twips at 15 twips per pixel gives 100 pixels.
  rectangle.left = control.Parent().ClientLeftPixels() + leftTwips / screen.TwipsPerPixelX();
  rectangle.top = control.Parent().ClientTopPixels() + topTwips / screen.TwipsPerPixelY();
  rectangle.right = rectangle.left + control.Width() / screen.TwipsPerPixelX();
  rectangle.bottom = rectangle.top + control.Height() / screen.TwipsPerPixelY();
  return rectangle;
}

}  // namespace forms
