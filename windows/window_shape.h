// The shape and manner of windows without a frame: a window shape from a picture, opacity, the
// top-most switch and dragging a window without a caption. Regions are in pixels; form places
// in twips.
#pragma once

#include <cstdint>

#include "platform/forms/form.h"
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
