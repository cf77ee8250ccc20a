// Pixels to twips by the screen's scale, and two list-box messages: the sideways scroll extent
// and the row under a point. Pixels and list-box points are in pixels.
#pragma once

#include <cstdint>

#include "platform/forms/list_box.h"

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
