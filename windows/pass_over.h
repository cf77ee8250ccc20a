// Passing over a failure inside a window's handler: the step's failure does not stop the
// handler, but a DesktopError (a fault of the script or test driving the window, not of the
// window) still goes through to whoever drives it.
#pragma once

#include <exception>
#include <utility>

#include "platform/forms/desktop_error.h"

namespace windows {

// True when the step finished, false when it failed and was passed over.
template <class Step>
bool PassOver(Step&& step) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const forms::DesktopError&) {
    throw;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace windows
