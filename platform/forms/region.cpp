/*
 * Keeps each non-empty rectangle added; a point lies inside when any of them holds it, with right
 * and bottom edges excluded.
 */
#include "platform/forms/region.h"

#include <algorithm>

namespace forms {

void Region::Add(PixelRect rect) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  rects_.push_back(rect);
}

bool Region::Contains(int x, int y) const {
  return std::any_of(rects_.begin(), rects_.end(), [x, y](const PixelRect& rect) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
  });
}

}  // namespace forms
