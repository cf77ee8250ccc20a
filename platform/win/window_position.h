// SetWindowPos, as far as the add-in calls it: putting a window into the top-most band (above
// the windows of every other program, until it leaves the band) or taking it out again. The
// stand-in keeps which windows are in the band; the forms keep their own place and size, which
// the add-in's calls ask to keep (SWP_NOMOVE | SWP_NOSIZE), so a call only records its order.
#pragma once

#include <cstdint>
#include <set>

namespace win {

// Where SetWindowPos puts the window in the order of windows.
constexpr std::int32_t HWND_TOPMOST = -1;
constexpr std::int32_t HWND_NOTOPMOST = -2;
// Flags: keep the window's size, keep its place.
constexpr std::uint32_t SWP_NOSIZE = 1;
constexpr std::uint32_t SWP_NOMOVE = 2;

// The windows of the machine that stand in the top-most band.
class WindowBands {
 public:
  bool IsTopMost(std::int32_t hWnd) const { return topMost_.contains(hWnd); }
  void SetTopMost(std::int32_t hWnd, bool topMost);

 private:
  std::set<std::int32_t> topMost_;
};

// Returns nonzero, as the platform does for a call it carried out. Other insert-after values
// (a window to stand behind) leave the band as it is. Each call is written to the transcript.
std::int32_t SetWindowPos(std::int32_t hWnd, std::int32_t hWndInsertAfter, std::int32_t x,
                          std::int32_t y, std::int32_t cx, std::int32_t cy, std::uint32_t flags);

}  // namespace win
