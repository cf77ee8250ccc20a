/*
 * Plays SetWindowPos. Only HWND_TOPMOST and HWND_NOTOPMOST change the current machine's band set.
 * Every call, whatever its order, place and size, becomes one "window" entry in the transcript.
 */
#include "platform/win/window_position.h"

#include <string>

#include "platform/transcript/transcript.h"
#include "platform/win/machine.h"

namespace win {

void WindowBands::SetTopMost(std::int32_t hWnd, bool topMost) {
  if (topMost) {
    topMost_.insert(hWnd);
  } else {
    topMost_.erase(hWnd);
  }
}

std::int32_t SetWindowPos(std::int32_t hWnd, std::int32_t hWndInsertAfter, std::int32_t x,
                          std::int32_t y, std::int32_t cx, std::int32_t cy, std::uint32_t flags) {
  // Any other insert-after value is recorded as the window to stand behind; for example, 5 gives
  // "behind 5".
  std::string order = "behind " + std::to_string(hWndInsertAfter);
  if (hWndInsertAfter == HWND_TOPMOST || hWndInsertAfter == HWND_NOTOPMOST) {
    const bool topMost = hWndInsertAfter == HWND_TOPMOST;
    CurrentMachine().WindowBands().SetTopMost(hWnd, topMost);
    order = topMost ? "top-most" : "not top-most";
  }
  // With flags 3 (both set) the entry reads "position of H: top-most, place kept, size kept" for a
  // window H moved to HWND_TOPMOST.
  std::string place = (flags & SWP_NOMOVE) != 0
                          ? "place kept"
                          : "at " + std::to_string(x) + "," + std::to_string(y);
  std::string size = (flags & SWP_NOSIZE) != 0
                         ? "size kept"
                         : "size " + std::to_string(cx) + "x" + std::to_string(cy);
  transcript::Record("window", "position of " + std::to_string(hWnd) + ": " + order + ", " +
                                   place + ", " + size);
  return 1;
}

}  // namespace win
