#include "platform/forms/top_level_window.h"

#include "platform/forms/desktop.h"
#include "platform/forms/window_effects.h"

namespace forms {

std::int32_t TopLevelWindow::NextHandle() {
  // Handles of real windows are even numbers well above zero; any unique number serves here.
  static std::int32_t last = 0x10000;
  last += 2;
  return last;
}

TopLevelWindow::~TopLevelWindow() {
  for (Desktop* desktop : LiveDesktops()) desktop->Forget(*this);
  ForgetWindowEffects(*this);
}

}  // namespace forms
