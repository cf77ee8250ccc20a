// Pixels to twips and the two list-box messages.
#include "windows/screen_and_list_helpers.h"

#include "platform/forms/desktop.h"
#include "platform/forms/list_box_rows.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"

namespace basShapeFormGlobals {

std::int32_t PixelsToTwips(std::int32_t pixels, std::int32_t vertical) {
  try {
    const forms::Screen& screen = forms::TheDesktop().Screen();
    // Twips per pixel gives the dots per inch, e.g. 1440 / 15 = 96.
    const int dotsPerInch =
        1440 / (vertical != 0 ? screen.TwipsPerPixelY() : screen.TwipsPerPixelX());
    // Raises on 32-bit overflow before dividing; 100 pixels gives 144000, and 144000 / 96 = 1500
    // twips.
    const vb::Long twipsTimesDots = vb::CheckedMul(pixels, vb::Long{1440});
    // Integer division gives 0 when a pixel is wider than 1440 twips, so this case raises.
    if (dotsPerInch == 0) vb::Raise(vb::kDivisionByZero);
    return vb::CLng(static_cast<double>(twipsTimesDots) / dotsPerInch);
  } catch (const vb::Error& error) {
    vb::MsgBox(error.Description(), vb::vbCritical, "Error: " + std::to_string(error.Number()));
    return 0;
  }
}

}  // namespace basShapeFormGlobals

namespace modHoriScrollBar {

void SetHorizontalExtent(forms::ListBox& list, std::int32_t width) {
  list.SetHorizontalExtent(width);
}

}  // namespace modHoriScrollBar

namespace basListBoxHelper {

std::int32_t ItemFromPoint(const forms::ListBox& list, std::int32_t x, std::int32_t y) {
  // Packs y into the high word and x into the low word, e.g. x 10 and y 3 give 3 * 65536 + 10 =
  // 196618.
  const vb::Long packed = vb::CheckedAdd(vb::CheckedMul(y, vb::Long{65536}), x);
  const std::uint32_t result =
      forms::ListBoxItemFromPoint(list, static_cast<std::uint32_t>(packed));
  // A non-zero high word in the answer marks a point outside the client area.
  if ((result & 0xFFFF0000u) != 0) return -1;
  return static_cast<std::int32_t>(result);
}

}  // namespace basListBoxHelper
