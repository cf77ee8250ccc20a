// The balloon tip's pictures: twelve balloon bitmaps by id (size code + style: 1-4, 101-104,
// 201-204) and the close picture. Loading a picture registers its pixels with the forms'
// pictures under its resource name.
#pragma once

#include <string>
#include <string_view>

namespace resources {

inline constexpr std::string_view kClosePicture = "tooltip_close";

// The balloon's colours (blue-green-red): the white background that the window shape leaves
// out, and the light-yellow balloon.
inline constexpr unsigned kBalloonBackground = 0xFFFFFF;
inline constexpr unsigned kBalloonFill = 0xE1FFFF;

// LoadResPicture: registers the bitmap of that id and returns its resource name; raises
// kResourceNotFound (tooltip_strings.h) for an id without a bitmap.
std::string LoadResPicture(long id);

}  // namespace resources
