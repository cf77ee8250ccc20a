// The balloon's shape, opacity, top-most band and dragging.
#include "windows/window_shape.h"

#include "platform/forms/bitmap.h"
#include "platform/forms/desktop.h"
#include "platform/forms/window_effects.h"
#include "platform/vb/error.h"
#include "platform/vb/numbers.h"

namespace basCustom {

forms::Region MakeRegionFromPicture(const forms::PictureBox& picture, std::uint32_t keyColour) {
  const forms::Screen& screen = forms::TheDesktop().Screen();
  // The picture's size in twips turned into whole pixels, which the region is counted in.
  const vb::Long rows = vb::CLng(static_cast<double>(picture.Height()) / screen.TwipsPerPixelY());
  const vb::Long cols = vb::CLng(static_cast<double>(picture.Width()) / screen.TwipsPerPixelX());
  forms::Region region;
  for (vb::Long y = 0; y < rows; ++y) {
    vb::Long x = 0;
    while (x < cols) {
      while (x < cols && forms::GetPixel(picture, x, y) == keyColour) ++x;
      if (x >= cols) break;
      const vb::Long start = x;
      while (x < cols && forms::GetPixel(picture, x, y) != keyColour) ++x;
      // The right and bottom edges are exclusive: x stops on the first key pixel or at the row's
      // end.
      region.Add({start, y, x, y + 1});
    }
  }
  return region;
}

}  // namespace basCustom

namespace basFadeForm {

void SetFormOpacity(forms::Form& window, std::int16_t alpha) {
  // The layered style is set before the range check, so a bad alpha still leaves it set.
  forms::SetLayeredStyle(window);
  // The alpha goes to Windows as a byte.
  if (alpha < 0 || alpha > 255) vb::Raise(vb::kOverflow, {}, "SetFormOpacity");
  forms::SetLayeredAlpha(window, static_cast<std::uint8_t>(alpha));
}

}  // namespace basFadeForm

namespace basMoveForm {

void SetFormTopmost(forms::Form& form, bool on) {
  forms::SetTopmost(form, on);
}

void DragForm(forms::Form& form, std::int16_t button, float /*x*/, float y) {
  constexpr std::int16_t kLeftButton = 1;
  constexpr float kCaptionBand = 500;  // twips from the window's top
  // The right button, or a press 500 twips or more below the window's top, leaves the window where
  // it is.
  if (button != kLeftButton || y >= kCaptionBand) return;
  forms::StartCaptionDrag(form);
}

}  // namespace basMoveForm
