/*
 * Changes only the window's z-order band through SetWindowPos; the zero position and size are
 * ignored under SWP_NOMOVE and SWP_NOSIZE.
 */
#include "scheduling/modSetWindow.h"

#include "platform/win/window_position.h"

namespace modSetWindow {

std::int32_t SetTopMost(std::int32_t hWnd, bool onTop) {
  return win::SetWindowPos(hWnd, onTop ? win::HWND_TOPMOST : win::HWND_NOTOPMOST, 0, 0, 0, 0,
                           win::SWP_NOMOVE | win::SWP_NOSIZE);
}

}  // namespace modSetWindow
