// A window region: the union of rectangles in pixels (right and bottom edges exclusive), as
// CreateRectRgn and CombineRgn with RGN_OR build it.
#pragma once

#include <vector>

namespace forms {

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const PixelRect&) const = default;
};

class Region {
 public:
  // RGN_OR of a rectangle; an empty rectangle adds nothing.
  void Add(PixelRect rect);
  bool Empty() const { return rects_.empty(); }
  bool Contains(int x, int y) const;
  // The rectangles in the order they were added.
  const std::vector<PixelRect>& Rects() const { return rects_; }

  bool operator==(const Region&) const = default;

 private:
  std::vector<PixelRect> rects_;
};

}  // namespace forms
