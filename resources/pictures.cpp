/*
 * Draws and registers the balloon-tip bitmaps. An id is a size code (0, 100 or 200) plus a style
 * from 1 to 4. LoadResPicture checks the id, draws the bitmap through DrawBalloon on first
 * request, registers it under "balloon_<id>", and returns that name. DrawBalloon paints a rounded
 * body with a pointer at the bottom, using InRoundedBody for the body test, and the style decides
 * how the shape is mirrored.
 */
#include "resources/pictures.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/bitmap.h"
#include "platform/vb/error.h"
#include "resources/tooltip_strings.h"

namespace resources {

namespace {

struct BalloonSize {
  int width;
  int height;
};

// By size code.
bool FindBalloonSize(long sizeCode, BalloonSize& size) {
  // Size code 0 gives 251 by 108 pixels, 100 gives 290 by 139, and 200 gives 309 by 166. Any other
  // code returns false.
  switch (sizeCode) {
    case 0:
      size = {251, 108};
      return true;
    case 100:
      size = {290, 139};
      return true;
    case 200:
      size = {309, 166};
      return true;
    default:
      return false;
  }
}

// The point is clamped into the rectangle inset by radius. Inside that inner area the distance is
// 0. Near a corner it is the distance to the corner circle's centre, which rounds the corners off.
// With radius 13, the point (0,0) clamps to (13,13), so 338 > 169 and the point is outside.
bool InRoundedBody(int x, int y, int left, int top, int right, int bottom, int radius) {
  if (x < left || x >= right || y < top || y >= bottom) return false;
  const int cx = std::clamp(x, left + radius, right - 1 - radius);
  const int cy = std::clamp(y, top + radius, bottom - 1 - radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// A balloon whose pointer runs from its body down to the bottom-left corner; the other styles
// mirror it.
forms::Bitmap DrawBalloon(BalloonSize size, int style) {
  forms::Bitmap bitmap(size.width, size.height, kBalloonBackground);
  // For 251 by 108: the pointer depth is 27, the body ends at row 81, and the corner radius is 13.
  const int pointerDepth = size.height / 4;
  const int bodyBottom = size.height - pointerDepth;
  const int radius = size.height / 8;
  const bool mirrorX = style == 2 || style == 4;
  const bool mirrorY = style == 3 || style == 4;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      bool inside = InRoundedBody(x, y, 0, 0, size.width, bodyBottom, radius);
      if (!inside && y >= bodyBottom) {
        // The pointer narrows from 30 pixels wide at the body to one pixel at the corner.
        const double along = static_cast<double>(size.height - 1 - y) / pointerDepth;
        inside = x <= std::lround(along * 30.0) && x >= std::lround(along * 10.0) - 1;
      }
      if (inside) {
        // Style 1 is drawn as is, style 2 is flipped horizontally, style 3 vertically, and style 4
        // both ways.
        bitmap.SetPixel(mirrorX ? size.width - 1 - x : x, mirrorY ? size.height - 1 - y : y,
                        kBalloonFill);
      }
    }
  }
  return bitmap;
}

[[noreturn]] void NotFound(long id) {
  vb::Raise(kResourceNotFound, "Resource with identifier '" + std::to_string(id) + "' not found",
            "LoadResPicture");
}

}  // namespace

std::string LoadResPicture(long id) {
  // Example: id 104 gives style 4 and size code 100. A negative id is rejected before its
  // remainder, which would be negative, is used.
  const long style = id % 100;
  BalloonSize size{};
  if (id < 0 || style < 1 || style > 4 || !FindBalloonSize(id - style, size)) NotFound(id);
  std::string name = "balloon_" + std::to_string(id);
  // A bitmap is drawn only the first time its name is requested; later loads return the name of
  // the one already registered.
  if (forms::FindPicture(name) == nullptr) {
    forms::RegisterPicture(name, DrawBalloon(size, static_cast<int>(style)));
  }
  return name;
}

}  // namespace resources
