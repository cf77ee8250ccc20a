// Window and list-box helpers the windows share: a window shape from a picture, opacity, the
// top-most switch, dragging a window without a caption, pixels to twips, and two list-box
// messages. Regions, pixels and list-box points are in pixels; form places in twips.
#pragma once

#include <cstdint>

#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/region.h"

namespace basCustom {

// The union of the picture's pixels whose colour (blue-green-red) is not the key colour, as
// one-pixel-high runs row by row. The caller owns the region.
forms::Region MakeRegionFromPicture(const forms::PictureBox& picture, std::uint32_t keyColour);

}  // namespace basCustom

namespace basFadeForm {

// Makes the window layered and sets its opacity (0 transparent, 255 opaque). An alpha outside
// 0 to 255 leaves the layered style set and raises error 6.
void SetFormOpacity(forms::Form& window, std::int16_t alpha);

}  // namespace basFadeForm

namespace basMoveForm {

// Puts the window into the top-most band or takes it out; place and size stay.
void SetFormTopmost(forms::Form& form, bool on);
// For a form's mouse-down: the left button (1) in the top 500 twips starts moving the window
// as if its caption had been grabbed; anything else does nothing.
void DragForm(forms::Form& form, std::int16_t button, float x, float y);

}  // namespace basMoveForm

namespace basShapeFormGlobals {

// Pixels in twips by the screen's dots per inch (vertical when non-zero), halves to even. A
// failure (overflow) shows "Error: N" with its description and answers 0.
std::int32_t PixelsToTwips(std::int32_t pixels, std::int32_t vertical);

}  // namespace basShapeFormGlobals

namespace modHoriScrollBar {

// How far the list box scrolls sideways, in pixels.
void SetHorizontalExtent(forms::ListBox& list, std::int32_t width);

}  // namespace modHoriScrollBar

namespace basListBoxHelper {

// The zero-based row under the point of the list box's client area (pixels), or -1 when the
// point lies outside it. Raises error 6 when y * 65536 + x does not fit in 32 bits.
std::int32_t ItemFromPoint(const forms::ListBox& list, std::int32_t x, std::int32_t y);

}  // namespace basListBoxHelper
