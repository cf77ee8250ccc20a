// modSetWindow: keeping a window above the windows of every other program, or letting it go
// back among them, without moving or sizing it.
#pragma once

#include <cstdint>

namespace modSetWindow {

// Returns what the platform answered; no caller uses it.
std::int32_t SetTopMost(std::int32_t hWnd, bool onTop);

}  // namespace modSetWindow
