/*
 * Unpacks the pixel point and finds the row under it from TopIndex and the fixed row height,
 * clamping the row to those that exist. A point off the client area or below the last row sets the
 * outside flag.
 */
#include "platform/forms/list_box_rows.h"

#include <algorithm>

#include "platform/forms/desktop.h"

namespace forms {

std::uint32_t ListBoxItemFromPoint(const ListBox& list, std::uint32_t packedPoint) {
  const auto x = static_cast<std::int16_t>(packedPoint & 0xFFFF);
  const auto y = static_cast<std::int16_t>(packedPoint >> 16);
  const forms::Screen& screen = TheDesktop().Screen();
  const int clientWidth = list.Width() / screen.TwipsPerPixelX();
  const int clientHeight = list.Height() / screen.TwipsPerPixelY();
  const int rows = list.ListCount();
  // With no rows, the result has the outside flag set and 0xFFFF in the low word.
  if (rows == 0) return 0x1FFFF;

  // With TopIndex 2 and y 30, rowInView is 30 / 13 = 2, giving row 4. A negative y counts as row 0
  // in view.
  const int rowInView = std::max(0, static_cast<int>(y)) / kListRowHeightPixels;
  const int row = std::clamp(list.TopIndex() + rowInView, 0, rows - 1);
  const bool outside = x < 0 || y < 0 || x >= clientWidth || y >= clientHeight ||
                       list.TopIndex() + rowInView >= rows;
  return static_cast<std::uint32_t>(row) | (outside ? 0x10000u : 0u);
}

}  // namespace forms
