// The rows of a list box as Windows lays them out: every row is kListRowHeightPixels high,
// from the first row in view (TopIndex) down, across the list box's client area.
#pragma once

#include <cstdint>

#include "platform/forms/list_box.h"

namespace forms {

inline constexpr int kListRowHeightPixels = 13;

// LB_ITEMFROMPOINT with the point packed as y * 65536 + x (pixels of the client area): the
// nearest row in the low word, and 1 in the high word when the point lies outside the client
// area or below the last row.
std::uint32_t ListBoxItemFromPoint(const ListBox& list, std::uint32_t packedPoint);

}  // namespace forms
